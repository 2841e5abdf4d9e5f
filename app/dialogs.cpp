#include "app/dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <vector>

#include "ui/styles.h"

namespace quarnelle {

void keep_dialog_history_in(const QString& folder) {
    // The dialog opens QSettings(UserScope, "QtProject") in the native format. Where that is a
    // file (Linux and the other Unix systems) it goes below `folder`; Qt cannot move the
    // registry (Windows) or the preferences (macOS) that serve as the native format elsewhere.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, folder);
        QSettings::setPath(format, QSettings::SystemScope, folder);
    }
}

QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

void QtDialogs::keep_history() {
    if (history_) return;
    history_ = std::make_unique<QTemporaryDir>();
    keep_dialog_history_in(history_->path());
}

void QtDialogs::message(QWidget* parent, Kind kind, const QString& title, const QString& text) {
    const QMessageBox::Icon icon = kind == Kind::warning       ? QMessageBox::Warning
                                   : kind == Kind::information ? QMessageBox::Information
                                                               : QMessageBox::Critical;
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    ui::style_box(&box);
    ui::fit_box_buttons(&box);
    box.exec();
}

QString QtDialogs::open_file(QWidget* parent, const QString& title, const QString& start_dir, const QString& filters) {
    keep_history();
    return QFileDialog::getOpenFileName(parent, title, start_dir, filters);
}

QString QtDialogs::save_file(QWidget* parent, const QString& title, const QString& start_path, const QString& filters) {
    keep_history();
    return QFileDialog::getSaveFileName(parent, title, start_path, filters);
}

int QtDialogs::question(QWidget* parent, const QString& title, const QString& text, const QStringList& answers,
                        int default_answer) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    ui::style_box(&box);
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < answers.size(); ++i) {
        // The last answer is the one that changes nothing, which Escape gives too.
        const auto role = i + 1 == answers.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        buttons.push_back(box.addButton(answers[i], role));
    }
    if (default_answer >= 0 && default_answer < answers.size())
        box.setDefaultButton(buttons[static_cast<size_t>(default_answer)]);
    if (!buttons.empty()) box.setEscapeButton(buttons.back());
    ui::fit_box_buttons(&box);
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    }
    return -1;
}

bool QtDialogs::show_folder(const QString& folder) { return QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }

bool Dialogs::show_file(const QString& file) { return show_folder(QFileInfo(file).absolutePath()); }

bool QtDialogs::show_file(const QString& file) {
#if defined(Q_OS_WIN)
    return QProcess::startDetached("explorer.exe", {"/select,", QDir::toNativeSeparators(file)});
#elif defined(Q_OS_MACOS)
    return QProcess::startDetached("open", {"-R", file});
#else
    // The file managers of Linux desktops take a folder; none is asked to select a file.
    return Dialogs::show_file(file);
#endif
}

}  // namespace quarnelle
