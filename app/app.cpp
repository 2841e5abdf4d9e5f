#include "app/app.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QShortcut>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <optional>

#include "app/preview_model.h"
#include "commands/commands.h"
#include "commands/inputs.h"
#include "commands/messages.h"
#include "collection/paths.h"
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
    p.setColor(QPalette::Window, palette::kAppBg);
    s->setPalette(p);
    return s;
}

}  // namespace

App::App(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()) {
    setWindowTitle("quarnelle (v1.0)");
    setGeometry(100, 60, 1500, 760);
    setMinimumSize(980, 640);
    setAutoFillBackground(true);
    QPalette bg = palette();
    bg.setColor(QPalette::Window, palette::kAppBg);
    bg.setColor(QPalette::WindowText, palette::kTxtOnDark);
    setPalette(bg);
    dialog_open_ = false;

    // Everything of the window sits in `content`, which carries the styles; message boxes and
    // file dialogs are children of the window itself and keep the platform's look.
    auto* window_layout = new QVBoxLayout(this);
    window_layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(this);
    window_layout->addWidget(content);
    ui::apply_fonts(content);
    ui::apply_styles(content);
    auto* root = new QVBoxLayout(content);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    header_ = new ui::HeaderCanvas(content, [this] { redraw_header(); });
    header_->setFixedHeight(48);
    root->addWidget(with_margins(content, header_, 10, 10, 8));

    // The three input rows.
    auto* top_controls = new QWidget(content);
    auto* controls_layout = new QVBoxLayout(top_controls);
    controls_layout->setContentsMargins(12, 0, 12, 6);
    controls_layout->setSpacing(8);
    auto input_row = [&](const QString& caption, QWidget* input, const QString& button_text,
                         const QString& button_name, void (App::*command)()) -> ui::PillButton* {
        auto* frame = new QGroupBox(caption, top_controls);
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(8, 8, 8, 8);
        input->setParent(frame);
        row->addWidget(input, 1);
        auto* button = new ui::PillButton(frame, button_text, [this, command] { (this->*command)(); });
        button->setObjectName(button_name);
        row->addWidget(button);
        controls_layout->addWidget(frame);
        return button;
    };
    main_entry_ = new QLineEdit;
    main_entry_->setObjectName("main_entry");
    subset_entry_ = new QLineEdit;
    subset_entry_->setObjectName("subset_entry");
    playlist_combo_ = new QComboBox;
    playlist_combo_->setObjectName("playlist_combo");
    playlist_combo_->setEditable(false);
    auto* select_main = input_row("main collection.nml", main_entry_, "select…", "select_main", &App::browse_main);
    auto* select_subset = input_row("playlist nml (e.g., 'stems to remove.nml')", subset_entry_, "select…",
                                    "select_subset", &App::browse_subset);
    auto* scan = input_row("choose playlist (optional)", playlist_combo_, "scan playlists", "scan_playlists",
                           &App::scan_playlists);
    root->addWidget(top_controls);

    // Actions bar: "preview", the logo slot, "remove & save".
    actions_ = new QWidget(content);
    actions_->setObjectName("actions");
    auto* actions_layout = new QHBoxLayout(actions_);
    actions_layout->setContentsMargins(12 + 4, 4, 12 + 4, 4);
    actions_layout->setSpacing(4);
    auto* preview_button = new ui::PillButton(actions_, "preview", [this] { on_preview(); });
    preview_button->setObjectName("preview");
    actions_layout->addWidget(preview_button);
    logo_step(actions_layout);
    // Which form the fixed file takes: the specified one, or the collection's own bytes but the
    // markers. Remembered beside the last folder.
    keep_format_ = new QCheckBox("keep format", actions_);
    keep_format_->setObjectName("keep_format");
    keep_format_->setToolTip(
        "Write the collection's own bytes and change only the stem markers, so that a diff shows nothing else.\n"
        "Off: write the fixed collection in its one plain form.");
    keep_format_->setChecked(load_config().flag("keep_format").value_or(false));
    connect(keep_format_, &QCheckBox::toggled, this, [](bool on) { save_setting_flag("keep_format", on); });
    actions_layout->addWidget(keep_format_);
    auto* fix_button = new ui::PillButton(actions_, "remove & save", [this] { on_fix(); });
    fix_button->setObjectName("remove_and_save");
    actions_layout->addWidget(fix_button);
    root->addWidget(actions_);

    add_shortcut(select_main, "choose the main collection file", {QKeySequence(Qt::CTRL | Qt::Key_O)});
    add_shortcut(select_subset, "choose the playlist file and scan it",
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)});
    add_shortcut(scan, "scan the playlist file for its playlists", {QKeySequence(Qt::CTRL | Qt::Key_R)});
    add_shortcut(preview_button, "preview the playlist's tracks",
                 {QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::Key_F5)});
    add_shortcut(fix_button, "remove the stem markers and save the fixed collection",
                 {QKeySequence(Qt::CTRL | Qt::Key_S)});
    // Return in the playlist field scans it, as choosing the file does.
    connect(subset_entry_, &QLineEdit::returnPressed, scan, &ui::PillButton::activate);

    // Tables above the log pane.
    outer_ = make_splitter(Qt::Vertical, content);
    top_pane_ = make_splitter(Qt::Horizontal, outer_);
    auto table_pane = [&](const QString& caption, PreviewModel* model, const QString& name) {
        auto* container = new QWidget(top_pane_);
        container->setMinimumWidth(200);
        auto* layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* frame = new QGroupBox(caption, container);
        layout->addWidget(frame);
        make_table(frame, model, name);
        top_pane_->addWidget(container);
    };
    left_model_ = new PreviewModel({"title (main if found)", "artist (main if found)", "path"}, this);
    right_model_ = new PreviewModel({"title", "artist", "path", "markers"}, this);
    table_pane("tracks in selected playlist (input)", left_model_, "tree_left");
    table_pane("tracks that will be modified (need-removal only)", right_model_, "tree_right");
    top_pane_->setStretchFactor(0, 1);
    top_pane_->setStretchFactor(1, 1);
    outer_->addWidget(top_pane_);

    auto* log_container = new QWidget(outer_);
    auto* log_layout = new QVBoxLayout(log_container);
    log_layout->setContentsMargins(0, 0, 0, 0);
    auto* status_frame = new QGroupBox("info / log", log_container);
    log_layout->addWidget(status_frame);
    auto* status_grid = new QGridLayout(status_frame);
    status_grid->setContentsMargins(4, 4, 4, 4);
    status_ = new QPlainTextEdit(status_frame);
    status_->setObjectName("status");
    status_->setFrameShape(QFrame::NoFrame);
    // The pane stays editable, but Tab moves on to the next widget instead of typing a tab.
    status_->setTabChangesFocus(true);
    status_->setStyleSheet(QString("QPlainTextEdit { background: %1; color: %2; border: 0; font: 16pt \"Didact Gothic\"; }")
                               .arg(palette::kYellow.name(), palette::kTxtOnYellow.name()));
    QFont log_font("Didact Gothic", 16);
    status_->setFont(log_font);
    // The pane is kept at 130 pixels once the window is laid out; the area may shrink to two
    // lines when the user drags the sash.
    status_->setMinimumHeight(QFontMetrics(log_font).lineSpacing() * 2);
    status_grid->addWidget(status_, 0, 0);
    outer_->addWidget(log_container);
    root->addWidget(with_margins(content, outer_, 12, 4, 12), 1);

    // Tab goes through the window from top to bottom.
    const std::vector<QWidget*> tab_order = {main_entry_, select_main, subset_entry_, select_subset,
                                             playlist_combo_, scan, preview_button, keep_format_, fix_button,
                                             findChild<QTreeView*>("tree_left"), findChild<QTreeView*>("tree_right"),
                                             status_};
    for (size_t i = 0; i + 1 < tab_order.size(); ++i) setTabOrder(tab_order[i], tab_order[i + 1]);

    // Files dropped on a field go there; dropped anywhere else, where they belong.
    setAcceptDrops(true);
    for (QLineEdit* entry : {main_entry_, subset_entry_}) entry->installEventFilter(this);

    preview_ = PreviewState{};
    log(qs(messages::kReady));

    QCoreApplication::processEvents();

    // From now on a change of height goes to the tables; the log pane keeps 130 pixels.
    outer_->setStretchFactor(0, 1);
    outer_->setStretchFactor(1, 0);
    outer_->setSizes({std::max(200, outer_->height() - 130 - outer_->handleWidth()), 130});
    const int half = std::max(200, (top_pane_->width() - top_pane_->handleWidth()) / 2);
    top_pane_->setSizes({half, half});
}

