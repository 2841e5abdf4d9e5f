#include "app/app.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <optional>

#include "app/preview_model.h"
#include "collection/inputs.h"
#include "collection/messages.h"
#include "collection/paths.h"
#include "collection/removal.h"
#include "collection/text.h"
#include "settings/settings.h"
#include "ui/fonts.h"
#include "ui/header.h"
#include "ui/logo.h"
#include "ui/palette.h"
#include "ui/pill_button.h"
#include "ui/styles.h"

namespace quarnelle {
namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string utf8(const QString& s) { return s.toStdString(); }

// Shows the busy cursor while a command reads, processes or writes a file.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A widget placed with margins around it (left/right, top, bottom).
QWidget* with_margins(QWidget* parent, QWidget* child, int sides, int top, int bottom) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(sides, top, sides, bottom);
    layout->setSpacing(0);
    child->setParent(box);
    layout->addWidget(child);
    return box;
}

// Rows of the table style are 28 pixels high.
class FixedRowHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ui::kTableRowHeight};
    }
};

QSplitter* make_splitter(Qt::Orientation orientation, QWidget* parent) {
    auto* s = new QSplitter(orientation, parent);
    s->setHandleWidth(8);
    s->setChildrenCollapsible(false);
    s->setAutoFillBackground(true);
    QPalette p = s->palette();
    p.setColor(QPalette::Window, palette::APP_BG);
    s->setPalette(p);
    return s;
}

}  // namespace

