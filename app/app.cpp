#include "app/app.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <optional>

#include "app/accessible.h"
#include "app/backups_window.h"
#include "app/details_line.h"
#include "app/elided_label.h"
#include "app/language.h"
#include "app/menu_bar.h"
#include "app/notice_line.h"
#include "app/outcome_box.h"
#include "app/preview_model.h"
#include "app/preview_table.h"
#include "collection/paths.h"
#include "collection/text.h"
#include "commands/commands.h"
#include "commands/inputs.h"
#include "commands/messages.h"
#include "platform/files.h"
#include "platform/temp_file.h"
#include "settings/settings.h"
#include "ui/file_field.h"
#include "ui/fonts.h"
#include "ui/header.h"
#include "ui/logo.h"
#include "ui/palette.h"
#include "ui/pill_button.h"
#include "ui/styles.h"
#include "utf8.h"
#include "work_runner.h"
#include "xml/error.h"

namespace quarnelle {

// A command's work on the worker thread, while it runs.
struct App::Job {
    Work work;
    std::atomic<int> shown_per_mille{-1};
};

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

QString nml_filters() { return App::tr("NML files (*.nml);;All files (*.*)"); }

// The phases a command's work names, as the progress bar shows them.
[[maybe_unused]] constexpr const char* kPhases[] = {
    QT_TRANSLATE_NOOP("quarnelle", "reading"),  QT_TRANSLATE_NOOP("quarnelle", "writing"),
    QT_TRANSLATE_NOOP("quarnelle", "checking"), QT_TRANSLATE_NOOP("quarnelle", "comparing"),
    QT_TRANSLATE_NOOP("quarnelle", "swapping"), QT_TRANSLATE_NOOP("quarnelle", "putting back"),
    QT_TRANSLATE_NOOP("quarnelle", "counting"),
};
QString phase_text(const QString& phase) {
    return QCoreApplication::translate(kTextContext, phase.toUtf8().constData());
}

// What a box says, as one line of the log: its title first, unless its text begins with it.
QString one_line(const QString& title, const QString& text) {
    QString line = text.simplified();
    if (line.startsWith(title, Qt::CaseInsensitive)) return line;
    return App::tr("%1: %2").arg(title, line);
}

// How to run the companion: its full path where it stands beside the program (installs do not
// put it on the PATH of Windows or macOS), else its name.
std::string companion_command() {
#ifdef Q_OS_WIN
    const QString name = "quarnelle-cli.exe";
#else
    const QString name = "quarnelle-cli";
#endif
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // Without an executable beside the program the bare name is returned, unquoted, and the shell
    // has to find it on its PATH.
    if (!QFileInfo(beside).isExecutable()) return name.toStdString();
    // The quotes keep a path with blanks in one piece when the user pastes the logged command into
    // a shell.
    return "\"" + QDir::toNativeSeparators(beside).toStdString() + "\"";
}

}  // namespace

App::App(std::unique_ptr<Dialogs> dialogs, QWidget* parent, std::unique_ptr<SettingsStore> settings)
    : QWidget(parent),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()),
      settings_(settings ? std::move(settings) : std::make_unique<SettingsFile>()),
      workflow_(*settings_),
      runner_(new WorkRunner(this)) {
    follow_language(this, [this] { setWindowTitle(tr("quarnelle (v%1)").arg(QUARNELLE_VERSION)); });
    setAutoFillBackground(true);
    QPalette bg = palette();
    bg.setColor(QPalette::Window, palette::kAppBg);
    bg.setColor(QPalette::WindowText, palette::kTxtOnDark);
    setPalette(bg);
    add_commands();
    QVBoxLayout* window_layout = lay_out_window();
    connect_fields();
    connect_tables();
    set_tab_order();

    build_menu_bar();
    window_layout->setMenuBar(menu_bar_);

    describe_main_window(this);

    // Files dropped anywhere else go where they belong.
    setAcceptDrops(true);
    restore_geometry();
    log(shown(messages::kReady));
    if (const std::optional<Swapped>& swap = workflow_.last_swap()) {
        log(shown(messages::last_swap_line(swap->collection, swap->backup)));
    }
    // What the window shows of the workflow follows it.
    workflow_.on_change([this] {
        update_swap_actions();
        update_stale_mark();
        update_shown_count();
        keep_format_->setChecked(workflow_.keep_format());
    });
    fill_fields_at_start();
}

void App::add_commands() {
    // The commands, with their shortcuts; the buttons trigger them and follow their state.
    // The menu names the two "select…" commands for what they open; their buttons say "select…".
    select_main_action_ = add_command(QT_TR_NOOP("Open collection…"), QT_TR_NOOP("choose the main collection file"),
                                      {QKeySequence(Qt::CTRL | Qt::Key_O)}, &App::browse_main);
    select_subset_action_ =
        add_command(QT_TR_NOOP("Open playlist file…"), QT_TR_NOOP("choose the playlist file and scan it"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}, &App::browse_subset);
    collection_playlists_action_ = add_command(
        QT_TR_NOOP("its playlists"),
        QT_TR_NOOP("offer the collection's own playlists: no export needed, the collection is the playlist file"),
        {QKeySequence(Qt::CTRL | Qt::Key_L)}, &App::scan_collection_playlists);
    scan_action_ = add_command(QT_TR_NOOP("scan playlists"), QT_TR_NOOP("scan the playlist file for its playlists"),
                               {QKeySequence(Qt::CTRL | Qt::Key_R)}, &App::scan_playlists);
    preview_action_ = add_command(QT_TR_NOOP("preview"), QT_TR_NOOP("preview the playlist's tracks"),
                                  {QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::Key_F5)}, &App::on_preview);
    fix_action_ =
        add_command(QT_TR_NOOP("remove & save"), QT_TR_NOOP("remove the stem markers and save the fixed collection"),
                    {QKeySequence(Qt::CTRL | Qt::Key_S)}, &App::on_fix);
    swap_action_ = add_command(QT_TR_NOOP("swap in…"),
                               QT_TR_NOOP("put the fixed file in the place of the collection, with Traktor closed "
                                          "and a backup first"),
                               {QKeySequence(Qt::CTRL | Qt::Key_I)}, &App::swap_in);
    undo_swap_action_ =
        add_command(QT_TR_NOOP("undo swap"), QT_TR_NOOP("put the collection back as it was before the swap"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)}, &App::undo_swap);
    backups_action_ =
        add_command(QT_TR_NOOP("backups…"), QT_TR_NOOP("the collection's backups: put one back, or delete quarnelle's"),
                    {QKeySequence(Qt::CTRL | Qt::Key_B)}, &App::show_backups);
    cancel_action_ =
        add_command(QT_TR_NOOP("cancel"), QT_TR_NOOP("stop the reading or writing before anything is replaced"),
                    {QKeySequence(Qt::Key_Escape)}, &App::cancel_work);
    cancel_action_->setEnabled(false);
    update_swap_actions();
}

