#include "app/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace quarnelle {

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
