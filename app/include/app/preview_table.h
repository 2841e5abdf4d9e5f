#pragma once
// One preview table: rows of 28 pixels, sorted by a click on a heading (at first in the
// playlist's order), a long path cut in its middle, Ctrl+C to copy the chosen rows as
// tab-separated text, and columns that share out the table's width as it changes.

#include <QTreeView>

namespace quarnelle {

class PreviewFilter;

class PreviewTable : public QTreeView {
    Q_OBJECT
public:
    PreviewTable(PreviewFilter* filter, QWidget* parent = nullptr);
    // Copies the chosen rows to the clipboard; nothing when none is chosen.
    void copy_rows();
    // Gives each column its share of the width: the check box, the markers and the mark of a
    // missing track their fixed widths, title and artist a share of the rest, the path what is left.
    void fit_columns();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Space ticks or unticks the current row, whichever of its cells is current and however it
    // became current (a click, the arrow keys, Tab).
    void keyPressEvent(QKeyEvent* event) override;

private:
    PreviewFilter* filter_;
};

}  // namespace quarnelle
