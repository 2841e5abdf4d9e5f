#pragma once
// A path field that takes files dropped on it: they are offered to the window, which decides
// where they go; dragged text is left to the field as in any line edit.

#include <QLineEdit>
#include <QList>
#include <QUrl>

namespace quarnelle::ui {

class FileField : public QLineEdit {
    Q_OBJECT
public:
    explicit FileField(QWidget* parent = nullptr);

signals:
    void files_dropped(const QList<QUrl>& urls);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace quarnelle::ui