void App::connect_fields() {
    // Return in the playlist field scans it, as choosing the file does.
    connect(subset_entry_, &QLineEdit::returnPressed, scan_action_, &QAction::trigger);
    connect(main_entry_, &ui::FileField::files_dropped, this,
            [this](const QList<QUrl>& urls) { take_drop(urls, DropTarget::main); });
    connect(subset_entry_, &ui::FileField::files_dropped, this,
            [this](const QList<QUrl>& urls) { take_drop(urls, DropTarget::playlist); });
    for (ui::FileField* field : {main_entry_, subset_entry_}) {
        connect(field, &QLineEdit::textChanged, this, [this] { update_stale_mark(); });
    }
    connect(playlist_combo_, &QComboBox::currentIndexChanged, this, [this] { update_stale_mark(); });
}

void App::connect_tables() {
    // The columns each table shows, as the DJ chose them in its header's menu.
    for (auto [table, key] :
         {std::pair{left_table_, setting::kLeftHiddenColumns}, std::pair{right_table_, setting::kRightHiddenColumns}}) {
        auto* preview_table = static_cast<PreviewTable*>(table);
        preview_table->set_hidden_columns(qs(workflow_.remembered().get(key).value_or("")).split(','));
        const bool right = table == right_table_;
        connect(preview_table, &PreviewTable::columns_chosen, this, [this, preview_table, right] {
            workflow_.remember_hidden_columns(right, utf8(preview_table->hidden_columns().join(',')));
        });
    }
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        left_filter_->set_search(text);
        right_filter_->set_search(text);
        update_shown_count();
    });
    connect(right_model_, &PreviewModel::kept_changed, this, [this] { update_shown_count(); });
}

void App::fill_fields_at_start() {
    const StartFields start = workflow_.start_fields();
    if (start.collection.empty()) return;
    main_entry_->setText(QDir::toNativeSeparators(qs(start.collection)));
    if (!start.playlist.empty()) subset_entry_->setText(QDir::toNativeSeparators(qs(start.playlist)));
    log(shown(start.log_line));
    if (start.scan) scan_playlists();
}

App::~App() {
    if (job_) runner_->stop();
}

QAction* App::add_command(const char* text, const char* what, const QList<QKeySequence>& keys, void (App::*command)()) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    follow_language(this, [action, text, what, keys] {
        QStringList names;
        for (const QKeySequence& key : keys) names << key.toString(QKeySequence::NativeText);
        action->setText(tr(text));
        action->setToolTip(tr("%1 (%2)").arg(tr(what), names.join(", ")));
    });
    addAction(action);
    // A new command of the DJ's: the cause of the last refusal has been read.
    connect(action, &QAction::triggered, this, [this, command] {
        notice_->clear_notice();
        (this->*command)();
    });
    return action;
}

void App::build_menu_bar() {
    MenuBar::Commands commands;
    commands.open_collection = select_main_action_;
    commands.open_playlist = select_subset_action_;
    commands.preview = preview_action_;
    commands.remove_and_save = fix_action_;
    commands.swap_in = swap_action_;
    commands.undo_swap = undo_swap_action_;
    commands.backups = backups_action_;
    commands.find = find_action_;
    commands.recent_collections = [this] { return workflow_.recent_collections(); };
    commands.open_recent = [this](const std::string& collection) {
        if (busy()) return;
        main_entry_->setText(QDir::toNativeSeparators(qs(collection)));
        main_entry_->setFocus(Qt::OtherFocusReason);
    };
    commands.fixed_file = [this] {
        const std::optional<Saved>& save = workflow_.last_save();
        return save && platform::is_regular_file(save->out_path) ? save->out_path : std::string();
    };
    commands.collection = [this] {
        const std::string typed = utf8(main_entry_->text().trimmed());
        return platform::is_regular_file(typed) ? typed : std::string();
    };
    commands.show_file = [this](const std::string& file) {
        if (!file.empty()) dialogs_->show_file(qs(file));
    };
    commands.copy = [this] { copy_focused(); };
    commands.select_all = [this] { select_all_focused(); };
    commands.save_log = [this] { save_log(); };
    commands.quit = [this] { close(); };
    commands.choose_language = [this](const QString& code) {
        use_language(code);
        // As the window's size is: best effort, the language still changes now.
        remember_language(*settings_, current_language());
    };
    QList<QAction*> listed;
    for (QAction* action :
         {select_main_action_, select_subset_action_, collection_playlists_action_, scan_action_, preview_action_,
          fix_action_, swap_action_, undo_swap_action_, backups_action_, find_action_, cancel_action_}) {
        listed << action;
    }
    menu_bar_ = new MenuBar(this, std::move(commands), *dialogs_, listed);
}

void App::copy_focused() {
    QWidget* focused = focusWidget();
    if (auto* table = qobject_cast<PreviewTable*>(focused)) return table->copy_rows();
    if (auto* field = qobject_cast<QLineEdit*>(focused)) return field->copy();
    log_->copy();  // the log's selection, wherever the focus is
}

