/*
 * Fills a menu bar from the actions and callbacks in commands_, and fills it anew when the
 * language changes. An entry is either a ready action, whose state the menu shows by itself, or
 * one made here that runs a callback when chosen. Each build replaces the menus along with the
 * pointers kept to some of them and their entries, such as recent_ and quit_. What may change
 * between two openings, the recent collections and whether there is a file to show, is read just
 * before the menu opens.
 */
#include "app/menu_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "app/dialogs.h"
#include "app/language.h"
#include "ui/palette.h"
#include "utf8.h"

namespace quarnelle {

namespace {

// A key as the platform writes it ("Ctrl+C", "⌘C").
QString key_text(QKeySequence::StandardKey key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

// An entry that runs `run`; `key` only shows beside it: the control with the focus takes that key
// itself (a table copies its rows, the log its selection), and the entry does the same for it.
QAction* add_entry(QMenu* menu, const QString& text, std::function<void()> run,
                   QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
    // QMenu sets what follows a tab in its shortcut column without registering a key, so the
    // focused control still receives it.
    const QString shown = key == QKeySequence::UnknownKey ? text : text + "\t" + key_text(key);
    QAction* action = menu->addAction(shown);
    // With the menu as context, the connection ends when the menu is deleted. An empty `run` makes
    // an entry that does nothing.
    QObject::connect(action, &QAction::triggered, menu, [run = std::move(run)] {
        if (run) run();
    });
    return action;
}

}  // namespace

// `dialogs` is kept by reference and has to outlive the bar. The members are set before build()
// reads them.
MenuBar::MenuBar(QWidget* window, Commands commands, Dialogs& dialogs, QList<QAction*> shortcuts)
    : QMenuBar(window),
      commands_(std::move(commands)),
      dialogs_(dialogs),
      shortcuts_(std::move(shortcuts)),
      window_(window) {
    // The style sheet below selects the bar by this name.
    setObjectName("menu_bar");
    // Slim, so that the tables keep their rows: the window's colours, no padding of its own.
    setStyleSheet(QString("QMenuBar#menu_bar { background: %1; color: %2; padding: 0; } "
                          "QMenuBar#menu_bar::item { padding: 1px 8px; background: transparent; } "
                          "QMenuBar#menu_bar::item:selected { background: %3; color: %4; }")
                      .arg(palette::kAppBg.name(), palette::kTxtOnDark.name(), palette::kYellow.name(),
                           palette::kTxtOnYellow.name()));
    build();
}

// Translated texts are fixed when an entry is made, so a new language means new menus rather than
// changed ones.
void MenuBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) build();
    QMenuBar::changeEvent(event);
}

void MenuBar::build() {
    // The menus of before may be the one whose entry changed the language: they go once it is done.
    clear();
    // clear() takes the menus off the bar but leaves the QMenu objects as its children. Direct
    // children are enough: the recent collections' submenu goes with the file menu that owns it.
    for (QMenu* menu : findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The old menu lives on until the event loop deletes it; without its name, a search by
        // name finds the new one.
        menu->setObjectName(QString());
        // Deleting at once could destroy the language entry whose triggered handler is still
        // running further up the call stack.
        menu->deleteLater();
    }
    // Quit also hangs on the window with a working key, so it has to leave now: with the old and
    // the new action both holding that key, Qt would find it ambiguous and trigger neither.
    if (quit_ != nullptr) {
        window_->removeAction(quit_);
        quit_->deleteLater();
    }
    build_file_menu();
    build_edit_menu();
    build_actions_menu();
    build_language_menu();
    build_help_menu();
}

void MenuBar::build_file_menu() {
    QMenu* file = addMenu(tr("&File"));
    file->setObjectName("menu_file");
    // addAction takes no ownership of a ready action, so these outlast the menu when build()
    // throws it away.
    file->addAction(commands_.open_collection);
    file->addAction(commands_.open_playlist);
    recent_ = file->addMenu(tr("Recent collections"));
    recent_->setObjectName("menu_recent");
    connect(recent_, &QMenu::aboutToShow, this, &MenuBar::fill_recent);
    file->addSeparator();
    // The path is asked for when the entry is chosen, not when the menu is built, so it is the
    // current one.
    show_fixed_ = add_entry(file, tr("Show the fixed file in the file manager"),
                            [this] { commands_.show_file(commands_.fixed_file()); });
    show_collection_ = add_entry(file, tr("Show the collection in the file manager"),
                                 [this] { commands_.show_file(commands_.collection()); });
    connect(file, &QMenu::aboutToShow, this, &MenuBar::update_show_entries);
    file->addSeparator();
    QAction* quit = add_entry(file, tr("Quit"), commands_.quit);
    quit_ = quit;
    // On macOS the role moves the entry into the application menu.
    quit->setMenuRole(QAction::QuitRole);
    // Quit's own key where the platform has one (Ctrl+Q, ⌘Q); Windows closes with Alt+F4.
    quit->setText(tr("Quit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setShortcutContext(Qt::WindowShortcut);
    // This second holder of the action is why build() removes it from the window before making a
    // new one.
    window_->addAction(quit);
}

void MenuBar::build_edit_menu() {
    QMenu* edit = addMenu(tr("&Edit"));
    edit->setObjectName("menu_edit");
    // Copy and Select all show their keys as text only, while Find below is a ready action that
    // brings whatever shortcut it has.
    add_entry(edit, tr("Copy"), commands_.copy, QKeySequence::Copy);
    add_entry(edit, tr("Select all"), commands_.select_all, QKeySequence::SelectAll);
    edit->addSeparator();
    edit->addAction(commands_.find);
    add_entry(edit, tr("Save the log…"), commands_.save_log);
}

void MenuBar::build_actions_menu() {
    QMenu* actions = addMenu(tr("&Actions"));
    actions->setObjectName("menu_actions");
    // These are the actions themselves, not copies, so their entries turn grey or change their
    // text with them and need no refresh here.
    for (QAction* action : {commands_.preview, commands_.remove_and_save, commands_.swap_in, commands_.undo_swap}) {
        actions->addAction(action);
    }
    actions->addSeparator();
    actions->addAction(commands_.backups);
}

// Each language named in itself, so that a DJ finds their own whatever the window speaks now.
void MenuBar::build_language_menu() {
    QMenu* language = addMenu(tr("&Language"));
    language->setObjectName("menu_language");
    // The group is exclusive by default, so choosing one language unticks the others. As a child
    // of the menu it is deleted with it.
    auto* one_of = new QActionGroup(language);
    for (const Language& offered : languages()) {
        QAction* entry = language->addAction(offered.name);
        entry->setObjectName("language_" + offered.code);
        entry->setCheckable(true);
        entry->setChecked(offered.code == current_language());
        one_of->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, code = offered.code] {
            // Choosing the language already ticked still emits triggered, so the comparison keeps
            // that from switching again for nothing.
            if (commands_.choose_language && code != current_language()) commands_.choose_language(code);
        });
    }
}