App::App(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()) {
    ui::apply_global_font();
    setWindowTitle("quarnelle (v1.0)");
    setGeometry(100, 60, 1500, 760);
    setMinimumSize(980, 640);
    setAutoFillBackground(true);
    QPalette bg = palette();
    bg.setColor(QPalette::Window, palette::APP_BG);
    bg.setColor(QPalette::WindowText, palette::TXT_ON_DARK);
    setPalette(bg);
    _dialog_open = false;

    // Everything of the window sits in `content`, which carries the styles; message boxes and
    // file dialogs are children of the window itself and keep the platform's look.
    auto* window_layout = new QVBoxLayout(this);
    window_layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(this);
    window_layout->addWidget(content);
    ui::apply_styles(content);
    auto* root = new QVBoxLayout(content);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    header = new ui::HeaderCanvas(content, [this] { _redraw_header(); });
    header->setFixedHeight(48);
    root->addWidget(with_margins(content, header, 10, 10, 8));

    // The three input rows.
    auto* top_controls = new QWidget(content);
    auto* controls_layout = new QVBoxLayout(top_controls);
    controls_layout->setContentsMargins(12, 0, 12, 6);
    controls_layout->setSpacing(8);
    auto input_row = [&](const QString& caption, QWidget* input, const QString& button_text,
                         void (App::*command)()) {
        auto* frame = new QGroupBox(caption, top_controls);
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(8, 8, 8, 8);
        input->setParent(frame);
        row->addWidget(input, 1);
        auto* button = new ui::PillButton(frame, button_text, [this, command] { (this->*command)(); });
        row->addWidget(button);
        controls_layout->addWidget(frame);
        return button;
    };
    main_entry = new QLineEdit;
    subset_entry = new QLineEdit;
    playlist_combo = new QComboBox;
    playlist_combo->setEditable(false);
    select_main_button = input_row("main collection.nml", main_entry, "select…", &App::browse_main);
    select_subset_button = input_row("playlist nml (e.g., 'stems to remove.nml')", subset_entry, "select…",
                                     &App::browse_subset);
    scan_button = input_row("choose playlist (optional)", playlist_combo, "scan playlists", &App::scan_playlists);
    root->addWidget(top_controls);

    // Actions bar: "preview", the logo slot, "remove & save".
    actions = new QWidget(content);
    auto* actions_layout = new QHBoxLayout(actions);
    actions_layout->setContentsMargins(12 + 4, 4, 12 + 4, 4);
    actions_layout->setSpacing(4);
    preview_button = new ui::PillButton(actions, "preview", [this] { on_preview(); });
    actions_layout->addWidget(preview_button);
    logo_photo = QPixmap();
    _logo_lbl = nullptr;
    logo_step(actions_layout);
    fix_button = new ui::PillButton(actions, "remove & save", [this] { on_fix(); });
    actions_layout->addWidget(fix_button);
    root->addWidget(actions);

    // Tables above the log pane.
    outer = make_splitter(Qt::Vertical, content);
    top_pane = make_splitter(Qt::Horizontal, outer);
    auto table_pane = [&](const QString& caption, PreviewModel* model, QTreeView*& tree) {
        auto* container = new QWidget(top_pane);
        container->setMinimumWidth(200);
        auto* layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* frame = new QGroupBox(caption, container);
        layout->addWidget(frame);
        tree = make_table(frame, model);
        top_pane->addWidget(container);
    };
    left_model = new PreviewModel({"title (main if found)", "artist (main if found)", "path"}, this);
    right_model = new PreviewModel({"title", "artist", "path"}, this);
    table_pane("tracks in selected playlist (input)", left_model, tree_left);
    table_pane("tracks that will be modified (need-removal only)", right_model, tree_right);
    top_pane->setStretchFactor(0, 1);
    top_pane->setStretchFactor(1, 1);
    outer->addWidget(top_pane);

    auto* log_container = new QWidget(outer);
    auto* log_layout = new QVBoxLayout(log_container);
    log_layout->setContentsMargins(0, 0, 0, 0);
    auto* status_frame = new QGroupBox("info / log", log_container);
    log_layout->addWidget(status_frame);
    auto* status_grid = new QGridLayout(status_frame);
    status_grid->setContentsMargins(4, 4, 4, 4);
    status = new QPlainTextEdit(status_frame);
    status->setObjectName("status");
    status->setFrameShape(QFrame::NoFrame);
    status->setStyleSheet(QString("QPlainTextEdit { background: %1; color: %2; border: 0; font: 16pt \"Didact Gothic\"; }")
                              .arg(palette::YELLOW.name(), palette::TXT_ON_YELLOW.name()));
    QFont log_font("Didact Gothic", 16);
    status->setFont(log_font);
    // Four lines is the area's natural height; the pane itself is kept at 130 pixels.
    status->setMinimumHeight(QFontMetrics(log_font).lineSpacing() * 2);
    status_grid->addWidget(status, 0, 0);
    outer->addWidget(log_container);
    root->addWidget(with_margins(content, outer, 12, 4, 12), 1);

    current_targets_set = PathSet{};
    current_targets_list.clear();
    current_needfix_list.clear();
    log(qs(messages::kReady));

    QCoreApplication::processEvents();

    // From now on a change of height goes to the tables; the log pane keeps 130 pixels.
    outer->setStretchFactor(0, 1);
    outer->setStretchFactor(1, 0);
    outer->setSizes({std::max(200, outer->height() - 130 - outer->handleWidth()), 130});
    const int half = std::max(200, (top_pane->width() - top_pane->handleWidth()) / 2);
    top_pane->setSizes({half, half});
}

App::~App() = default;

void App::_round_rect(QPainter& painter, double x1, double y1, double x2, double y2, double r,
                      const QColor& fill) {
    painter.fillPath(ui::_round_rect(x1, y1, x2, y2, r), fill);
}

void App::_redraw_header() { header->update(); }

void App::logo_step(QHBoxLayout* actions_layout) {
    // The logo takes the width between the buttons, less 8 pixels at each end, centred.
    logo_slot_ = new QHBoxLayout;
    logo_slot_->setContentsMargins(8, 0, 8, 0);
    actions_layout->addLayout(logo_slot_, 1);
    std::optional<QString> path = ui::_find_logo_path();
    if (!path) return;
    if (ui::image_library_available()) {
        base_logo = ui::BaseLogo::open(*path);
        if (base_logo) {
            actions->installEventFilter(this);
            QTimer::singleShot(50, this, [this] { _place_logo(); });
            return;
        }
    }
    // Without the image library the logo is shown at its own size, once.
    QPixmap own(*path);
    if (own.isNull()) return;
    logo_photo = own;
    _logo_lbl = new QLabel(actions);
    _logo_lbl->setAlignment(Qt::AlignCenter);
    _logo_lbl->setPixmap(logo_photo);
    logo_slot_->addWidget(_logo_lbl);
}