void App::select_all_focused() {
    QWidget* focused = focusWidget();
    if (auto* table = qobject_cast<PreviewTable*>(focused)) return table->selectAll();
    if (auto* field = qobject_cast<QLineEdit*>(focused)) return field->selectAll();
    log_->setFocus(Qt::OtherFocusReason);
    log_->selectAll();
}

void App::save_log() {
    const QString start = qs(platform::home_folder() + "/quarnelle-log.txt");
    const QString chosen =
        dialogs_->save_file(this, tr("Save the log"), start, tr("Text files (*.txt);;All files (*.*)"));
    if (chosen.isEmpty()) return;
    QSaveFile file(chosen);
    const QByteArray text = log_->toPlainText().toUtf8() + "\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        return show_box(
            Dialogs::Kind::error, shown(messages::kWriteErrorTitle),
            tr("The log could not be saved:\n%1\nfile: %2").arg(file.errorString(), QDir::toNativeSeparators(chosen)));
    }
    log(tr("log saved: %1").arg(QDir::toNativeSeparators(chosen)));
}

// ---- The window's size and place ---------------------------------------------------------------

namespace {

// The height of the title bar and frame a window manager adds above a window, before the window is
// shown and the real one known: the style's title bar where windows have one.
int frame_top_estimate(const QWidget* window) {
    const QString platform = QGuiApplication::platformName();
    if (platform == "offscreen" || platform == "minimal") return 0;
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
}

QByteArray state_of(const Settings& settings, const SettingKey<std::string>& key) {
    return QByteArray::fromBase64(QByteArray::fromStdString(settings.get(key).value_or("")));
}

std::string state_text(const QByteArray& state) { return state.toBase64().toStdString(); }

}  // namespace

void App::restore_geometry() {
    // As the last run left the window, while that is on a screen of this desktop; at first 1500
    // pixels wide at x = 100 and as tall as the screen allows with the window's frame, up to
    // 1000 pixels, so that the tables get the rows; on a smaller screen, the screen.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect free = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1500, 1000);
    const int top = frame_top_estimate(this);
    // Within the screen's free area with the frame, however small the screen: every control stays
    // reachable, the title bar too.
    setMinimumSize(std::min(980, free.width()), std::min(600, free.height() - top));
    if (restoreGeometry(state_of(workflow_.remembered(), setting::kWindowGeometry))) return;
    const int width = std::clamp(1500, minimumWidth(), free.width());
    const int height = std::clamp(std::min(1000, free.height() - top), minimumHeight(), free.height() - top);
    const int x = std::clamp(100, free.left(), free.right() + 1 - width);
    const int y = std::clamp(60, free.top() + top, free.bottom() + 1 - height);
    setGeometry(x, y, width, height);
}

void App::keep_frame_on_screen() {
    // The real frame is known once the window is shown: its title bar never sits off the screen.
    QScreen* screen = this->screen();
    if (screen == nullptr || isMaximized() || isFullScreen()) return;
    const QRect free = screen->availableGeometry();
    const QRect frame = frameGeometry();
    if (free.contains(frame)) return;
    const int extra_height = frame.height() - height();
    const int extra_width = frame.width() - width();
    const int w = std::min(width(), free.width() - extra_width);
    const int h = std::min(height(), free.height() - extra_height);
    resize(w, h);
    const int x = std::clamp(frame.left(), free.left(), free.right() + 1 - (w + extra_width));
    const int y = std::clamp(frame.top(), free.top(), free.bottom() + 1 - (h + extra_height));
    move(x, y);  // a top-level window's position is that of its frame
}

void App::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (laid_out_) return;
    laid_out_ = true;
    QTimer::singleShot(300, this, [this] { keep_frame_on_screen(); });
    // From now on a change of height goes to the tables; the log pane keeps its height.
    outer_->setStretchFactor(0, 1);
    outer_->setStretchFactor(1, 0);
    const Settings& remembered = workflow_.remembered();
    if (!outer_->restoreState(state_of(remembered, setting::kLogSplit))) {
        // Two lines at first: the tables get the rows; the sash gives the log more.
        const int first_height = 2 * QFontMetrics(log_->font()).lineSpacing() + 4;
        const int caption = outer_->widget(1)->layout()->itemAt(0)->sizeHint().height() + 2;
        outer_->setSizes({std::max(200, outer_->height() - first_height - caption - outer_->handleWidth()),
                          std::max(40, first_height + caption)});
    }
    if (!top_pane_->restoreState(state_of(remembered, setting::kTableSplit))) {
        // The right table, what will change, a little wider.
        const int width = top_pane_->width() - top_pane_->handleWidth();
        const int left = std::max(200, width * 2 / 5);
        top_pane_->setSizes({left, std::max(200, width - left)});
        // A heading that says more (another language) takes what the other one can spare; when
        // that is not enough, the two share their room by what each needs and are set smaller
        // alike rather than one of them cut. Once laid out, when their widths are known.
        QTimer::singleShot(0, this, [this, width] {
            QList<ElidedLabel*> headings = top_pane_->findChildren<ElidedLabel*>("caption");
            if (headings.size() != 2) return;
            const auto x = [this](const QWidget* w) { return w->mapTo(top_pane_, QPoint(0, 0)).x(); };
            std::sort(headings.begin(), headings.end(), [&](auto* a, auto* b) { return x(a) < x(b); });
            const int short_left = headings[0]->sizeHint().width() - headings[0]->width();
            const int short_right = headings[1]->sizeHint().width() - headings[1]->width();
            if (short_left <= 0 && short_right <= 0) return;
            int shift = 0;  // what the left pane gives the right one
            if (short_left + short_right <= 0) {
                shift = short_right > 0 ? short_right : -short_left;
            } else {
                const int room = headings[0]->width() + headings[1]->width();
                const int needed = headings[0]->sizeHint().width() + headings[1]->sizeHint().width();
                shift = headings[0]->width() - room * headings[0]->sizeHint().width() / std::max(1, needed);
            }
            const int shared = std::clamp(top_pane_->sizes().value(0) - shift, 200, std::max(200, width - 200));
            top_pane_->setSizes({shared, std::max(200, width - shared)});
        });
    }
    // The log's lines of the start, whole, once the pane has its height.
    QTimer::singleShot(0, this, [this] { show_last_message(); });
}

