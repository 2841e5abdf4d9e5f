#include "app/elided_label.h"

#include <QResizeEvent>

namespace quarnelle {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    set_whole_text(text);
}

void ElidedLabel::set_whole_text(const QString& text) {
    whole_ = text;
    setToolTip(text);
    fit();
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(whole_) + m.left() + m.right() + 2 * margin() + 1;
    return {width, QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void ElidedLabel::fit() {
    const int room = contentsRect().width() - 2 * margin();
    const bool fits = fontMetrics().horizontalAdvance(whole_) < room;
    setText(fits ? whole_ : fontMetrics().elidedText(whole_, Qt::ElideRight, room));
}

}  // namespace quarnelle
