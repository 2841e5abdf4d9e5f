#pragma once
// The main window: the three inputs, the two preview tables, the log pane and the commands
// "preview", "remove & save", and after a save "swap in…" and "undo swap". Reading and writing
// run on a worker thread while the window shows their progress and stays alive.

#include <QPointer>
#include <QWidget>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "app/workflow.h"
#include "collection/playlist.h"
#include "collection/preview.h"
#include "commands/commands.h"
#include "commands/swap.h"
#include "settings/settings.h"

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QSplitter;
class QTreeView;
class QVBoxLayout;
class QUrl;

namespace quarnelle {

namespace ui {
class FileField;
class HeaderCanvas;
class PillButton;
}  // namespace ui

class BackupsWindow;
class DetailsLine;
class MenuBar;
class NoticeLine;
class PreviewFilter;
class PreviewModel;
class WorkRunner;

// The window's widgets carry object names, by which tests find them: "main_entry",
// "subset_entry", "playlist_combo", "select_main", "collection_playlists", "select_subset",
// "scan_playlists", "preview",
// "keep_format", "remove_and_save", "swap_in", "undo_swap", "backups", "cancel", "progress",
// "stale", "actions", "logo", "tree_left", "tree_right", "status", "details" (the current row
// whole), "shown_count", "notice", "menu_bar". Every command is a QAction, in the menu bar too,
// with its shortcuts (Ctrl+O, Ctrl+Shift+O, Ctrl+L for the collection's own playlists, Ctrl+R,
// Ctrl+P or F5, Ctrl+S, Ctrl+I to swap in,
// Ctrl+Shift+I to undo it, Ctrl+B for the backups, Escape to cancel; ⌘ on macOS), and files can
// be dropped on the window.
class App : public QWidget {
    Q_OBJECT
public:
    // Builds and lays out the window; `dialogs` shows boxes and file dialogs (the real ones when
    // none is given), `settings` keeps what is remembered (the settings file when none is given).
    explicit App(std::unique_ptr<Dialogs> dialogs = nullptr, QWidget* parent = nullptr,
                 std::unique_ptr<SettingsStore> settings = nullptr);
    ~App() override;

    // Appends a message to the log pane, on a new line unless the pane is empty.
    void log(const QString& msg);
    // The same in the log's warning colour.
    void log_warning(const QString& msg);

    // The commands of the window's buttons.
    void browse_main();
    void browse_subset();
    void scan_playlists();
    // Offers the collection's own playlists: the collection becomes the playlist file too.
    void scan_collection_playlists();
    void on_preview();
    void on_fix();
    // Saves the fixed collection of the last preview as `request` says; a folder that cannot be
    // written offers another place.
    void save_to(const Workflow::SaveRequest& request);
    // Puts the fixed file of the last save in the place of its collection, after a question.
    void swap_in();
    // Puts the backup of the last swap back, after a question.
    void undo_swap();
    // Opens the "backups…" window of the collection that the field names.
    void show_backups();
    // Puts a backup back in the place of `collection`, after a question; `allowed`: the restore as
    // the DJ allowed it after a further question (far fewer tracks, a roll-back).
    void restore_from(const std::string& backup, const std::string& collection, const SwapOptions& allowed = {});
    // Stops the reading or writing that runs, before anything replaces a file.
    void cancel_work();
    // Edit's commands for the control with the focus (a table, a field, the log), and the log's
    // "save the log…".
    void copy_focused();
    void select_all_focused();
    void save_log();