void App::closeEvent(QCloseEvent* event) {
    // A command that runs is cancelled, and the window waits until nothing it began is left.
    if (job_) {
        runner_->stop();
        job_.reset();
    }
    workflow_.remember_window(
        {state_text(saveGeometry()), state_text(outer_->saveState()), state_text(top_pane_->saveState())});
    QWidget::closeEvent(event);
}

// ---- Work on the worker thread ---------------------------------------------------------------

void App::run(Work work) {
    auto job = std::make_unique<Job>();
    Job* j = job.get();
    j->work = std::move(work);
    job_ = std::move(job);
    set_busy(true);
    show_progress(j->work.phase, 0, 0);
    runner_->start(
        [this, j](const std::atomic<bool>& cancel) {
            WorkControl control;
            control.cancel = &cancel;
            control.progress = [this, j, &cancel](std::string_view step, uint64_t done_bytes, uint64_t total) {
                if (work_hook_) work_hook_(cancel);
                // Told at most once per thousandth, so that the window's events are not flooded.
                const int per_mille = total > 0 ? static_cast<int>(done_bytes * 1000 / total) : 0;
                if (j->shown_per_mille.exchange(per_mille) == per_mille) return;
                runner_->post([this, text = qs(step), done_bytes, total] { show_progress(text, done_bytes, total); });
            };
            j->work.run(control);
        },
        [this](const std::exception_ptr& error) { work_finished(error); });
}

void App::work_finished(const std::exception_ptr& error) {
    std::unique_ptr<Job> job = std::move(job_);
    set_busy(false);
    Work& work = job->work;
    if (work.always) work.always();
    if (!error) return work.done();
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        log(work.cancelled);
    } catch (const CommandFailure& failure) {
        if (work.stopped && work.stopped(failure)) return;
        show_failure(failure);
    } catch (const std::exception& e) {
        show_box(Dialogs::Kind::error, shown(messages::kErrorTitle), qs(e.what()));
    }
}

void App::cancel_work() {
    if (job_) runner_->cancel();
}

void App::set_busy(bool busy) {
    // Read before anything is disabled, because disabling the focused widget moves the focus
    // elsewhere.
    QWidget* focused = focusWidget();
    // Swap and undo are left out, since they depend on workflow_ as well; update_swap_actions
    // handles them.
    for (QAction* action : {select_main_action_, select_subset_action_, collection_playlists_action_, scan_action_,
                            preview_action_, fix_action_, backups_action_}) {
        action->setEnabled(!busy);
    }
    cancel_action_->setEnabled(busy);
    update_swap_actions();
    keep_format_->setEnabled(!busy);
    // The text fields stay editable during work and merely refuse drops. The list's type is
    // written out because the pointers have different types, from which none could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{this, main_entry_, subset_entry_}) w->setAcceptDrops(!busy);
    if (QWidget* logo = actions_->findChild<QWidget*>("logo")) logo->setVisible(!busy);
    progress_->setVisible(busy);
    cancel_button_->setVisible(busy);
    if (busy) {
        // Remembered only if this call disabled the focused widget, such as the button just
        // pressed. A field that kept its focus needs nothing given back.
        focus_before_work_ = focused != nullptr && !focused->isEnabled() ? focused : nullptr;
    } else if (focus_before_work_) {
        // Runs after the actions were enabled above, since a disabled widget cannot take the
        // focus.
        focus_before_work_->setFocus(Qt::OtherFocusReason);
        focus_before_work_ = nullptr;
    }
}

void App::update_swap_actions() {
    // Both conditions change on their own: work starts and ends, and workflow_ gains or loses a
    // save or swap. A done handler that changes workflow_ must call this again, because
    // set_busy(false) ran before it.
    swap_action_->setEnabled(!busy() && workflow_.can_swap());
    undo_swap_action_->setEnabled(!busy() && workflow_.can_undo());
}

void App::show_swapped_mark() {
    stale_->setText(shown(workflow_.swapped_mark()));
    stale_->setVisible(true);
}

void App::note_stem_files() {
    if (std::exchange(stem_note_logged_, true)) return;
    log(shown(messages::kStemFilesNote));
}

void App::show_progress(const QString& phase, uint64_t done, uint64_t total) {
    if (!job_) return;
    if (total == 0) {
        progress_->setRange(0, 0);
        progress_->setFormat(tr("%1 …").arg(phase_text(phase)));
        return;
    }
    progress_->setRange(0, 1000);
    progress_->setValue(static_cast<int>(done * 1000 / total));
    // English as it always read: the digits alone; another language in its locale's form.
    const bool english = current_language() == "en";
    const auto number = [english](double value, int decimals) {
        return english ? QString::number(value, 'f', decimals) : QLocale().toString(value, 'f', decimals);
    };
    const uint64_t kilobytes = (total + 1023) / 1024;  // whole ones, rounded up
    const uint64_t percent = done * 100 / total;       // whole ones, rounded down
    const QString size =
        total < (1u << 20)
            ? tr("%1 KB").arg(number(static_cast<double>(kilobytes), 0))
            : tr("%1 MB").arg(number(static_cast<double>(total) / (1 << 20), total < (10u << 20) ? 1 : 0));
    progress_->setFormat(tr("%1 %2 % of %3").arg(phase_text(phase), number(static_cast<double>(percent), 0), size));
}

// ---- Boxes and the log -------------------------------------------------------------------------

