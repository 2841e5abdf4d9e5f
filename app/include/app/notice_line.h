#pragma once
// The line above the log that keeps the cause of the last refusal or warning in view until the
// DJ acts again: the log scrolls on, this line stays. Its whole text is its tooltip, and it wraps
// rather than cut a path.

#include <QLabel>

namespace quarnelle {

class NoticeLine : public QLabel {
    Q_OBJECT
public:
    explicit NoticeLine(QWidget* parent = nullptr);
    // Shows `text` (lines joined by line breaks); an empty text hides the line.
    void show_notice(const QString& text);
    void clear_notice() { show_notice({}); }

protected:
    // Keeps the height its wrapped lines need at the width it has, so that a pane that holds it
    // makes room for every line.
    void resizeEvent(QResizeEvent* event) override;

private:
    void keep_height();
};

}  // namespace quarnelle
