#pragma once
// What the window's tests and the picture maker reach beside its face: what its decisions stand
// at, the work held at a step, the running programs a swap looks at, what the backups window
// lists and counts, whether a heading is cut, and a catalogue of texts made longer. The program
// sets none of them.

#include <QString>
#include <QTranslator>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/backups_window.h"
#include "commands/commands_testing.h"

namespace quarnelle {

class ElidedLabel;

// True when `label` shows less than its whole text.
bool is_cut(const ElidedLabel& label);

// A catalogue for checking layouts before the translations come: every text, Qt's own too, in its
// English with each line made `longer` times as long (German and French run about a third longer)
// by letters of the language `code` ("ä", for Japanese "語", which the window's own font lacks).
std::unique_ptr<QTranslator> longer_catalogue(const QString& code = "de", double longer = 1.4);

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
    // What the backups window lists, and the track counts found so far in that order (nothing
    // where none yet or unreadable).
    static const std::vector<BackupFile>& backups(const BackupsWindow& window) { return window.backups_; }
    static const std::vector<std::optional<size_t>>& tracks(const BackupsWindow& window) { return window.tracks_; }
    // True while the backups window reads track counts.
    static bool counting(const BackupsWindow& window);

    // The running programs that a swap looks at instead of the system's list.
    static void set_running_programs(App& app, std::function<std::optional<std::vector<std::string>>()> list) {
        // A new one: work already running goes on with the one it was given.
        auto stand_ins = std::make_shared<SwapStandIns>();
        stand_ins->running_programs = std::move(list);
        app.swap_stand_ins_ = std::move(stand_ins);
    }
};

}  // namespace quarnelle