void App::log(const QString& msg) {
    QTextCursor cursor = log_->textCursor();
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat plain;
    plain.setForeground(palette::kTxtOnYellow);
    if (!log_->document()->isEmpty()) cursor.insertText("\n", plain);
    last_message_start_ = cursor.position();
    cursor.insertText(msg, plain);
    show_last_message();
}

void App::log_warning(const QString& msg) {
    QTextCursor cursor = log_->textCursor();
    cursor.movePosition(QTextCursor::End);
    if (!log_->document()->isEmpty()) cursor.insertText("\n");
    QTextCharFormat warning;
    warning.setForeground(palette::kWarningOnYellow);
    last_message_start_ = cursor.position();
    cursor.insertText(msg, warning);
    show_last_message();
}

void App::show_last_message() {
    // To the end, then back up to the message's first line if it is taller than the pane: a long
    // line is read from its beginning, never by its tail alone. The cursor stays there (setting
    // it scrolls to it).
    QTextCursor end = log_->textCursor();
    end.movePosition(QTextCursor::End);
    log_->setTextCursor(end);
    log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
    QTextCursor start = end;
    start.setPosition(std::min(last_message_start_, end.position()));
    log_->setTextCursor(start);
    log_->ensureCursorVisible();
}

void App::show_box(Dialogs::Kind kind, const QString& title, const QString& text) {
    // Logged before the box opens, so the text is already in the log while the user reads the box.
    log(one_line(title, text));
    dialogs_->message(this, kind, title, text);
}

void App::show_failure(const CommandFailure& failure, const QString& next_step) {
    if (!failure.log_line().empty()) log(shown(failure.log_line()));
    // The cause stays in view above the log once the box is closed.
    notice_->show_notice(one_line(shown(failure.title()), shown(failure.text())) + "\n" + shown(failure.file_line()));
    auto kind = failure.kind() == CommandFailure::Kind::warning ? Dialogs::Kind::warning : Dialogs::Kind::error;
    show_box(kind, shown(failure.title()),
             shown(failure.text()) + "\n" + shown(failure.file_line()) +
                 (next_step.isEmpty() ? QString() : "\n\n" + next_step));
}

// Empty means that the user has been told already, so callers simply return.
std::optional<std::string> App::checked_main_or_tell() {
    try {
        return checked_main_path(utf8(main_entry_->text()));
    } catch (const CommandFailure& failure) {
        show_failure(failure);
        return std::nullopt;
    }
}

// ---- Choosing files ----------------------------------------------------------------------------

// Clears the dialog guard and brings the window back when a browse command ends, however it ends.
class DialogScope {
public:
    // Sets the flag that browse_main and browse_subset test, so that a second file dialog does not
    // open while one is up.
    explicit DialogScope(App& app) : app_(app) { app_.dialog_open_ = true; }
    ~DialogScope() {
        app_.restore_focus();
        app_.dialog_open_ = false;
    }
    // A copy would clear the flag in its own destructor while the first dialog is still open.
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
    // Staying on top for a moment lifts the window above others even where raise() alone does not.
    // The timer below takes the flag away again.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (was_visible) show();
    // was_visible is carried along so that a window that was hidden is not shown by this. With the
    // window as context, the timer does nothing once the window is gone.
    QTimer::singleShot(1, this, [this, was_visible] {
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        if (was_visible) show();
    });
}

QString App::choose_file(const QString& title, ui::FileField* entry) {
    QString start = QString::fromStdString(workflow_.dialog_folder());
    // The dialogs give "/" on every system; the field shows the path as the system writes it.
    QString chosen = QDir::toNativeSeparators(dialogs_->open_file(this, title, start, nml_filters()));
    if (chosen.isEmpty()) return chosen;
    entry->setText(chosen);
    workflow_.remember_folder_of(chosen.toStdString());
    return chosen;
}

void App::browse_main() {
    if (dialog_open_ || busy()) return;
    DialogScope scope(*this);
    choose_file(tr("Select collection.nml"), main_entry_);
}

void App::browse_subset() {
    if (dialog_open_ || busy()) return;
    DialogScope scope(*this);
    if (choose_file(tr("Select playlist NML"), subset_entry_).isEmpty()) return;
    scan_playlists();
}

void App::dragEnterEvent(QDragEnterEvent* event) {
    // Looks just at whether there are URLs. Number and kind are checked after the drop, where a
    // box can say what is wrong.
    if (event->mimeData()->hasUrls() && !busy()) event->acceptProposedAction();
}

void App::dropEvent(QDropEvent* event) {
    // Tested again, because work may have started between the entering of the drag and the drop.
    if (!event->mimeData()->hasUrls() || busy()) return;
    event->acceptProposedAction();
    take_drop(event->mimeData()->urls(), DropTarget::by_content);
}

void App::take_drop(const QList<QUrl>& urls, DropTarget target) {
    if (busy()) return;
    const Workflow::DropPlace on = target == DropTarget::main       ? Workflow::DropPlace::collection_field
                                   : target == DropTarget::playlist ? Workflow::DropPlace::playlist_field
                                                                    : Workflow::DropPlace::window;
    if (const std::optional<Notice> refused = workflow_.refuse_drop(static_cast<size_t>(urls.size()), on)) {
        return show_box(Dialogs::Kind::warning, shown(refused->title), shown(refused->text));
    }
    const QString title = shown(messages::kDropTitle);
    std::vector<std::string> paths;
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (path.isEmpty()) {
            return show_box(Dialogs::Kind::warning, title,
                            tr("Drop a file of this computer; %1 is not one.").arg(url.toString()));
        }
        if (QFileInfo(path).isDir()) {
            return show_box(Dialogs::Kind::warning, title,
                            tr("Drop an NML file, not a folder: %1").arg(QDir::toNativeSeparators(path)));
        }
        paths.push_back(utf8(path));
    }
    auto put = [this, paths, on](const std::vector<InputKind>& kinds) {
        const Workflow::DropRoute route = workflow_.route_drop(paths, kinds, on);
        if (route.refused) {
            return show_box(Dialogs::Kind::warning, shown(route.refused->title), shown(route.refused->text));
        }
        for (const auto& line : route.lines) log(shown(line));
        for (const auto& [file, field] : route.files) {
            put_dropped(qs(file), field == Workflow::Field::playlist ? DropTarget::playlist : DropTarget::main);
        }
    };
    if (on == Workflow::DropPlace::playlist_field) return put({});
    // Which field a file goes to depends on what it holds, which may take a while to read.
    auto kinds = std::make_shared<std::vector<InputKind>>();
    run({"reading",
         [kinds, paths](const WorkControl&) {
             for (const std::string& file : paths) kinds->push_back(input_kind_of(file));
         },
         [kinds, put] { put(*kinds); }, tr("drop cancelled")});
}

