#pragma once
// What the window's tests and the picture maker reach beside its face: what its decisions stand
// at, the work held at a step, the running programs a swap looks at, and whether a heading is
// cut. The program sets none of them.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "commands/commands_testing.h"

namespace quarnelle {

class ElidedLabel;

// True when `label` shows less than its whole text.
bool is_cut(const ElidedLabel& label);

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
        // A new one: work already running goes on with the one it was given.
        auto stand_ins = std::make_shared<SwapStandIns>();
        stand_ins->running_programs = std::move(list);
        app.swap_stand_ins_ = std::move(stand_ins);
    }
};

}  // namespace quarnelle
