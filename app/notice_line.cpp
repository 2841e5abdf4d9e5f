#include "app/notice_line.h"

#include "ui/palette.h"

namespace quarnelle {

NoticeLine::NoticeLine(QWidget* parent) : QLabel(parent) {
    setObjectName("notice");
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setStyleSheet(QString("QLabel#notice { background: %1; color: %2; font: 14pt \"Didact "
                          "Gothic\"; padding: 2px 6px; }")
                      .arg(palette::kYellow.name(), palette::kWarningOnYellow.name()));
    setVisible(false);
}

void NoticeLine::show_notice(const QString& text) {
    // A path may break after each of its separators, so that a long one wraps instead of pushing
    // the window wider or showing only a part.
    QString shown = text;
    shown.replace('/', QString("/") + QChar(0x200B)).replace('\\', QString("\\") + QChar(0x200B));
    setText(shown);
    setToolTip(text);
    setVisible(!text.isEmpty());
    keep_height();
}

void NoticeLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    keep_height();
}

void NoticeLine::keep_height() {
    const int needed = text().isEmpty() ? 0 : heightForWidth(width());
    if (needed != minimumHeight()) setMinimumHeight(needed);
}

}  // namespace quarnelle