void App::put_dropped(const QString& dropped, DropTarget target) {
    const QString path = QDir::toNativeSeparators(dropped);
    if (target == DropTarget::main) {
        main_entry_->setText(path);
        return;
    }
    // A dropped playlist file is scanned, as a chosen one is.
    subset_entry_->setText(path);
    scan_playlists();
}

// ---- Scanning the playlist file ----------------------------------------------------------------

void App::scan_collection_playlists() {
    if (busy() || !checked_main_or_tell()) return;
    subset_entry_->setText(main_entry_->text().trimmed());
    log(shown(messages::kCollectionAsPlaylistFile));
    scan_playlists();
    // The next thing to choose is the playlist: typing goes to the list, not into a path.
    if (busy()) focus_before_work_ = playlist_combo_;
}

void App::scan_playlists() {
    if (busy()) return;
    // With no playlist file named, the collection's own playlists are offered.
    if (Workflow::scans_collection(utf8(main_entry_->text()), utf8(subset_entry_->text()))) {
        return scan_collection_playlists();
    }
    std::string path;
    try {
        path = checked_scan_path(utf8(subset_entry_->text()));
    } catch (const CommandFailure& failure) {
        return show_failure(failure);
    }
    auto scan = std::make_shared<PlaylistScan>();
    run({"reading", [scan, path](const WorkControl& control) { *scan = scan_playlist_file(path, control); },
         [this, scan] { fill_playlists(*scan); }, tr("scan cancelled")});
}

void App::fill_playlists(const PlaylistScan& scan) {
    const auto line = workflow_.playlists_scanned(scan);
    playlist_combo_->clear();
    for (const PlaylistOption& option : workflow_.playlist_options()) playlist_combo_->addItem(shown(option.label));
    // As many playlists at once as the screen has room for, the rest a scroll away.
    if (const QScreen* screen = this->screen()) {
        const int row = std::max(playlist_combo_->view()->sizeHintForRow(0), 30);
        playlist_combo_->setMaxVisibleItems(std::max(10, screen->availableGeometry().height() * 4 / 5 / row));
    }
    playlist_combo_->setCurrentIndex(workflow_.first_option(utf8(main_entry_->text())));
    log(shown(line));
}

Inputs App::shown_inputs() const {
    return workflow_.shown_inputs(utf8(main_entry_->text()), utf8(subset_entry_->text()),
                                  playlist_combo_->currentIndex());
}

// ---- Preview -------------------------------------------------------------------------------------

void App::on_preview() {
    if (busy()) return;
    Inputs inputs;
    try {
        inputs = checked_inputs(utf8(main_entry_->text()), utf8(subset_entry_->text()), "");
        const Inputs shown = shown_inputs();
        inputs.playlist_name = shown.playlist_name;
        inputs.playlist_folders = shown.playlist_folders;
    } catch (const CommandFailure& failure) {
        return show_failure(failure, shown(Workflow::preview_stop_hint(failure)));
    }
    if (const std::optional<Notice> question = workflow_.every_playlist_question(inputs)) {
        if (dialogs_->question(this, shown(question->title), shown(question->text),
                               {tr("Preview every playlist"), tr("Cancel")}, 1) != 0) {
            return;
        }
    }
    // The target set is kept as soon as it is collected, also when the collection then fails.
    struct Result {
        std::optional<TargetSet> targets;
        PreviewResult rows;
    };
    auto result = std::make_shared<Result>();
    run({"reading",
         [result, inputs](const WorkControl& control) {
             result->targets = collect_targets_for(inputs, control);
             result->rows = build_preview(inputs.main_path, result->targets->target_paths, control);
         },
         [this, result, inputs] {
             show_preview(inputs, previewed(std::move(*result->targets), std::move(result->rows)));
         },
         tr("preview cancelled"),
         [this, result] {
             if (result->targets) workflow_.targets_collected(*result->targets);
         }});
}

void App::show_preview(const Inputs& inputs, Preview preview) {
    const PreviewReport report = workflow_.preview_built(inputs, preview);
    const bool missing = workflow_.preview().missing > 0;
    left_model_->set_rows(std::move(preview.rows.all_rows), preview.rows.volumes);
    right_model_->set_rows(std::move(preview.rows.need_rows), preview.rows.volumes);
    details_->clear_row();
    // The column that marks tracks not in the collection shows only when there are some.
    static_cast<PreviewTable*>(left_table_)->set_column_needed(PreviewModel::Column::found, missing);
    for (QTreeView* table : {left_table_, right_table_}) static_cast<PreviewTable*>(table)->fit_columns();
    // What will change comes first: its table takes the width its names want.
    widen_for_columns(top_pane_, static_cast<PreviewTable*>(right_table_));
    for (QTreeView* table : {left_table_, right_table_}) {
        table->scrollToTop();
        table->horizontalScrollBar()->setValue(0);
    }
    update_shown_count();
    for (const auto& line : report.lines) log(shown(line));
    QStringList warnings;
    for (const auto& line : report.warnings) {
        log_warning(shown(line));
        warnings << shown(line);
    }
    notice_->show_notice(warnings.join("\n"));
    update_stale_mark();
    if (report.playlist_gone) {
        show_box(Dialogs::Kind::warning, shown(report.playlist_gone->title), shown(report.playlist_gone->text));
    }
}

