#pragma once
// The window's menu bar: File, Edit, Actions, Language and Help, in the platform's convention (on
// macOS the system's menu bar, About and Quit in the application menu). Its entries are the
// window's own commands, so that each runs by one shortcut, shown beside it in the menu. It is
// made again in the new language when the window's language changes.

#include <QList>
#include <QMenuBar>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QAction;

namespace quarnelle {

class Dialogs;

class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    // What the menus run: the window's commands and what they need to know of it.
    struct Commands {
        QAction* open_collection = nullptr;
        QAction* open_playlist = nullptr;
        QAction* preview = nullptr;
        QAction* remove_and_save = nullptr;
        QAction* swap_in = nullptr;
        QAction* undo_swap = nullptr;
        QAction* backups = nullptr;
        QAction* find = nullptr;
        // The collections of the last previews, newest first, and what choosing one does.
        std::function<std::vector<std::string>()> recent_collections;
        std::function<void(const std::string&)> open_recent;
        // The fixed file of the last save and the collection of the field ("" for none).
        std::function<std::string()> fixed_file;
        std::function<std::string()> collection;
        // Shows a file in the file manager.
        std::function<void(const std::string&)> show_file;
        // What Edit's copy, select all and "save the log…" do for the control that has the focus.
        std::function<void()> copy;
        std::function<void()> select_all;
        std::function<void()> save_log;
        std::function<void()> quit;
        // The language chosen in the Language menu ("de"); its entries are named in their own.
        std::function<void(const QString&)> choose_language;
    };
    // The menus of `window`, whose boxes go through `dialogs`; `shortcuts`: the commands listed by
    // "keyboard shortcuts".
    MenuBar(QWidget* window, Commands commands, Dialogs& dialogs, QList<QAction*> shortcuts);

    // The texts of the Help menu's boxes.
    static QString about_text();
    static QString shortcuts_text(const QList<QAction*>& actions);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Fills the bar with its menus in the window's language, the menus of before gone.
    void build();
    void build_file_menu();
    void build_edit_menu();
    void build_actions_menu();
    void build_language_menu();
    void build_help_menu();
    void fill_recent();
    void update_show_entries();

    Commands commands_;
    Dialogs& dialogs_;
    QList<QAction*> shortcuts_;
    QMenu* recent_ = nullptr;
    QAction* show_fixed_ = nullptr;
    QAction* show_collection_ = nullptr;
    QAction* quit_ = nullptr;
    QWidget* window_;
};

}  // namespace quarnelle
