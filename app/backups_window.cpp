/*
 * Shows the backups of one collection in a dialog, from which a backup can be restored, shown in
 * its folder or deleted. refresh() is the hub: it reads the backup list, fills one row for each
 * backup and starts a background count of the tracks, whose results are posted back row by row.
 * The commands find their backups through chosen(), which relies on row i of the list standing for
 * entry i of backups_. Restoring is left to the callback given at construction, while deleting
 * happens here and ends in another refresh(). The counting has to stop before the list is rebuilt
 * or the window goes away.
 */
#include "app/backups_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/accessible.h"
#include "app/app_testing.h"
#include "app/language.h"
#include "collection/preview.h"
#include "commands/commands.h"
#include "commands/messages.h"
#include "ui/styles.h"
#include "utf8.h"
#include "work_runner.h"
#include "xml/error.h"

namespace quarnelle {
namespace {

// The order must match the header labels in make_backup_list, because these values serve as column
// indexes both there and in refresh().
enum Column { kMade, kSize, kTracks, kMadeBy, kFile };

// The list of the backups, one a row, several of them chosen at once.
QTreeWidget* make_backup_list(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName("backup_list");
    list->setRootIsDecorated(false);
    // Extended selection is what makes deleting several backups at once possible; the commands
    // that need a single backup check the number themselves.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    follow_language(list, [list] {
        list->setHeaderLabels({BackupsWindow::tr("made"), BackupsWindow::tr("size"), BackupsWindow::tr("tracks"),
                               BackupsWindow::tr("made by"), BackupsWindow::tr("file")});
    });
    // The file column takes whatever width is left, which is why it gets no width of its own
    // below.
    list->header()->setStretchLastSection(true);
    list->setColumnWidth(kMade, 170);
    list->setColumnWidth(kSize, 90);
    list->setColumnWidth(kTracks, 90);
    list->setColumnWidth(kMadeBy, 190);
    return list;
}

}  // namespace

BackupsWindow::BackupsWindow(std::string collection, Dialogs& dialogs, std::function<void(const std::string&)> restore,
                             QWidget* parent)
    : QDialog(parent),
      collection_(std::move(collection)),
      dialogs_(dialogs),
      restore_(std::move(restore)),
      counting_(new WorkRunner(this)) {
    // The title reads collection_ and not the parameter, which has been moved from by now.
    follow_language(this,
                    [this] { setWindowTitle(tr("Backups of %1").arg(QDir::toNativeSeparators(qs(collection_)))); });
    ui::style_box(this);
    resize(900, 420);
    auto* layout = new QVBoxLayout(this);
    auto* where = new QLabel(this);
    follow_language(where, [this, where] {
        where->setText(tr("in %1").arg(QDir::toNativeSeparators(qs(backup_folder_of(collection_)))));
    });
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(where);
    list_ = make_backup_list(this);
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* text, const char* name, void (BackupsWindow::*command)()) {
        auto* b = new QPushButton(this);
        // The pointer is captured, not the text, so callers must pass string literals, which live
        // as long as the program. QT_TR_NOOP at the call only marks the text for translation; tr()
        // looks it up each time this runs.
        follow_language(b, [b, text] { b->setText(tr(text)); });
        b->setObjectName(name);
        // Push buttons in a dialog are auto-default, so without this Return could press one of
        // them instead of reaching the list's own shortcut.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, command);
        buttons->addWidget(b);
        return b;
    };
    restore_button_ = button(QT_TR_NOOP("restore…"), "restore_backup", &BackupsWindow::restore_chosen);
    show_button_ = button(QT_TR_NOOP("show in folder"), "show_backup", &BackupsWindow::show_chosen);
    delete_button_ = button(QT_TR_NOOP("delete…"), "delete_backup", &BackupsWindow::delete_chosen);
    // The keys a file list answers to: Return puts the chosen backup back, Delete deletes it.
    auto key = [&](const QKeySequence& keys, void (BackupsWindow::*command)()) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        // Limits the key to times when the list or a child of it has the focus, so that Return on
        // a focused button does not start a restore.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, command);
        list_->addAction(action);
        return keys.toString(QKeySequence::NativeText);
    };
    const QString restore_key = key(QKeySequence(Qt::Key_Return), &BackupsWindow::restore_chosen);
    // Kept in a member, unlike the restore key, because update_buttons() writes the delete tooltip
    // anew on each call.
    delete_key_ = key(QKeySequence::Delete, &BackupsWindow::delete_chosen);
    follow_language(this, [this, restore_key] {
        restore_button_->setToolTip(
            tr("put the chosen backup back in the place of the collection, after a question (%1)").arg(restore_key));
        show_button_->setToolTip(tr("open the backup folder in the file manager"));
        // The delete tooltip is set in there, so it has to run again for a new language. It uses
        // the list, all three buttons and delete_key_, which must therefore exist by this point.
        update_buttons();
    });
    buttons->addStretch(1);
    auto* close = new QPushButton(this);
    follow_language(close, [close] { close->setText(tr("close")); });
    close->setObjectName("close_backups");
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &BackupsWindow::update_buttons);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &BackupsWindow::restore_chosen);
    describe_backups_window(this);
    refresh();
}

