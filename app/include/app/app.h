#pragma once
// The main window: the three inputs, the two preview tables, the log pane and the commands
// "preview" and "remove & save".

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "commands/commands.h"
#include "collection/playlist.h"
#include "collection/preview.h"

class QCheckBox;
class QComboBox;
class QKeySequence;
class QUrl;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QTreeView;

namespace quarnelle {

namespace ui {
class BaseLogo;
class HeaderCanvas;
class PillButton;
}  // namespace ui

class PreviewModel;

// What the window keeps of the last preview; written only by the preview command.
struct PreviewState {
    PathSet targets_set;                    // the target set of the last preview that collected one
    std::vector<std::string> targets_list;  // the same paths in order of first appearance
    std::vector<PreviewRow> needfix_list;   // the need-fix rows of the last preview that was built
    Inputs inputs;                          // what that preview was made of
};

// The window's widgets carry object names, by which tests find them: "main_entry",
// "subset_entry", "playlist_combo", "select_main", "select_subset", "scan_playlists", "preview",
// "remove_and_save", "keep_format", "actions", "logo", "tree_left", "tree_right", "status".
// Every command has a shortcut (Ctrl+O, Ctrl+Shift+O, Ctrl+R, Ctrl+P or F5, Ctrl+S; ⌘ on macOS),
// and files can be dropped on the window.
class App : public QWidget {
    Q_OBJECT
public:
    // Builds and lays out the window; `dialogs` shows boxes and file dialogs (the real ones when
    // none is given).
    explicit App(std::unique_ptr<Dialogs> dialogs = nullptr, QWidget* parent = nullptr);
    ~App() override;

    // Appends a message to the log pane, on a new line unless the pane is empty.
    void log(const QString& msg);

    // The commands of the window's buttons.
    void browse_main();
    void browse_subset();
    void scan_playlists();
    void on_preview();
    void on_fix();

    const PreviewState& preview_state() const { return preview_; }
    // True while a file dialog of a browse command is open.
    bool dialog_open() const { return dialog_open_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class DropTarget { main, playlist, by_content };
    // Puts a dropped file into its field; a playlist file is scanned. Anything but one file is
    // refused with a warning.
    void take_drop(const QList<QUrl>& urls, DropTarget target);
    // Gives `button` the shortcuts `keys` and a tooltip that names them.
    void add_shortcut(ui::PillButton* button, const QString& what, const QList<QKeySequence>& keys);
    // The value of the playlist choice: a playlist name, or "" for every playlist.
    QString playlist_name() const;
    // Draws the header banner anew for the header's current size.
    void redraw_header();
    // Brings the window to the front with the keyboard focus after a file dialog.
    void restore_focus();
    // Scales the logo for the actions bar's current width and shows it.
    void place_logo();
    void logo_step(QHBoxLayout* actions_layout);
    QTreeView* make_table(QWidget* frame, PreviewModel* model, const QString& name);
    // Shows the box of a command that stopped.
    void show_failure(const CommandFailure& failure);
    // Opens the file dialog in the start folder; a chosen file goes into `entry` and its folder
    // into the settings. Returns the chosen path, or "" when the dialog was cancelled.
    QString choose_file(const QString& title, QLineEdit* entry);

    friend class DialogScope;

    std::unique_ptr<Dialogs> dialogs_;
    PreviewState preview_;
    bool dialog_open_ = false;

    // Widgets, owned by the window.
    ui::HeaderCanvas* header_ = nullptr;
    QLineEdit* main_entry_ = nullptr;
    QLineEdit* subset_entry_ = nullptr;
    QComboBox* playlist_combo_ = nullptr;
    QCheckBox* keep_format_ = nullptr;
    QWidget* actions_ = nullptr;
    QHBoxLayout* logo_slot_ = nullptr;
    QLabel* logo_label_ = nullptr;
    std::unique_ptr<ui::BaseLogo> base_logo_;
    QSplitter* outer_ = nullptr;
    QSplitter* top_pane_ = nullptr;
    PreviewModel* left_model_ = nullptr;
    PreviewModel* right_model_ = nullptr;
    QPlainTextEdit* status_ = nullptr;
};

}  // namespace quarnelle
