#pragma once
// One preview table: rows of 28 pixels, sorted by a click on a heading (at first in the
// playlist's order), Ctrl+C to copy the chosen rows as tab-separated text, and columns that share
// out the table's width as it changes. The names a DJ reads (title, artist, the file name) get the
// width; the check box, the markers (as letters) and the mark of a missing track take what they
// need. A long path gives way in its folders, never in its file name; a cell cut short shows its
// whole text as its tooltip. The header's context menu chooses the columns shown.

#include <QStringList>
#include <QTreeView>
#include <set>

class QMenu;
class QSplitter;

#include "app/preview_model.h"

namespace quarnelle {

class PreviewTable : public QTreeView {
    Q_OBJECT
public:
    PreviewTable(PreviewFilter* filter, QWidget* parent = nullptr);
    // Copies the chosen rows to the clipboard; nothing when none is chosen.
    void copy_rows();
    // Gives each column its share of the width: the narrow columns what they need, then title,
    // artist and the file name of the path each what its rows need as far as the width allows,
    // shared evenly where it does not; the path has what is left.
    void fit_columns();

    // The width the table wants for every name of its rows to show whole, frame and scroll bar
    // included, as the last fit_columns() measured it.
    int wanted_width() const { return wanted_width_; }
    // The least of it: every name whole, the headings of the narrow columns in their short form.
    int needed_width() const { return needed_width_; }

    // The text a cell draws at its column's width.
    QString shown_text(const QModelIndex& index) const;
    // The tooltip of a cell: the model's, else the whole text of a cell drawn cut short.
    QString tooltip_of(const QModelIndex& index) const;

    // The columns the DJ chose to hide, by their identifiers (PreviewModel::column_id).
    QStringList hidden_columns() const;
    void set_hidden_columns(const QStringList& ids);
    // Whether a column has anything to show at all (the mark of a missing track, when none is
    // missing, has not); a column without is hidden whatever the DJ chose.
    void set_column_needed(PreviewModel::Column column, bool needed);

    // The header's context menu: a checkable entry per column; the title cannot be hidden.
    QMenu* column_menu(QWidget* parent);

signals:
    // The DJ showed or hid a column in the header's context menu.
    void columns_chosen();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Space ticks or unticks the current row, whichever of its cells is current and however it
    // became current (a click, the arrow keys, Tab).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void show_column_menu(const QPoint& at);
    void update_hidden();

    PreviewFilter* filter_;
    std::set<PreviewModel::Column> chosen_hidden_;
    std::set<PreviewModel::Column> unneeded_;
    int wanted_width_ = 0;
    int needed_width_ = 0;
};

// A path cut to `width` as a table draws it: its folders give way first, in their middle, so
// that the drive and the file name stay readable; a file name too long even alone is cut in its
// middle.
QString fitted_path(const QString& path, const QFontMetrics& metrics, int width);

// Moves the sash of the two panes of `splitter` so that the pane that holds `table` has the width
// the table wants, as far as the other pane keeps 30 % of the width, and at least the width its
// names need whole, as far as the other pane keeps a quarter; a pane wider already stays.
void widen_for_columns(QSplitter* splitter, const PreviewTable* table);

}  // namespace quarnelle