void App::update_shown_count() {
    const int left = left_filter_->rowCount();
    const int right = right_filter_->rowCount();
    QStringList parts;
    if (!search_->text().trimmed().isEmpty()) {
        parts << shown(Text(QT_TRANSLATE_NOOP("quarnelle", "showing %1 of %2 • %3 of %4"),
                            {left, left_model_->rowCount(), right, right_model_->rowCount()}));
    }
    if (workflow_.kept_count() > 0) {
        parts << shown(Text(QT_TRANSLATE_NOOP("quarnelle", "kept by choice: %1"), {workflow_.kept_count()}));
    }
    shown_count_->setText(parts.join("   "));
}

void App::update_stale_mark() {
    const auto line = workflow_.stale_line(shown_inputs());
    stale_->setText(shown(line));
    stale_->setVisible(!stale_->text().isEmpty());
}

// ---- Remove & save -------------------------------------------------------------------------------

void App::on_fix() {
    if (busy()) return;
    const std::optional<std::string> checked = checked_main_or_tell();
    if (!checked) return;
    const Inputs now = shown_inputs();
    const Workflow::SaveCheck check = workflow_.check_save(now);
    if (check == Workflow::SaveCheck::stale) {
        // The need set is the last preview's: a save of other fields asks first, and says so.
        const Notice question = workflow_.stale_save_question(now);
        const int answer = dialogs_->question(this, shown(question.title), shown(question.text),
                                              {tr("Preview again"), tr("Save the previewed tracks"), tr("Cancel")}, 0);
        if (answer == 0) on_preview();
        if (answer != 1) return;
        log(shown(workflow_.stale_save_line()));
    } else if (check != Workflow::SaveCheck::ready) {
        const auto [line, box] = workflow_.nothing_to_save(check, now);
        log(shown(line));
        return show_box(Dialogs::Kind::information, shown(box.title), shown(box.text));
    }
    save_to(workflow_.save_request(*checked));
}

void App::save_to(const Workflow::SaveRequest& request) {
    auto saved = std::make_shared<Saved>();
    const std::string main_path = request.main_path;
    run({"writing",
         [saved, request](const WorkControl& control) {
             FixOptions options = request.options;
             options.control = control;
             *saved = remove_and_save(request.main_path, request.need_fix_paths, request.out_path, options);
         },
         [this, saved] {
             const SaveReport report = workflow_.saved(*saved);
             for (const auto& line : report.lines) log(shown(line));
             note_stem_files();
             // The summary is in the log already, line by line.
             dialogs_->message(this, Dialogs::Kind::information, shown(messages::kDoneTitle), shown(report.done));
         },
         tr("save cancelled: nothing was written"),
         {},
         // A folder that cannot be written: another place, chosen in a dialog.
         [this, main_path](const CommandFailure& failure) {
             if (failure.stage() != CommandFailure::Stage::unwritable_output) return false;
             log(one_line(shown(failure.title()), shown(failure.text()) + " " + shown(failure.file_line())));
             const QString text = tr("%1\n%2\n\nSave the fixed collection in another place?")
                                      .arg(shown(failure.text()), shown(failure.file_line()));
             if (dialogs_->question(this, shown(failure.title()), text, {tr("Save as…"), tr("Cancel")}, 0) != 0) {
                 return true;
             }
             const QString chosen = dialogs_->save_file(
                 this, tr("Save the fixed collection as"),
                 qs(platform::home_folder() + "/" + utf8(QFileInfo(qs(failure.file())).fileName())), nml_filters());
             if (!chosen.isEmpty()) save_to(workflow_.save_request(main_path, utf8(chosen)));
             return true;
         }});
}

// ---- Swap, undo and restore ------------------------------------------------------------------------

SwapOptions App::swap_options() const {
    SwapOptions options;
    options.stand_ins = swap_stand_ins_.get();
    return options;
}

bool App::offer_try_again(const CommandFailure& failure, QWidget* over, const std::function<void()>& again) {
    if (failure.stage() != CommandFailure::Stage::traktor_running) return false;
    const QString text = shown(failure.text()) + "\n" + shown(failure.file_line());
    log(one_line(shown(failure.title()), text));
    const int answer =
        dialogs_->question(over, shown(failure.title()), text, {shown(messages::kTryAgain), tr("Cancel")}, 0);
    if (answer == 0) {
        again();
    } else {
        notice_->show_notice(one_line(shown(failure.title()), shown(failure.text())));
    }
    return true;
}

bool App::may_replace(const std::string& collection, std::string_view action, QWidget* over, const QString& title,
                      const QString& question, const QStringList& answers, int default_answer) {
    // Traktor is looked for before the question, and again right before the replace; once the DJ
    // has closed it, "Try again" goes on.
    for (;;) {
        try {
            check_traktor_closed(swap_options(), collection, action);
            break;
        } catch (const CommandFailure& failure) {
            bool again = false;
            if (!offer_try_again(failure, over, [&again] { again = true; })) show_failure(failure);
            if (!again) return false;
        }
    }
    return dialogs_->question(over, title, question, answers, default_answer) == 0;
}

void App::replace(const QString& cancelled, std::function<void(const SwapOptions&)> replace_file,
                  std::function<void()> done, std::function<void()> again, QWidget* over,
                  std::function<bool(const CommandFailure&)> stopped) {
    // The stand-ins the options point to (a test's) live as long as the work.
    run({"checking",
         [options = swap_options(), stand_ins = swap_stand_ins_,
          replace_file = std::move(replace_file)](const WorkControl& control) {
             SwapOptions with_control = options;
             with_control.control = control;
             replace_file(with_control);
         },
         std::move(done),
         cancelled,
         {},
         [this, over, again = std::move(again), stopped = std::move(stopped)](const CommandFailure& failure) {
             if (offer_try_again(failure, over != nullptr ? over : this, again)) return true;
             return stopped && stopped(failure);
         }});
}

