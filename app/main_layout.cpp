// The main window's layout: the banner, the three input rows, the actions bar, the two tables
// under their headings with the search beside the right one, and the log pane under them.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/details_line.h"
#include "app/elided_label.h"
#include "app/language.h"
#include "app/notice_line.h"
#include "app/preview_model.h"
#include "app/preview_table.h"
#include "ui/file_field.h"
#include "ui/fonts.h"
#include "ui/header.h"
#include "ui/logo.h"
#include "ui/palette.h"
#include "ui/pill_button.h"
#include "ui/styles.h"

namespace quarnelle {
namespace {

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

// A button that triggers `action` and follows its state and its texts; `caption`, when given, is the
// source of the button's own name (the menu's may say more).
ui::PillButton* button_for(QWidget* owner, QAction* action, const QString& name, const char* caption = nullptr) {
    auto* button = new ui::PillButton(owner, action->text());
    button->setObjectName(name);
    button->setToolTip(action->toolTip());
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
    QObject::connect(action, &QAction::changed, button, [button, action, caption] {
        if (caption == nullptr) button->setText(action->text());
        button->setToolTip(action->toolTip());
    });
    if (caption != nullptr) follow_language(button, [button, caption] { button->setText(App::tr(caption)); });
    return button;
}

}  // namespace

QVBoxLayout* App::lay_out_window() {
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

    header_ = new ui::HeaderCanvas(content, [this] { header_->update(); });
    header_->setFixedHeight(48);
    // The menu bar stands right above the banner, which needs no gap of its own there; the rows
    // the menu bar takes go to the tables from the margins.
    root->addWidget(with_margins(content, header_, 10, 2, 2));
    root->addWidget(lay_out_inputs(content));
    root->addWidget(lay_out_actions(content));
    root->addWidget(lay_out_table_bar(content));
    lay_out_search(content);
    lay_out_tables(content);
    lay_out_log();
    root->addWidget(with_margins(content, outer_, 12, 4, 6), 1);
    return window_layout;
}

QWidget* App::lay_out_inputs(QWidget* content) {
    // The three input rows, each caption beside its field, so that the tables get the height.
    auto* top_controls = new QWidget(content);
    auto* controls_layout = new QGridLayout(top_controls);
    controls_layout->setContentsMargins(16, 0, 16, 4);
    controls_layout->setHorizontalSpacing(6);
    controls_layout->setVerticalSpacing(2);
    controls_layout->setColumnStretch(1, 1);
    int input_rows = 0;
    auto input_row = [&](const char* caption, QWidget* input, const std::vector<ui::PillButton*>& buttons) {
        auto* label = new QLabel(top_controls);
        follow_language(label, [label, caption] { label->setText(tr(caption)); });
        label->setObjectName("caption");
        label->setBuddy(input);
        const int row = input_rows++;
        controls_layout->addWidget(label, row, 0);
        input->setParent(top_controls);
        controls_layout->addWidget(input, row, 1);
        auto* row_buttons = new QHBoxLayout;
        row_buttons->setSpacing(6);
        row_buttons->addStretch(1);
        for (ui::PillButton* button : buttons) row_buttons->addWidget(button);
        controls_layout->addLayout(row_buttons, row, 2);
    };
    main_entry_ = new ui::FileField;
    main_entry_->setObjectName("main_entry");
    subset_entry_ = new ui::FileField;
    subset_entry_->setObjectName("subset_entry");
    playlist_combo_ = new QComboBox;
    playlist_combo_->setObjectName("playlist_combo");
    playlist_combo_->setEditable(false);
    // A styled delegate, so that the open list's rows take the style sheet's height and highlight.
    playlist_combo_->setItemDelegate(new QStyledItemDelegate(playlist_combo_));
    // Beside the collection: its own playlists, so that no export is needed.
    ui::PillButton* own_playlists = button_for(top_controls, collection_playlists_action_, "collection_playlists");
    // The menu names the two "select…" commands for what they open.
    ui::PillButton* select_main = button_for(top_controls, select_main_action_, "select_main", QT_TR_NOOP("select…"));
    ui::PillButton* select_subset =
        button_for(top_controls, select_subset_action_, "select_subset", QT_TR_NOOP("select…"));
    ui::PillButton* scan = button_for(top_controls, scan_action_, "scan_playlists");
    input_row(QT_TR_NOOP("main collection.nml"), main_entry_, {own_playlists, select_main});
    input_row(QT_TR_NOOP("playlist nml (e.g., 'stems to remove.nml')"), subset_entry_, {select_subset});
    input_row(QT_TR_NOOP("choose playlist (optional)"), playlist_combo_, {scan});
    return top_controls;
}

QWidget* App::lay_out_actions(QWidget* content) {
    // Actions bar: "preview", the logo (the progress of a running command in its place), the
    // output form and "remove & save".
    actions_ = new QWidget(content);
    actions_->setObjectName("actions");
    auto* actions_layout = new QHBoxLayout(actions_);
    actions_layout->setContentsMargins(12 + 4, 2, 12 + 4, 2);
    actions_layout->setSpacing(4);
    ui::PillButton* preview_button = button_for(actions_, preview_action_, "preview");
    actions_layout->addWidget(preview_button);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(8, 0, 8, 0);
    middle->setSpacing(8);
    actions_layout->addLayout(middle, 1);
    if (ui::LogoLabel* logo = ui::make_logo_label(actions_)) middle->addWidget(logo, 1);
    progress_ = new QProgressBar(actions_);
    progress_->setObjectName("progress");
    progress_->setVisible(false);
    middle->addWidget(progress_, 1);
    cancel_button_ = button_for(actions_, cancel_action_, "cancel");
    cancel_button_->setVisible(false);
    middle->addWidget(cancel_button_);
    // Which form the fixed file takes: the specified one, or the collection's own bytes but the
    // markers. Remembered beside the last folder.
    keep_format_ = new QCheckBox(actions_);
    keep_format_->setObjectName("keep_format");
    follow_language(keep_format_, [this] {
        keep_format_->setText(tr("keep format"));
        keep_format_->setToolTip(
            tr("Write the collection's own bytes and change only the stem markers, so that a diff shows nothing "
               "else.\nOff: write the fixed collection in its one plain form."));
    });
    keep_format_->setChecked(workflow_.keep_format());
    connect(keep_format_, &QCheckBox::toggled, this, [this](bool on) { workflow_.set_keep_format(on); });
    actions_layout->addWidget(keep_format_);
    ui::PillButton* fix_button = button_for(actions_, fix_action_, "remove_and_save");
    actions_layout->addWidget(fix_button);
    ui::PillButton* swap_button = button_for(actions_, swap_action_, "swap_in");
    actions_layout->addWidget(swap_button);
    ui::PillButton* undo_button = button_for(actions_, undo_swap_action_, "undo_swap");
    actions_layout->addWidget(undo_button);
    ui::PillButton* backups_button = button_for(actions_, backups_action_, "backups");
    actions_layout->addWidget(backups_button);
    return actions_;
}

QWidget* App::lay_out_table_bar(QWidget* content) {
    // Above the tables, when there is something to say: what they show when the fields name
    // something else since, or that a swap happened.
    auto* table_bar = new QWidget(content);
    auto* bar_layout = new QHBoxLayout(table_bar);
    bar_layout->setContentsMargins(16, 0, 16, 0);
    stale_ = new QLabel(table_bar);
    stale_->setObjectName("stale");
    stale_->setVisible(false);
    stale_->setWordWrap(true);
    stale_->setStyleSheet(QString("QLabel#stale { color: %1; font: 14pt \"Didact Gothic\"; padding: 0 16px; }")
                              .arg(palette::kTxtMutedOnDark.name()));
    bar_layout->addWidget(stale_, 1);
    return table_bar;
}

void App::lay_out_search(QWidget* content) {
    // The search that filters both tables stands in the right table's heading row.
    shown_count_ = new QLabel(content);
    shown_count_->setObjectName("shown_count");
    shown_count_->setStyleSheet(
        QString("QLabel { color: %1; font: 14pt \"Didact Gothic\"; }").arg(palette::kTxtMutedOnDark.name()));
    search_ = new QLineEdit(content);
    search_->setObjectName("search");
    search_->setClearButtonEnabled(true);
    search_->ensurePolished();
    follow_language(search_, [this] {
        search_->setPlaceholderText(tr("search title, artist or path"));
        search_->setToolTip(tr("show only the tracks whose title, artist or path holds this text, in both tables (%1)")
                                .arg(QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText)));
        // Wide enough for its hint, whole.
        // (A longer hint of another language may be cut: the heading beside it comes first.)
        search_->setMinimumWidth(
            std::min(300, search_->fontMetrics().horizontalAdvance(search_->placeholderText()) + 48));
        search_->setMaximumWidth(std::max(340, search_->minimumWidth()));
    });
    find_action_ = new QAction(this);
    follow_language(this, [this] { find_action_->setText(tr("Find")); });
    find_action_->setShortcut(QKeySequence::Find);
    connect(find_action_, &QAction::triggered, search_, [this] {
        search_->setFocus(Qt::ShortcutFocusReason);
        search_->selectAll();
    });
    addAction(find_action_);
}

