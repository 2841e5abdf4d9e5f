#include "app/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>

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

void QtDialogs::message(QWidget* parent, Kind kind, const QString& title, const QString& text) {
    switch (kind) {
        case Kind::Warning: QMessageBox::warning(parent, title, text); break;
        case Kind::Information: QMessageBox::information(parent, title, text); break;
        case Kind::Error: QMessageBox::critical(parent, title, text); break;
    }
}

QString QtDialogs::open_file(QWidget* parent, const QString& title, const QString& start_dir,
                             const QString& filters) {
    return QFileDialog::getOpenFileName(parent, title, start_dir, filters);
}

}  // namespace quarnelle
