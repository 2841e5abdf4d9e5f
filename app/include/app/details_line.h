#pragma once
// The line under the tables that tells all of the current row: its whole path, and which stem
// markers its entry carries in words (or that it is not in the collection). Where the line is too
// narrow for the whole path, its folders give way in their middle, and the tooltip has it whole.

#include <QLabel>

class QAbstractItemView;

namespace quarnelle {

class PreviewModel;

class DetailsLine : public QLabel {
    Q_OBJECT
public:
    explicit DetailsLine(QWidget* parent = nullptr);
    // Shows the current row of `table` (a PreviewTable over a PreviewFilter) whenever it changes.
    void follow(QAbstractItemView* table);
    // Shows row `row` of `model`; nothing for a row that is not there.
    void show_row(const PreviewModel& model, int row);
    void clear_row();
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    QString path_;
    QString about_;
    QString whole_;
};

}  // namespace quarnelle