App::~App() = default;

void App::redraw_header() { header_->update(); }

void App::logo_step(QHBoxLayout* actions_layout) {
    // The logo takes the width between the buttons, less 8 pixels at each end, centred.
    logo_slot_ = new QHBoxLayout;
    logo_slot_->setContentsMargins(8, 0, 8, 0);
    actions_layout->addLayout(logo_slot_, 1);
    std::optional<QString> path = ui::find_logo_path();
    if (!path) return;
    if (ui::image_library_available()) {
        base_logo_ = ui::BaseLogo::open(*path);
        if (base_logo_) {
            actions_->installEventFilter(this);
            QTimer::singleShot(50, this, [this] { place_logo(); });
            return;
        }
    }
    // Without the image library the logo is shown at its own size, once.
    QPixmap own(*path);
    if (own.isNull()) return;
    logo_label_ = new QLabel(actions_);
    logo_label_->setObjectName("logo");
    logo_label_->setAlignment(Qt::AlignCenter);
    logo_label_->setPixmap(own);
    logo_slot_->addWidget(logo_label_);
}

void App::place_logo() {
    if (!base_logo_) return;
    QImage scaled = base_logo_->resized(ui::logo_size(actions_->width(), base_logo_->size()));
    if (scaled.isNull()) return;  // this placement is abandoned; the next resize tries again
    if (logo_label_ == nullptr) {
        logo_label_ = new QLabel(actions_);
        logo_label_->setObjectName("logo");
        logo_label_->setAlignment(Qt::AlignCenter);
        logo_slot_->addWidget(logo_label_);
    }
    logo_label_->setPixmap(QPixmap::fromImage(scaled));
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    if (watched == actions_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) place_logo();
    // Files dropped on an entry fill that entry; dragged text is left to the entry itself.
    if (watched == main_entry_ || watched == subset_entry_) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (drag->mimeData()->hasUrls()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->mimeData()->hasUrls()) {
                drop->acceptProposedAction();
                take_drop(drop->mimeData()->urls(), watched == main_entry_ ? DropTarget::main : DropTarget::playlist);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void App::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void App::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls()) return;
    event->acceptProposedAction();
    take_drop(event->mimeData()->urls(), DropTarget::by_content);
}