// The counting work captures this window, so it is stopped before the members it uses are
// destroyed.
BackupsWindow::~BackupsWindow() { stop_counting(); }

void BackupsWindow::closeEvent(QCloseEvent* event) {
    // Closing a dialog need not destroy it, so the count is stopped here as well and does not go
    // on reading files for a hidden window.
    stop_counting();
    QDialog::closeEvent(event);
}

void BackupsWindow::stop_counting() { counting_->stop(); }

bool AppSeams::counting(const BackupsWindow& window) { return window.counting_->running(); }

void BackupsWindow::refresh() {
    // Ends the count of the previous list before backups_ and tracks_ are replaced.
    stop_counting();
    backups_ = list_backups(collection_);
    // Runs parallel to backups_. An empty entry means not counted yet or unreadable; only the text
    // in the cell tells the two apart.
    tracks_.assign(backups_.size(), std::nullopt);
    list_->clear();
    for (const BackupFile& b : backups_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(kMade, b.made ? shown(moment_text(*b.made)) : QString());
        item->setText(kSize, shown(size_text(b.size)));
        item->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(kTracks, QString("…"));
        item->setTextAlignment(kTracks, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(kMadeBy, shown(made_by_text(b)));
        item->setText(kFile, qs(b.name));
        item->setToolTip(kFile, QDir::toNativeSeparators(qs(b.path)));
    }
    // Selects the first row so that the commands have a target at once. With no backups nothing is
    // selected, and the call below still disables the buttons.
    if (!backups_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
    update_buttons();
    // The track counts, one backup after another, each shown once it is read.
    std::vector<std::string> paths;
    // The work gets its own copy of the paths, so it never reads backups_, which a later refresh()
    // may replace.
    for (const BackupFile& b : backups_) paths.push_back(b.path);
    counting_->start([this, paths](const std::atomic<bool>& stop) {
        for (size_t i = 0; i < paths.size() && !stop; ++i) {
            std::optional<size_t> count;
            try {
                // The stop flag goes into the reading too, so a large file can be abandoned
                // midway. Cancelled then ends the work without posting, whereas an XmlError or a
                // file with no collection leaves count empty, shown as "unreadable", and the loop
                // goes on.
                const CollectionCount read = count_collection(paths[i], {&stop, nullptr});
                if (read.collection_found) count = read.entries;
            } catch (const XmlError&) {
            } catch (const Cancelled&) {
                return;
            }
            counting_->post([this, i, count, path = paths[i]] {
                // A result may arrive after the list was rebuilt. If index 2 was posted for one
                // path and row 2 now holds another, or only two rows remain, the result is
                // dropped.
                if (i >= backups_.size() || backups_[i].path != path) return;
                tracks_[i] = count;
                list_->topLevelItem(static_cast<int>(i))
                    ->setText(kTracks, count ? shown(Text::joined("%L1", {*count})) : tr("unreadable"));
            });
        }
    });
}

// Returns the selected backups in row order: rows 0 and 2 selected give pointers to backups_[0]
// and backups_[2]. The pointers hold only until refresh() reassigns backups_, and the list must
// stay unsorted for the indexes to match.
std::vector<const BackupFile*> BackupsWindow::chosen() const {
    std::vector<const BackupFile*> found;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        if (list_->topLevelItem(i)->isSelected()) found.push_back(&backups_[static_cast<size_t>(i)]);
    }
    return found;
}

void BackupsWindow::update_buttons() {
    const std::vector<const BackupFile*> picked = chosen();
    restore_button_->setEnabled(picked.size() == 1);
    show_button_->setEnabled(picked.size() == 1);
    // all_of is true for an empty range, hence the separate test for an empty selection. One
    // chosen backup without made_before is enough to disable the button for the whole selection.
    delete_button_->setEnabled(!picked.empty() && std::all_of(picked.begin(), picked.end(), [](const BackupFile* b) {
        return b->made_before.has_value();
    }));
    delete_button_->setToolTip(
        tr("delete the chosen backups that quarnelle made; Traktor's own stay (%1)").arg(delete_key_));
}

void BackupsWindow::restore_chosen() {
    const std::vector<const BackupFile*> picked = chosen();
    // Return and a double click get here without passing through the button, so its disabled state
    // is no guard: with two rows selected, Return does nothing.
    if (picked.size() != 1) return;
    restore_(picked.front()->path);
}

void BackupsWindow::show_chosen() {
    const std::vector<const BackupFile*> picked = chosen();
    if (picked.size() != 1) return;
    // The file managers open a folder; the backup's name is on the window's list.
    const QString folder = QDir::toNativeSeparators(qs(backup_folder_of(collection_)));
    if (!dialogs_.show_folder(folder)) {
        dialogs_.message(this, Dialogs::Kind::warning, tr("Cannot show the folder"),
                         tr("No file manager answered. The backups are in\n%1\n(the name of the chosen one: %2)")
                             .arg(folder, qs(picked.front()->name)));
    }
}

void BackupsWindow::delete_chosen() {
    const std::vector<const BackupFile*> picked = chosen();
    if (picked.empty()) return;
    QStringList names;
    // Sums the sizes for the question, so backups of 1000 and 2000 bytes are announced as 3000
    // bytes together.
    uint64_t bytes = 0;
    for (const BackupFile* b : picked) {
        names << "  " + qs(b->name);
        bytes += b->size;
    }
    const QString text = shown(Text::plural(
        QT_TRANSLATE_N_NOOP("quarnelle",
                            "Delete %n backups that quarnelle made (%1)?\n\n%2\n\nThey cannot be brought back."),
        "Delete %n backup that quarnelle made (%1)?\n\n%2\n\nThey cannot be brought back.", picked.size(),
        {ByteSize{bytes}, names.join("\n").toStdString()}));
    // Answer 0 is the delete button, the first in the list; any other result leaves the files
    // alone.
    if (dialogs_.question(this, tr("Delete backups"), text, {tr("Delete"), tr("Cancel")}, 1) != 0) return;
    for (const BackupFile* b : picked) {
        try {
            delete_backup(*b);
        } catch (const CommandFailure& failure) {
            // A failure is reported for its own backup and the loop carries on with the rest.
            dialogs_.message(this, Dialogs::Kind::warning, shown(failure.title()), shown(failure.text()));
        }
    }
    // Has to follow the loop, since picked points into backups_. Reading the list again shows what
    // is really left, including backups whose deletion failed.
    refresh();
}

}  // namespace quarnelle
