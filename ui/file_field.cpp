/*
 * Splits drags on whether their mime data holds URLs: those are accepted and handed on through
 * files_dropped, the field's text untouched, and the rest go to QLineEdit.
 */
#include "ui/file_field.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace quarnelle::ui {

FileField::FileField(QWidget* parent) : QLineEdit(parent) { setAcceptDrops(true); }

void FileField::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void FileField::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void FileField::dropEvent(QDropEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        // hasUrls() is true for web links too, so receivers must check for local files.
        emit files_dropped(event->mimeData()->urls());
        return;
    }
    QLineEdit::dropEvent(event);
}

}  // namespace quarnelle::ui