void App::take_drop(const QList<QUrl>& urls, DropTarget target) {
    const QString title = "Drop one file";
    if (urls.size() != 1) {
        return dialogs_->message(this, Dialogs::Kind::Warning, title,
                                 QString("Drop one NML file at a time: %1 were dropped.").arg(urls.size()));
    }
    const QString path = urls.front().toLocalFile();
    if (path.isEmpty()) {
        return dialogs_->message(this, Dialogs::Kind::Warning, title,
                                 "Drop a file of this computer; " + urls.front().toString() + " is not one.");
    }
    if (QFileInfo(path).isDir()) {
        return dialogs_->message(this, Dialogs::Kind::Warning, title,
                                 "Drop an NML file, not a folder: " + QDir::toNativeSeparators(path));
    }
    if (target == DropTarget::by_content) {
        BusyCursor busy;
        target = input_kind_of(utf8(path)) == InputKind::playlist ? DropTarget::playlist : DropTarget::main;
    }
    if (target == DropTarget::main) {
        main_entry_->setText(path);
        return;
    }
    // A dropped playlist file is scanned, as a chosen one is.
    subset_entry_->setText(path);
    scan_playlists();
}

void App::add_shortcut(ui::PillButton* button, const QString& what, const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button, &ui::PillButton::activate);
        names << key.toString(QKeySequence::NativeText);
    }
    button->setToolTip(what + " (" + names.join(", ") + ")");
}