void App::lay_out_tables(QWidget* content) {
    // Tables above the log pane.
    outer_ = make_splitter(Qt::Vertical, content);
    outer_->setObjectName("log_split");
    top_pane_ = make_splitter(Qt::Horizontal, outer_);
    top_pane_->setObjectName("table_split");
    using Column = PreviewModel::Column;
    left_model_ =
        new PreviewModel({{Column::title, QT_TRANSLATE_NOOP("quarnelle::PreviewModel", "title (main if found)")},
                          {Column::artist, QT_TRANSLATE_NOOP("quarnelle::PreviewModel", "artist (main if found)")},
                          {Column::found, QT_TRANSLATE_NOOP("quarnelle::PreviewModel", "collection")},
                          {Column::markers, QT_TRANSLATE_NOOP("quarnelle::PreviewModel", "markers")},
                          {Column::path, QT_TRANSLATE_NOOP("quarnelle::PreviewModel", "path")}},
                         nullptr, this);
    right_model_ = new PreviewModel({{Column::clean, QT_TRANSLATE_NOOP("quarnelle::PreviewModel", "clean")},
                                     {Column::title, QT_TRANSLATE_NOOP("quarnelle::PreviewModel", "title")},
                                     {Column::artist, QT_TRANSLATE_NOOP("quarnelle::PreviewModel", "artist")},
                                     {Column::markers, QT_TRANSLATE_NOOP("quarnelle::PreviewModel", "markers")},
                                     {Column::path, QT_TRANSLATE_NOOP("quarnelle::PreviewModel", "path")}},
                                    &workflow_, this);
    // The headings in the window's language.
    follow_language(this, [this] {
        for (PreviewModel* model : {left_model_, right_model_}) {
            emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
        }
    });
    left_filter_ = new PreviewFilter(left_model_, this);
    right_filter_ = new PreviewFilter(right_model_, this);
    left_table_ = add_table_pane(QT_TR_NOOP("tracks in selected playlist (input)"), left_filter_, "tree_left");
    right_table_ = add_table_pane(QT_TR_NOOP("tracks that will be modified (need-removal only)"), right_filter_,
                                  "tree_right", {search_});
    // A wider window widens the right table first.
    top_pane_->setStretchFactor(0, 1);
    top_pane_->setStretchFactor(1, 2);
    outer_->addWidget(top_pane_);
}

