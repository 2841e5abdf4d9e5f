#pragma once
// What the window's tests and the picture maker reach beside its face: what its decisions stand
// at, the work held at a step, and the running programs a swap looks at. The program sets neither.

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"

namespace quarnelle {

struct AppSeams {
    // What the window's decisions stand at.
    static const Workflow& workflow(const App& app) { return app.workflow_; }
    static const PreviewState& preview_state(const App& app) { return app.workflow_.preview(); }
    // True while a file dialog of a browse command is open.
    static bool dialog_open(const App& app) { return app.dialog_open_; }

    // Runs on the worker thread each time the work tells how far it is, with the flag that a
    // cancel sets (a hook that holds the work can let go once it is set). An empty one: none.
    static void set_work_hook(App& app, std::function<void(const std::atomic<bool>& cancel)> hook) {
        app.work_hook_ = std::move(hook);
    }
    // The running programs that a swap looks at instead of the system's list.
    static void set_running_programs(App& app, std::function<std::optional<std::vector<std::string>>()> list) {
        app.running_programs_ = std::move(list);
    }
};

}  // namespace quarnelle