void App::_place_logo() {
    if (!base_logo) return;
    QImage scaled = base_logo->resized(ui::logo_size(actions->width(), base_logo->size()));
    if (scaled.isNull()) return;  // this placement is abandoned; the next resize tries again
    logo_photo = QPixmap::fromImage(scaled);
    if (_logo_lbl == nullptr) {
        _logo_lbl = new QLabel(actions);
        _logo_lbl->setAlignment(Qt::AlignCenter);
        logo_slot_->addWidget(_logo_lbl);
    }
    _logo_lbl->setPixmap(logo_photo);
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    if (watched == actions && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) _place_logo();
    return QWidget::eventFilter(watched, event);
}

QTreeView* App::make_table(QWidget* frame, PreviewModel* model) {
    auto* grid = new QGridLayout(frame);
    auto* tree = new QTreeView(frame);
    tree->setModel(model);
    tree->setItemDelegate(new FixedRowHeight(tree));
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setUniformRowHeights(true);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tree->header()->setStretchLastSection(false);
    tree->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tree->setColumnWidth(0, 260);
    tree->setColumnWidth(1, 260);
    tree->setColumnWidth(2, 560);
    grid->addWidget(tree, 0, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    return tree;
}

QString App::_main_path() const { return main_entry->text(); }
QString App::_subset_path() const { return subset_entry->text(); }
QString App::_playlist_name() const { return playlist_combo->currentText(); }

void App::log(const QString& msg) {
    QTextCursor cursor = status->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(status->document()->isEmpty() ? msg : "\n" + msg);
    status->setTextCursor(cursor);
    status->verticalScrollBar()->setValue(status->verticalScrollBar()->maximum());
    status->ensureCursorVisible();
}

namespace {

const QString kNmlFilters = "NML files (*.nml);;All files (*.*)";

// Clears the dialog guard and brings the window back when a browse command ends, however it ends.
class DialogScope {
public:
    explicit DialogScope(App& app) : app_(app) { app_._dialog_open = true; }
    ~DialogScope() {
        app_._restore_focus_mac();
        app_._dialog_open = false;
    }
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;

private:
    App& app_;
};

}  // namespace

void App::_restore_focus_mac() {
    QTimer::singleShot(1, this, [this] { activateWindow(); });
    QTimer::singleShot(1, this, [this] { raise(); });
    // Changing a shown window's flags hides it, so it is shown again each time.
    bool was_visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (was_visible) show();
    QTimer::singleShot(1, this, [this, was_visible] {
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        if (was_visible) show();
    });
}

QString App::choose_file(const QString& title, QLineEdit* entry) {
    QString start = QString::fromStdString(_initial_dir());
    QString chosen = dialogs_->open_file(this, title, start, kNmlFilters);
    if (chosen.isEmpty()) return chosen;
    entry->setText(chosen);
    _save_config(SettingsMap{{"last_folder", folder_of(chosen.toStdString())}});
    return chosen;
}

void App::browse_main() {
    if (_dialog_open) return;
    DialogScope scope(*this);
    choose_file("Select collection.nml", main_entry);
}

void App::browse_subset() {
    if (_dialog_open) return;
    DialogScope scope(*this);
    if (choose_file("Select playlist NML", subset_entry).isEmpty()) return;
    try {
        scan_playlists();
    } catch (const std::exception& e) {
        log("scan error: " + qs(e.what()));
    }
}

void App::scan_playlists() {
    std::string path = trimmed_input(utf8(_subset_path()));
    if (!is_existing_file(path)) {
        return dialogs_->message(this, Dialogs::Kind::Warning, qs(messages::kMissingFileTitle),
                                 qs(messages::kMissingPlaylistForScan));
    }
    std::vector<std::string> names;
    try {
        BusyCursor busy;
        Document doc = parse_file(path);
        names = list_playlist_names(doc.root());
    } catch (const std::exception& e) {
        return dialogs_->message(this, Dialogs::Kind::Error, "Parse error",
                                 qs(messages::kReadPlaylistFailed) + qs(e.what()));
    }
    QStringList values;
    for (const std::string& name : names) values << qs(name);
    playlist_combo->clear();
    playlist_combo->addItems(values);
    if (!values.isEmpty()) {
        playlist_combo->setCurrentIndex(0);
        log("playlists found: " + values.join(", "));
    } else {
        playlist_combo->setCurrentIndex(-1);
        log("no <PLAYLIST> names found; using all tracks in subset");
    }
}

void App::on_preview() {
    std::string main_path = trimmed_input(utf8(_main_path()));
    std::string subset_path = trimmed_input(utf8(_subset_path()));
    const QString missing = qs(messages::kMissingFileTitle);
    if (!is_existing_file(main_path)) {
        return dialogs_->message(this, Dialogs::Kind::Warning, missing, qs(messages::kMissingMain));
    }
    if (!is_existing_file(subset_path)) {
        return dialogs_->message(this, Dialogs::Kind::Warning, missing, qs(messages::kMissingPlaylist));
    }
    std::string name = std::string(trim(utf8(_playlist_name())));
    std::optional<std::string_view> playlist_name;
    if (!name.empty()) playlist_name = name;

    // Errors are shown once the busy cursor is gone again.
    PreviewResult result;
    QString failure;
    {
        BusyCursor busy;
        try {
            TargetSet targets = collect_targets_from_subset(subset_path, playlist_name);
            current_targets_set = std::move(targets.target_paths);
            current_targets_list = std::move(targets.display_list);
        } catch (const std::exception& e) {
            failure = qs(messages::kCollectFailed) + qs(e.what());
        }
        if (failure.isEmpty()) {
            try {
                result = preview_lists(main_path, current_targets_set);
            } catch (const std::exception& e) {
                failure = qs(messages::kPreviewFailed) + qs(e.what());
            }
        }
    }
    if (!failure.isEmpty()) return dialogs_->message(this, Dialogs::Kind::Error, "Error", failure);
    current_needfix_list = result.need_rows;
    size_t all_count = result.all_rows.size();
    size_t need_count = result.need_rows.size();
    left_model->set_rows(std::move(result.all_rows));
    right_model->set_rows(std::move(result.need_rows));
    log(qs(messages::preview_line(all_count, need_count)));
}

void App::on_fix() {
    std::string main_path = trimmed_input(utf8(_main_path()));
    if (!is_existing_file(main_path)) {
        return dialogs_->message(this, Dialogs::Kind::Warning, qs(messages::kMissingFileTitle),
                                 qs(messages::kMissingMain));
    }
    if (current_targets_set.empty()) {
        log(qs(messages::kNoTargetsLog));
        return dialogs_->message(this, Dialogs::Kind::Information, "No targets",
                                 "Click Preview first to load the playlist and detect targets.");
    }
    PathSet need;
    for (const PreviewRow& row : current_needfix_list) need.insert(row.path);
    if (need.empty()) {
        log(qs(messages::kNothingToRemoveLog));
        return dialogs_->message(this, Dialogs::Kind::Information, "Nothing to do",
                                 "No entries require changes based on the current playlist.");
    }

    std::optional<ProcessResult> result;
    std::string out_path = fixed_output_path(main_path);
    QString failure_title;
    QString failure;
    {
        BusyCursor busy;
        try {
            result.emplace(process_main(main_path, need));
        } catch (const std::exception& e) {
            failure_title = "Error";
            failure = qs(messages::kProcessFailed) + qs(e.what());
        }
        if (result) {
            try {
                write_fixed_collection(result->document, out_path);
            } catch (const std::exception& e) {
                failure_title = "Write error";
                failure = qs(messages::kWriteFailed) + qs(e.what());
            }
        }
    }
    if (!failure.isEmpty()) return dialogs_->message(this, Dialogs::Kind::Error, failure_title, failure);
    QString summary = qs(messages::summary(out_path, current_targets_list.size(), current_needfix_list.size(),
                                           result->stats));
    log(summary);
    dialogs_->message(this, Dialogs::Kind::Information, "Done", summary);
}

}  // namespace quarnelle