QTreeView* App::add_table_pane(const char* caption, PreviewFilter* model, const QString& name,
                               const std::vector<QWidget*>& beside) {
    auto* container = new QWidget(top_pane_);
    container->setMinimumWidth(200);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both heading rows as high as the search field, so that the tables stand level.
    auto* heading_row = new QWidget(container);
    heading_row->setFixedHeight(search_->sizeHint().height());
    auto* heading = new QHBoxLayout(heading_row);
    heading->setContentsMargins(4, 0, 0, 0);
    heading->setSpacing(8);
    auto* label = new ElidedLabel(QString(), heading_row);
    follow_language(label, [label, caption] { label->set_whole_text(tr(caption)); });
    label->setObjectName("caption");
    heading->addWidget(label, 1);
    for (QWidget* widget : beside) {
        widget->setParent(heading_row);
        heading->addWidget(widget);
    }
    layout->addWidget(heading_row);
    auto* frame = new QWidget(container);
    layout->addWidget(frame, 1);
    top_pane_->addWidget(container);
    return make_table(frame, model, name);
}

void App::lay_out_log() {
    auto* log_container = new QWidget(outer_);
    auto* log_layout = new QVBoxLayout(log_container);
    log_layout->setContentsMargins(0, 0, 0, 0);
    log_layout->setSpacing(2);
    auto* log_caption = new QLabel(log_container);
    follow_language(log_caption, [log_caption] { log_caption->setText(tr("info / log")); });
    log_caption->setObjectName("caption");
    log_caption->setContentsMargins(4, 0, 0, 0);
    // Beside the log's caption, right under the tables: all of the current row, and what the
    // search and the ticks leave of them.
    auto* caption_row = new QHBoxLayout;
    caption_row->setContentsMargins(0, 0, 4, 0);
    caption_row->setSpacing(24);
    caption_row->addWidget(log_caption);
    details_ = new DetailsLine(log_container);
    caption_row->addWidget(details_, 1);
    shown_count_->setParent(log_container);
    caption_row->addWidget(shown_count_);
    log_layout->addLayout(caption_row);
    for (QTreeView* table : {left_table_, right_table_}) details_->follow(table);
    notice_ = new NoticeLine(log_container);
    log_layout->addWidget(notice_);
    auto* log_frame = new QWidget(log_container);
    log_layout->addWidget(log_frame, 1);
    make_log(log_frame);
    outer_->addWidget(log_container);
}

