#pragma once
// A one-line label that never pushes its neighbours aside: where its text does not fit, it is set
// a little smaller, and where that is not enough it shows the text's beginning and "…"; its
// tooltip has the whole text.

#include <QLabel>

namespace quarnelle {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);
    // Shows `text`, cut where it must be; the tooltip has it whole.
    void set_whole_text(const QString& text);
    // The width the whole text needs.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend bool is_cut(const ElidedLabel& label);  // app/app_testing.h

    void fit();
    QString whole_;
    double base_points_ = 0;  // the style's size, before any shrinking
    bool fitting_ = false;
};

}  // namespace quarnelle