void App::swap_in() {
    if (busy() || !workflow_.can_swap()) return;
    const Saved saved = *workflow_.last_save();
    // What would stop the swap is looked at before the question (Traktor closed, the collection and
    // the fixed file as the save left them), and again by the swap itself.
    replace(
        tr("swap cancelled: the collection was not replaced"),
        [saved](const SwapOptions& options) { check_swap(saved, options); },
        [this, saved] {
            const std::string& collection = saved.collection.path;
            if (dialogs_->question(
                    this, tr("Swap in"),
                    shown(messages::swap_question(collection, saved.out_path, backup_folder_of(collection))),
                    {tr("Swap in"), tr("Cancel")}, 0) != 0) {
                return;
            }
            auto swapped = std::make_shared<Swapped>();
            replace(
                tr("swap cancelled: the collection was not replaced"),
                [saved, swapped](const SwapOptions& options) { *swapped = quarnelle::swap_in(saved, options); },
                [this, swapped] { show_swapped(*swapped); }, [this] { swap_in(); });
        },
        [this] { swap_in(); });
}

void App::show_swapped(const Swapped& swapped) {
    const Text advice = messages::undo_advice(companion_command(), swapped.backup, swapped.collection);
    for (const auto& line : workflow_.swapped(swapped, advice)) log(shown(line));
    show_swapped_mark();
    note_stem_files();
    const Notice outcome = workflow_.swap_outcome();
    OutcomeBox(*dialogs_, this).show(shown(outcome.title), shown(outcome.text), swapped.backup);
}

void App::undo_swap() {
    if (busy() || !workflow_.can_undo()) return;
    // The undo writes only the collection in the field, whatever the remembered swap names.
    const std::optional<std::string> checked = checked_main_or_tell();
    if (!checked) return;
    const Workflow::UndoPlan plan = workflow_.undo_plan(*checked);
    if (plan.refused) {
        log(tr("%1: %2").arg(shown(plan.refused->title), shown(plan.refused->text)));
        return show_box(Dialogs::Kind::warning, shown(plan.refused->title), shown(plan.refused->text));
    }
    const Swapped swap = *plan.swap;
    if (!may_replace(swap.collection, "restore", this, tr("Undo swap"),
                     shown(messages::restore_question(swap.backup, swap.collection, backup_folder_of(swap.collection))),
                     {tr("Undo swap"), tr("Cancel")}, 0)) {
        return;
    }
    auto restored = std::make_shared<Restored>();
    replace(
        tr("undo cancelled: the collection was not replaced"),
        [swap, restored](const SwapOptions& options) { *restored = quarnelle::undo_swap(swap, options); },
        [this, restored] { show_restored(*restored, true); }, [this] { undo_swap(); }, this,
        // A collection that changed since the swap cannot be undone any more: its backups can.
        [this](const CommandFailure& failure) {
            workflow_.undo_stopped(failure);
            return false;
        });
}

void App::show_backups() {
    if (busy()) return;
    const std::optional<std::string> checked = checked_main_or_tell();
    if (!checked) return;
    const std::string& collection = *checked;
    if (backups_window_) backups_window_->close();
    backups_window_ = new BackupsWindow(
        collection, *dialogs_, [this, collection](const std::string& backup) { restore_from(backup, collection); },
        this);
    backups_window_->setAttribute(Qt::WA_DeleteOnClose);
    backups_window_->show();
}

void App::show_restored(const Restored& restored, bool undo) {
    for (const auto& line : workflow_.restored(restored)) log(shown(line));
    // A restore chosen in the backups window is told over it, and its list shows the backup the
    // restore made.
    if (!undo && backups_window_) backups_window_->refresh();
    QWidget* above = !undo && backups_window_ ? static_cast<QWidget*>(backups_window_) : this;
    const Notice outcome = Workflow::restore_outcome(restored, undo);
    OutcomeBox(*dialogs_, above).show(shown(outcome.title), shown(outcome.text), restored.replaced_backup);
}

void App::restore_from(const std::string& backup, const std::string& collection, const SwapOptions& allowed) {
    if (busy()) return;
    QWidget* over = backups_window_ ? static_cast<QWidget*>(backups_window_) : this;
    const bool asked = allowed.allow_fewer_tracks || allowed.allow_rollback;
    if (!asked &&
        !may_replace(collection, "restore", over, tr("Restore a backup"),
                     shown(messages::restore_chosen_question(backup, collection, backup_folder_of(collection))),
                     {tr("Restore"), tr("Cancel")}, 1)) {
        return;
    }
    auto restored = std::make_shared<Restored>();
    replace(
        tr("restore cancelled: the collection was not replaced"),
        [backup, collection, allowed, restored,
         last_written = workflow_.last_written(collection)](const SwapOptions& options) {
            SwapOptions restoring = options;
            restoring.allow_fewer_tracks = allowed.allow_fewer_tracks;
            restoring.allow_rollback = allowed.allow_rollback;
            restoring.last_written = last_written;
            *restored = restore_backup(backup, collection, restoring);
        },
        [this, restored] { show_restored(*restored, false); },
        [this, backup, collection, allowed] { restore_from(backup, collection, allowed); }, over,
        // Far fewer tracks, or what Traktor changed since rolled back: one more question, and the
        // same restore allowed that far.
        [this, backup, collection, over, allowed](const CommandFailure& failure) {
            const std::optional<SwapOptions> more = Workflow::allowed_after(failure, allowed);
            if (!more) return false;
            log(tr("%1: %2").arg(shown(failure.title()), shown(failure.cause())));
            const int answer = dialogs_->question(over, shown(failure.title()),
                                                  tr("%1\n\nPut it back anyway?").arg(shown(failure.text())),
                                                  {tr("Put it back"), tr("Cancel")}, 1);
            if (answer == 0) restore_from(backup, collection, *more);
            return true;
        });
}

}  // namespace quarnelle