void App::make_log(QWidget* log_frame) {
    auto* log_grid = new QGridLayout(log_frame);
    log_grid->setContentsMargins(0, 0, 0, 0);
    log_ = new QPlainTextEdit(log_frame);
    log_->setObjectName("status");
    log_->setFrameShape(QFrame::NoFrame);
    // The log is the record of what happened: read, selected and copied, never typed into.
    log_->setReadOnly(true);
    log_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab moves on to the next widget.
    log_->setTabChangesFocus(true);
    // A long path breaks where it must rather than run out of sight.
    log_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Its menu copies, selects and saves the log.
    log_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(log_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = log_->createStandardContextMenu(at);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        connect(menu->addAction(tr("Save the log…")), &QAction::triggered, this, &App::save_log);
        menu->popup(log_->viewport()->mapToGlobal(at));
    });
    log_->setStyleSheet(QString("QPlainTextEdit { background: %1; color: %2; border: 2px solid %1; "
                                "font: 16pt \"Didact Gothic\"; } QPlainTextEdit:focus { border: 2px solid %3; }")
                            .arg(palette::kYellow.name(), palette::kTxtOnYellow.name(), palette::kOrange.name()));
    QFont log_font("Didact Gothic", 16);
    log_->setFont(log_font);
    // The pane is kept at 130 pixels once the window is laid out; the area may shrink to two
    // lines when the user drags the sash.
    log_->setMinimumHeight(QFontMetrics(log_font).lineSpacing() * 2);
    log_grid->addWidget(log_, 0, 0);
}

void App::set_tab_order() {
    // Tab goes through the window from top to bottom, starting in the collection field.
    auto named = [this](const char* name) { return findChild<QWidget*>(name); };
    const std::vector<QWidget*> tab_order = {main_entry_,
                                             named("collection_playlists"),
                                             named("select_main"),
                                             subset_entry_,
                                             named("select_subset"),
                                             playlist_combo_,
                                             named("scan_playlists"),
                                             named("preview"),
                                             keep_format_,
                                             named("remove_and_save"),
                                             named("swap_in"),
                                             named("undo_swap"),
                                             named("backups"),
                                             search_,
                                             left_table_,
                                             right_table_,
                                             log_};
    for (size_t i = 0; i + 1 < tab_order.size(); ++i) setTabOrder(tab_order[i], tab_order[i + 1]);
    main_entry_->setFocus();
}

QTreeView* App::make_table(QWidget* frame, PreviewFilter* filter, const QString& name) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* tree = new PreviewTable(filter, frame);
    tree->setObjectName(name);
    grid->addWidget(tree, 0, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    return tree;
}

}  // namespace quarnelle
