#pragma once
// The main window: the three inputs, the two preview tables, the log pane and the commands
// "preview" and "remove & save".

#include <QPixmap>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "collection/playlist.h"
#include "collection/preview.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTreeView;

namespace quarnelle {

namespace ui {
class BaseLogo;
class HeaderCanvas;
class PillButton;
}  // namespace ui

class PreviewModel;

class App : public QWidget {
    Q_OBJECT
public:
    // Builds and lays out the window; `dialogs` shows boxes and file dialogs (the real ones when
    // none is given).
    explicit App(std::unique_ptr<Dialogs> dialogs = nullptr, QWidget* parent = nullptr);
    ~App() override;

    // Paints the rounded rectangle of the pill buttons and the banner with `painter`.
    static void _round_rect(QPainter& painter, double x1, double y1, double x2, double y2, double r,
                            const QColor& fill);
    // Draws the header banner anew for the header's current size.
    void _redraw_header();

    // Appends a message to the log pane, on a new line unless the pane is empty.
    void log(const QString& msg);

    void _restore_focus_mac();
    void browse_main();
    void browse_subset();
    void scan_playlists();
    void on_preview();
    void on_fix();

    // Preview state: written only by on_preview.
    PathSet current_targets_set;
    std::vector<std::string> current_targets_list;
    std::vector<PreviewRow> current_needfix_list;

    bool _dialog_open = false;

    // Widgets, owned by the window.
    ui::HeaderCanvas* header = nullptr;
    QLineEdit* main_entry = nullptr;
    QLineEdit* subset_entry = nullptr;
    QComboBox* playlist_combo = nullptr;
    ui::PillButton* select_main_button = nullptr;
    ui::PillButton* select_subset_button = nullptr;
    ui::PillButton* scan_button = nullptr;
    ui::PillButton* preview_button = nullptr;
    ui::PillButton* fix_button = nullptr;
    QWidget* actions = nullptr;
    QSplitter* outer = nullptr;
    QSplitter* top_pane = nullptr;
    QTreeView* tree_left = nullptr;
    QTreeView* tree_right = nullptr;
    PreviewModel* left_model = nullptr;
    PreviewModel* right_model = nullptr;
    QPlainTextEdit* status = nullptr;
    QLabel* _logo_lbl = nullptr;
    QPixmap logo_photo;
    std::unique_ptr<ui::BaseLogo> base_logo;

    // Scales the logo for the actions bar's current width and shows it.
    void _place_logo();

    // The texts of the inputs, as typed.
    QString _main_path() const;
    QString _subset_path() const;
    QString _playlist_name() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void logo_step(QHBoxLayout* actions_layout);
    QTreeView* make_table(QWidget* frame, PreviewModel* model);
    QHBoxLayout* logo_slot_ = nullptr;
    // Opens the file dialog in the start folder; a chosen file goes into `entry` and its folder
    // into the settings. Returns the chosen path, or "" when the dialog was cancelled.
    QString choose_file(const QString& title, QLineEdit* entry);
    std::unique_ptr<Dialogs> dialogs_;
};

}  // namespace quarnelle
