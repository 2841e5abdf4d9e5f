#pragma once
// Work off the UI thread for a window: one function at a time runs on a worker thread with a
// flag that a cancel sets, and what comes of it is told on the UI thread.

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <exception>
#include <functional>

namespace quarnelle {

class WorkRunner : public QObject {
public:
    using Task = std::function<void(const std::atomic<bool>& cancel)>;
    // Called on the UI thread once the task has ended: with what it threw, or null.
    using Finished = std::function<void(std::exception_ptr error)>;

    explicit WorkRunner(QObject* parent = nullptr);
    // Cancels the task that runs and waits for it.
    ~WorkRunner() override;

    // Runs `task` on a worker thread, then `finished` on this one; nothing else may run meanwhile.
    void start(Task task, Finished finished = {});
    // Asks the task that runs to stop: its flag is set.
    void cancel() { cancel_ = true; }
    // Cancels the task that runs and waits until it has ended; its `finished` is not called.
    void stop();
    bool running() const { return watcher_.isRunning(); }
    // Runs `step` on the UI thread, from any thread, unless the runner is gone by then.
    void post(std::function<void()> step);

private:
    void task_ended();

    std::atomic<bool> cancel_{false};
    QFutureWatcher<void> watcher_;
    std::exception_ptr error_;
    Finished finished_;
};

}  // namespace quarnelle