QTreeView* App::make_table(QWidget* frame, PreviewModel* model, const QString& name) {
    auto* grid = new QGridLayout(frame);
    auto* tree = new QTreeView(frame);
    tree->setObjectName(name);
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
    if (model->columnCount() > 3) tree->setColumnWidth(3, 260);
    grid->addWidget(tree, 0, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    return tree;
}

void App::log(const QString& msg) {
    QTextCursor cursor = status_->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(status_->document()->isEmpty() ? msg : "\n" + msg);
    status_->setTextCursor(cursor);
    status_->verticalScrollBar()->setValue(status_->verticalScrollBar()->maximum());
    status_->ensureCursorVisible();
}

const QString kNmlFilters = "NML files (*.nml);;All files (*.*)";

// Clears the dialog guard and brings the window back when a browse command ends, however it ends.
class DialogScope {
public:
    explicit DialogScope(App& app) : app_(app) { app_.dialog_open_ = true; }
    ~DialogScope() {
        app_.restore_focus();
        app_.dialog_open_ = false;
    }
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;

private:
    App& app_;
};

void App::restore_focus() {
    // After every file dialog, on every platform: the dialog may leave another window in front.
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
    QString start = QString::fromStdString(initial_dir());
    QString chosen = dialogs_->open_file(this, title, start, kNmlFilters);
    if (chosen.isEmpty()) return chosen;
    entry->setText(chosen);
    save_setting_text("last_folder", folder_of(chosen.toStdString()));
    return chosen;
}

void App::browse_main() {
    if (dialog_open_) return;
    DialogScope scope(*this);
    choose_file("Select collection.nml", main_entry_);
}

void App::browse_subset() {
    if (dialog_open_) return;
    DialogScope scope(*this);
    if (choose_file("Select playlist NML", subset_entry_).isEmpty()) return;
    try {
        scan_playlists();
    } catch (const std::exception& e) {
        log(qs(messages::kScanError) + qs(e.what()));
    }
}

void App::show_failure(const CommandFailure& failure) {
    if (!failure.log_line().empty()) log(qs(failure.log_line()));
    auto kind = failure.kind() == CommandFailure::Kind::warning ? Dialogs::Kind::Warning : Dialogs::Kind::Error;
    dialogs_->message(this, kind, qs(failure.title()), qs(failure.what()));
}

namespace {

// How the list shows a playlist: its folders and name ("Events ▸ 2024 ▸ Special"), or, for a name
// that several playlists share, the name and that all of them are used.
QString choice_text(const PlaylistChoice& choice) {
    if (choice.playlists > 1) {
        return qs(choice.name) + QString(" — %1 playlists, %2 are used")
                                     .arg(choice.playlists)
                                     .arg(choice.playlists == 2 ? "both" : "all");
    }
    QStringList parts;
    for (const std::string& folder : choice.folders) parts << qs(folder);
    parts << qs(choice.name);
    return parts.join(" ▸ ");
}

const QString kAllPlaylists = "all playlists of the file";

}  // namespace

void App::scan_playlists() {
    std::vector<PlaylistChoice> choices;
    try {
        std::string path = checked_scan_path(utf8(subset_entry_->text()));
        BusyCursor busy;
        choices = scan_playlist_choices(path);
    } catch (const CommandFailure& failure) {
        return show_failure(failure);
    }
    // Each entry shows where the playlist is; its value stays the name. The last one chooses
    // every playlist (the empty value).
    playlist_combo_->clear();
    QStringList names;
    for (const PlaylistChoice& choice : choices) {
        playlist_combo_->addItem(choice_text(choice), qs(choice.name));
        names << qs(choice.name);
    }
    if (!choices.empty()) {
        playlist_combo_->addItem(kAllPlaylists, QString());
        playlist_combo_->setCurrentIndex(0);
        log(qs(messages::kScanFound) + names.join(", "));
    } else {
        playlist_combo_->setCurrentIndex(-1);
        log(qs(messages::kScanFoundNone));
    }
}

QString App::playlist_name() const { return playlist_combo_->currentData().toString(); }

void App::on_preview() {
    PreviewResult result;
    Inputs inputs;
    try {
        inputs = checked_inputs(utf8(main_entry_->text()), utf8(subset_entry_->text()), utf8(playlist_name()));
        BusyCursor busy;
        TargetSet targets = collect_targets_for(inputs);
        preview_.targets_set = std::move(targets.target_paths);
        preview_.targets_list = std::move(targets.display_list);
        result = build_preview(inputs.main_path, preview_.targets_set);
    } catch (const CommandFailure& failure) {
        return show_failure(failure);
    }
    preview_.needfix_list = result.need_rows;
    preview_.inputs = inputs;
    const size_t all_count = result.all_rows.size();
    const size_t need_count = result.need_rows.size();
    const size_t missing_count = missing_paths(result).size();
    left_model_->set_rows(std::move(result.all_rows));
    right_model_->set_rows(std::move(result.need_rows));
    log(qs(messages::preview_line(all_count, need_count)));
    if (missing_count > 0) log(qs(messages::missing_line(missing_count, all_count)));
}

void App::on_fix() {
    std::optional<Saved> saved;
    std::string main_path;
    try {
        main_path = checked_main_path(utf8(main_entry_->text()));
        if (preview_.targets_set.empty()) {
            log(qs(messages::kNoTargetsLog));
            return dialogs_->message(this, Dialogs::Kind::Information, qs(messages::kNoTargetsTitle),
                                     qs(messages::kNoTargets));
        }
        PathSet need = need_set(preview_.needfix_list);
        if (need.empty()) {
            log(qs(messages::kNothingToRemoveLog));
            return dialogs_->message(this, Dialogs::Kind::Information, qs(messages::kNothingToDoTitle),
                                     qs(messages::kNothingToDo));
        }
        // The need set is the last preview's: say so when the inputs have changed since.
        const Inputs& previewed = preview_.inputs;
        if (main_path != previewed.main_path || trimmed_input(utf8(subset_entry_->text())) != previewed.playlist_path ||
            chosen_playlist(utf8(playlist_name())) != previewed.playlist_name) {
            log(qs(messages::preview_made_for(previewed.main_path, previewed.playlist_path,
                                              previewed.playlist_name.value_or(""))));
        }
        BusyCursor busy;
        FixOptions options;
        options.form = keep_format_->isChecked() ? OutputForm::keep_format : OutputForm::specified;
        saved = remove_and_save(main_path, need, fixed_output_path(main_path), options);
    } catch (const CommandFailure& failure) {
        return show_failure(failure);
    }
    QString summary = qs(messages::summary(saved->out_path, preview_.targets_list.size(),
                                           preview_.needfix_list.size(), saved->stats, saved->verified_entries));
    log(summary);
    log(qs(messages::how_to_use(main_path, saved->out_path)));
    dialogs_->message(this, Dialogs::Kind::Information, qs(messages::kDoneTitle), summary);
}

}  // namespace quarnelle
