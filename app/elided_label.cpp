#include "app/elided_label.h"

#include <QResizeEvent>

#include "app/app_testing.h"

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
    // At the style's size, also while the label is set smaller.
    QFont whole_size = font();
    if (base_points_ > 0) whole_size.setPointSizeF(base_points_);
    const QMargins m = contentsMargins();
    const int width = QFontMetrics(whole_size).horizontalAdvance(whole_) + m.left() + m.right() + 2 * margin() + 1;
    return {width, QLabel::sizeHint().height()};
}

bool is_cut(const ElidedLabel& label) { return label.text() != label.whole_; }

QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void ElidedLabel::fit() {
    if (fitting_) return;
    fitting_ = true;
    // A text longer than its room (a language that says more) is set smaller first, down to
    // seven tenths of the style's size, and cut only when that is not enough.
    if (base_points_ <= 0) {
        ensurePolished();
        base_points_ = font().pointSizeF();
    }
    const int room = contentsRect().width() - 2 * margin();
    double points = base_points_;
    QFont shrunk = font();
    const auto advance = [&](double size) {
        shrunk.setPointSizeF(size);
        return QFontMetrics(shrunk).horizontalAdvance(whole_);
    };
    while (points > base_points_ * 0.7 && advance(points) >= room) points -= 0.5;
    if (advance(points) >= room) points = base_points_;
    const QString size = points < base_points_ ? QString("font-size: %1pt;").arg(points) : QString();
    if (styleSheet() != size) setStyleSheet(size);
    setText(advance(points) < room ? whole_ : fontMetrics().elidedText(whole_, Qt::ElideRight, room));
    fitting_ = false;
}

}  // namespace quarnelle