    // True while a command reads or writes on the worker thread.
    bool busy() const { return job_ != nullptr; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The seams of the tests and the picture maker (app/app_testing.h).
    friend struct AppSeams;
    // A command's reading or writing, described before it starts.
    struct Work {
        QString phase;                                // what the bar says until the work says more
        std::function<void(const WorkControl&)> run;  // on the worker thread
        std::function<void()> done;                   // afterwards on this one, when it ran to its end
        QString cancelled;                            // the log's line when it was cancelled
        std::function<void()> always = {};            // afterwards, whatever the outcome, first
        // When it stopped: true when this took care of it; else its box shows.
        std::function<bool(const CommandFailure&)> stopped = {};
    };
    struct Job;
    enum class DropTarget { main, playlist, by_content };

    // Runs `work` on the worker thread while the window stays alive.
    void run(Work work);
    void work_finished(const std::exception_ptr& error);
    void set_busy(bool busy);
    // Enables "swap in…" after a save and "undo swap" after a swap (of this run or an earlier one),
    // while no work runs.
    void update_swap_actions();
    // What a swap, an undo or a restore runs with, but the work's control: the running programs.
    SwapOptions swap_options() const;
    // A stop that waits for Traktor to be closed: its box offers "Try again", which runs `again`.
    // False for any other stop.
    bool offer_try_again(const CommandFailure& failure, QWidget* over, const std::function<void()>& again);
    // Before an undo or a restore of `collection`: Traktor is closed (the box that says it is not
    // tries again on request), and the DJ answered the question `question` with its first answer.
    bool may_replace(const std::string& collection, std::string_view action, QWidget* over, const QString& title,
                     const QString& question, const QStringList& answers, int default_answer);
    // Runs a swap, an undo or a restore: `replace_file` with the options, then `done`. A stop that
    // waits for Traktor to be closed offers "Try again" over `over` (the window when null), which
    // runs `again`; any other stop goes to `stopped`, whose box shows unless it returns true.
    void replace(const QString& cancelled, std::function<void(const SwapOptions&)> replace_file,
                 std::function<void()> done, std::function<void()> again, QWidget* over = nullptr,
                 std::function<bool(const CommandFailure&)> stopped = {});
    // After a swap: the log's lines of it, the mark above the tables and its box.
    void show_swapped(const Swapped& swapped);
    // The note on stem files, once per window, after the first save or swap.
    void note_stem_files();
    // Says above the tables that the collection no longer carries the markers on the right.
    void show_swapped_mark();
    void show_progress(const QString& phase, uint64_t done, uint64_t total);

    // Puts a dropped file into its field; a playlist file is scanned. Anything but one file is
    // refused with a warning.
    void take_drop(const QList<QUrl>& urls, DropTarget target);
    void put_dropped(const QString& path, DropTarget target);
    // The window's commands as QActions, with their shortcuts.
    void add_commands();
    // Lays out the window's widgets (main_layout.cpp); returns the window's own layout, which
    // takes the menu bar.
    QVBoxLayout* lay_out_window();
    QWidget* lay_out_inputs(QWidget* content);
    QWidget* lay_out_actions(QWidget* content);
    QWidget* lay_out_table_bar(QWidget* content);
    void lay_out_search(QWidget* content);
    void lay_out_tables(QWidget* content);
    // One table pane under its heading, `beside` at the heading's right.
    QTreeView* add_table_pane(const char* caption, PreviewFilter* model, const QString& name,
                              const std::vector<QWidget*>& beside = {});
    void lay_out_log();
    void make_log(QWidget* log_frame);
    // Tab goes through the window from top to bottom, starting in the collection field.
    void set_tab_order();
    // What the fields and the tables tell the window.
    void connect_fields();
    void connect_tables();
    // `text` and `what`: the sources of its name and its tooltip, shown in the window's language.
    QAction* add_command(const char* text, const char* what, const QList<QKeySequence>& keys, void (App::*command)());
    // The inputs as the fields show them now, the playlist choice included.
    Inputs shown_inputs() const;
    // Fills the fields with the files of the last preview, or else with the newest Traktor's
    // collection, and says so in the log.
    void fill_fields_at_start();
    // Shows, above the tables, that they belong to an earlier choice than the fields show.
    void update_stale_mark();
    void fill_playlists(const PlaylistScan& scan);
    void show_preview(const Inputs& inputs, Preview preview);
    QTreeView* make_table(QWidget* frame, PreviewFilter* filter, const QString& name);
    // Says how many rows the search leaves and how many tracks keep their markers.
    void update_shown_count();
    // Shows a box and writes its text to the log as one line.
    void show_box(Dialogs::Kind kind, const QString& title, const QString& text);
    // Scrolls the log to its last message: whole when it fits, else from its start.
    void show_last_message();
    // Builds the menu bar from the window's commands.
    void build_menu_bar();
    // Shows the box of a command that stopped, with the file it concerns on its last line.
    // `next_step`: one more paragraph that says what to do.
    void show_failure(const CommandFailure& failure, const QString& next_step = {});
    // The collection field's path, checked; when it is missing or unusable, the box says why and
    // there is nothing.
    std::optional<std::string> checked_main_or_tell();
    // After an undo (`undo`) or a restore: the log's lines of it and its box.
    void show_restored(const Restored& restored, bool undo);
    // Opens the file dialog in the start folder; a chosen file goes into `entry` and its folder
    // into the settings. Returns the chosen path, or "" when the dialog was cancelled.
    QString choose_file(const QString& title, ui::FileField* entry);
    // Brings the window to the front with the keyboard focus after a file dialog.
    void restore_focus();
    // The window's size and place as the last run left them, or as it opens at first.
    void restore_geometry();
    // Moves and shrinks the window so that its frame, title bar included, is on its screen.
    void keep_frame_on_screen();

    friend class DialogScope;

    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<SettingsStore> settings_;
    Workflow workflow_;
    bool dialog_open_ = false;
    bool laid_out_ = false;
    WorkRunner* runner_;  // the window's one worker thread
    std::unique_ptr<Job> job_;
    std::function<void(const std::atomic<bool>&)> work_hook_;
    // The running programs a swap looks at instead of the system's list: a test's (AppSeams),
    // none in the program. Shared, so that the window needs only the name of its type.
    std::shared_ptr<SwapStandIns> swap_stand_ins_;
    bool stem_note_logged_ = false;
    // The control that had the focus when work disabled it; it gets the focus back afterwards.
    QPointer<QWidget> focus_before_work_;

    // Widgets and actions, owned by the window.
    ui::HeaderCanvas* header_ = nullptr;
    ui::FileField* main_entry_ = nullptr;
    ui::FileField* subset_entry_ = nullptr;
    QComboBox* playlist_combo_ = nullptr;
    QCheckBox* keep_format_ = nullptr;
    QWidget* actions_ = nullptr;
    QProgressBar* progress_ = nullptr;
    ui::PillButton* cancel_button_ = nullptr;
    QLabel* stale_ = nullptr;
    QSplitter* outer_ = nullptr;
    QSplitter* top_pane_ = nullptr;
    QTreeView* left_table_ = nullptr;
    QTreeView* right_table_ = nullptr;
    PreviewModel* left_model_ = nullptr;
    PreviewModel* right_model_ = nullptr;
    PreviewFilter* left_filter_ = nullptr;
    PreviewFilter* right_filter_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* shown_count_ = nullptr;
    DetailsLine* details_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
    int last_message_start_ = 0;  // where the log's last message begins
    NoticeLine* notice_ = nullptr;
    MenuBar* menu_bar_ = nullptr;
    QAction* find_action_ = nullptr;
    QAction* select_main_action_ = nullptr;
    QAction* select_subset_action_ = nullptr;
    QAction* scan_action_ = nullptr;
    QAction* collection_playlists_action_ = nullptr;
    QAction* preview_action_ = nullptr;
    QAction* fix_action_ = nullptr;
    QAction* swap_action_ = nullptr;
    QAction* undo_swap_action_ = nullptr;
    QAction* backups_action_ = nullptr;
    QPointer<BackupsWindow> backups_window_;
    QAction* cancel_action_ = nullptr;
};

}  // namespace quarnelle
