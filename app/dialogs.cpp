#include "app/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>

namespace quarnelle {

void keep_dialog_history_in(const QString& folder) {
    // The dialog opens QSettings in the default format, which is then a file below `folder`
    // on every system (instead of the registry or a property list).
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, folder);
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
