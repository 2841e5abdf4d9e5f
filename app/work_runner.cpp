/*
 * Runs one task at a time through QtConcurrent and hands its outcome back by way of the future
 * watcher. start() stores the callback, the worker leaves what the task threw in error_, and
 * task_ended() passes both on; stop() drops the callback instead.
 */
#include "work_runner.h"

#include <QtConcurrent/QtConcurrentRun>

namespace quarnelle {

WorkRunner::WorkRunner(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<void>::finished, this, &WorkRunner::task_ended);
}

WorkRunner::~WorkRunner() { stop(); }

void WorkRunner::start(Task task, Finished finished) {
    cancel_ = false;
    error_ = nullptr;
    finished_ = std::move(finished);
    watcher_.setFuture(QtConcurrent::run([this, task = std::move(task)] {
        try {
            task(cancel_);
        } catch (...) {
            error_ = std::current_exception();
        }
    }));
}

void WorkRunner::stop() {
    cancel_ = true;
    watcher_.waitForFinished();
    // The watcher's signal may still be on its way; nobody waits for it any more.
    finished_ = nullptr;
    cancel_ = false;
}

void WorkRunner::post(std::function<void()> step) {
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void WorkRunner::task_ended() {
    // finished_ is emptied before the call, so a callback that calls start() again does not lose
    // the new one.
    Finished finished = std::exchange(finished_, nullptr);
    if (finished) finished(std::exchange(error_, nullptr));
}

}  // namespace quarnelle