void MenuBar::build_help_menu() {
    QWidget* window = window_;
    QMenu* help = addMenu(tr("&Help"));
    help->setObjectName("menu_help");
    add_entry(help, tr("Keyboard shortcuts"), [this, window] {
        // The list is written when the entry is chosen, so it shows the keys and texts the actions
        // have at that moment.
        dialogs_.message(window, Dialogs::Kind::information, tr("Keyboard shortcuts"), shortcuts_text(shortcuts_));
    });
    QAction* about = add_entry(help, tr("About quarnelle"), [this, window] {
        dialogs_.message(window, Dialogs::Kind::information, tr("About quarnelle"), about_text());
    });
    about->setMenuRole(QAction::AboutRole);
}

// Runs each time the submenu is about to open. clear() first drops the entries of the last
// opening, which would otherwise pile up.
void MenuBar::fill_recent() {
    recent_->clear();
    const std::vector<std::string> recent =
        commands_.recent_collections ? commands_.recent_collections() : std::vector<std::string>{};
    for (const std::string& collection : recent) {
        // `collection` is captured by value, because the list it comes from is gone before an
        // entry can be chosen.
        add_entry(recent_, qs(collection), [this, collection] { commands_.open_recent(collection); });
    }
    // A greyed line stands in for an empty list, so that the submenu still has something to show.
    if (recent.empty()) recent_->addAction(tr("(none yet)"))->setEnabled(false);
}

// An empty path means there is nothing to show, and the entry turns grey. The state is renewed
// only as the file menu opens.
void MenuBar::update_show_entries() {
    show_fixed_->setEnabled(!commands_.fixed_file().empty());
    show_collection_->setEnabled(!commands_.collection().empty());
}

QString MenuBar::about_text() {
    // %1 is the program's version; %2 comes from qVersion(), the Qt running now, which may differ
    // from the one built against as the libraries can be replaced.
    QString text = tr("quarnelle %1\n\n"
                      "Removes the stem markers of a playlist's tracks from a Traktor collection, "
                      "in a copy beside it, and swaps the copy in with a backup first.\n\n"
                      "It is built with these libraries, under their licences:\n"
                      "• Qt %2 — GNU LGPL 3.0 (linked as shared libraries, which can be replaced)\n"
                      "• expat — MIT licence\n"
                      "• ICU — Unicode licence (ICU)\n"
                      "• zimg — WTFPL\n"
                      "• xxHash — BSD 2-clause licence\n"
                      "• CLI11 — BSD 3-clause licence (the companion)\n"
                      "• nlohmann/json — MIT licence\n"
                      "• the font Didact Gothic — SIL Open Font License 1.1\n")
                       .arg(QUARNELLE_VERSION, qVersion());
#ifdef Q_OS_WIN
    // The text so far ends in a line break, so this goes on as one more bullet of the same list.
    text +=
        tr("• the GCC and mingw-w64 runtimes — GPL 3 with the GCC Runtime Library Exception, and "
           "mingw-w64's own licences\n\nThe licence texts are in the folder \"licences\" beside "
           "the program.");
#endif
    return text;
}

// Writes one line for each action that has a key, such as "Ctrl+F — Find"; several keys of one
// action are joined by commas, and actions without a key are left out.
QString MenuBar::shortcuts_text(const QList<QAction*>& actions) {
    QStringList lines;
    for (const QAction* action : actions) {
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::NativeText);
        if (keys.isEmpty()) continue;
        lines << tr("%1 — %2").arg(keys.join(", "), action->text());
    }
    // The controls handle these keys themselves, with no action in the list to read them from, so
    // their lines are written out here.
    lines << tr("%1 — copy the chosen rows of a table, or the log's selected text").arg(key_text(QKeySequence::Copy));
    lines << tr("Space — tick or untick the current row of the right table (an unticked track keeps its markers)");
    lines << tr("Tab, Shift+Tab — the next and the previous control");
    return lines.join("\n");
}

}  // namespace quarnelle
