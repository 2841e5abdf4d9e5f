/*
 * Feeds a table of tracks to a Qt view and lets it be sorted, searched and copied as text.
 * set_rows takes the rows and works out a display form of each path; a view then asks for cells by
 * role through PreviewFilter, which maps its sorted and searched rows back to the model's. Whether
 * a track is kept is not stored in the rows: a tick goes through setData to the Workflow, and
 * data() asks the Workflow again for each cell. The table measures its columns and hands back the
 * headings that fit through set_shown_heading.
 */
#include "app/preview_model.h"

#include <QFont>
#include <QStringList>

#include "app/workflow.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "utf8.h"

namespace quarnelle {
namespace {}  // namespace

// The order of the pairs is the order of the columns. The workflow may be null: every row then
// counts as not kept, and the tick boxes cannot be changed.
PreviewModel::PreviewModel(std::vector<std::pair<Column, const char*>> columns, Workflow* workflow, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), workflow_(workflow) {}

void PreviewModel::set_rows(std::vector<PreviewRow> rows, const Volumes& volumes) {
    beginResetModel();
    rows_ = std::move(rows);
    // shown_paths_ runs parallel to rows_, one entry per row at the same position. Both change
    // between beginResetModel and endResetModel, so no view reads one without the other.
    shown_paths_.clear();
    shown_paths_.reserve(rows_.size());
    for (const PreviewRow& r : rows_) shown_paths_.push_back(qs(volumes.display(r.path)));
    endResetModel();
}

// Takes a row of this model, not of the filter, and does not check it: it must lie in 0 to
// rowCount() - 1.
QString PreviewModel::shown_path(int row) const { return shown_paths_[static_cast<size_t>(row)]; }

QString PreviewModel::row_tag(int row) { return row % 2 == 0 ? "even" : "odd"; }

QString PreviewModel::markers_text(const StemMarkers& markers) {
    // The names the collection gives them, as the companion prints them.
    QStringList words;
    // A string_view need not end in a zero byte, so the length is passed along.
    for (std::string_view word : marker_words(markers))
        words << QString::fromUtf8(word.data(), static_cast<int>(word.size()));
    return words.join(" · ");
}

QString PreviewModel::markers_tooltip(const StemMarkers& markers) {
    QStringList words;
    if (markers.stems) words << tr("a STEMS element");
    if (markers.flags) words << tr("the stem flag in INFO's FLAGS");
    if (markers.rating) words << tr("a STEM rating");
    return words.join(tr(", "));
}

// Letters come in the order of the short heading "S F R"; an entry with a STEMS element and a
// rating but no flag gives "S R". The table draws these and measures the column by them, while
// DisplayRole keeps the whole words.
QString PreviewModel::markers_letters(const StemMarkers& markers) {
    QStringList letters;
    if (markers.stems) letters << "S";
    if (markers.flags) letters << "F";
    if (markers.rating) letters << "R";
    return letters.join(' ');
}

QString PreviewModel::markers_legend() {
    return tr(
        "the stem markers of the track's entry: S a STEMS element, F the stem flag in INFO's FLAGS, R a STEM "
        "rating");
}

// These ids name the columns in the table's list of hidden ones. They are not translated, and the
// id of Column::found is "collection".
QString PreviewModel::column_id(Column column) {
    switch (column) {
        case Column::clean:
            return "clean";
        case Column::title:
            return "title";
        case Column::artist:
            return "artist";
        case Column::found:
            return "collection";
        case Column::markers:
            return "markers";
        case Column::path:
            return "path";
    }
    return {};
}

// Inverts column_id by trying each column, so a new column has to be added to this list as well.
// An unknown id gives nullopt, which set_hidden_columns skips.
std::optional<PreviewModel::Column> PreviewModel::column_of(const QString& id) {
    for (Column c : {Column::clean, Column::title, Column::artist, Column::found, Column::markers, Column::path}) {
        if (column_id(c) == id) return c;
    }
    return std::nullopt;
}

int PreviewModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const PreviewRow& r = rows_[static_cast<size_t>(index.row())];
    const Column col = column(index.column());
    const bool mark = col == Column::found && !r.found;
    const bool kept = workflow_ != nullptr && workflow_->is_kept(r.path);
    switch (role) {
        case Qt::DisplayRole:
            switch (col) {
                case Column::clean:
                    return {};
                case Column::title:
                    return qs(r.shown_title());
                case Column::artist:
                    return qs(r.shown_artist());
                case Column::found:
                    return mark ? tr(kNotInCollection) : QString();
                case Column::markers:
                    return markers_text(r.markers);
                case Column::path:
                    return shown_path(index.row());
            }
            return {};
        // Ticks and the found mark sort as numbers: ascending, cleaned tracks (0) come before kept
        // ones (1), and missing tracks before found ones. The other columns sort by their display
        // text in lower case.
        case kSortRole:
            switch (col) {
                case Column::clean:
                    return kept ? 1 : 0;
                case Column::found:
                    return r.found ? 1 : 0;
                default:
                    return data(index, Qt::DisplayRole).toString().toLower();
            }
        case Qt::CheckStateRole:
            // The tick means "clean", the opposite of kept.
            if (col == Column::clean) return kept ? Qt::Unchecked : Qt::Checked;
            return {};
        case Qt::ToolTipRole:
            if (mark) return tr(kNotInCollectionTip);
            if (col == Column::clean) {
                return kept ? tr("kept: remove & save leaves this track's stem markers as they are")
                            : tr("cleaned: remove & save removes this track's stem markers; untick to keep them");
            }
            if (col == Column::markers) return markers_tooltip(r.markers);
            if (col == Column::path) return shown_path(index.row());
            return {};
        case Qt::FontRole:
            if (mark) {
                QFont italic(ui::kFamily, 16);
                italic.setItalic(true);
                return italic;
            }
            return {};
        case Qt::BackgroundRole:
            return row_tag(index.row()) == "even" ? palette::kYellow : palette::kYellowAlt;
        // A kept row is muted, except for its tick cell and the mark.
        case Qt::ForegroundRole:
            // The mark of a missing track in italics in the full text colour, to be read on yellow.
            return kept && col != Column::clean && !mark ? palette::kTxtMutedOnYellow : palette::kTxtOnYellow;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

bool PreviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole || column(index.column()) != Column::clean || !workflow_) {
        return false;
    }
    const std::string& path = rows_[static_cast<size_t>(index.row())].path;
    // Anything but Checked keeps the track: unticking the box calls set_kept(path, true).
    const bool kept = value.value<Qt::CheckState>() != Qt::Checked;
    workflow_->set_kept(path, kept);
    // The whole row is announced, since keeping a track also changes the text colour of its other
    // cells.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    emit kept_changed(qs(path), kept);
    return true;
}

Qt::ItemFlags PreviewModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // The table's space key looks for this flag to find the cell it toggles.
    if (index.isValid() && column(index.column()) == Column::clean && workflow_ != nullptr)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const QString heading = this->heading(section);
    if (role == Qt::ToolTipRole)
        return column(section) == Column::markers ? tr("%1: %2").arg(heading, markers_legend()) : heading;
    if (role == Qt::DisplayRole) return shown_headings_.value(section, heading);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

// Cuts at the first " (": "Name (detail)" becomes "Name".
QString PreviewModel::short_heading(const QString& heading) {
    // The same in every language that writes a parenthesis so; another keeps its heading whole.
    const qsizetype open = heading.indexOf(" (");
    return open < 0 ? heading : heading.left(open);
}

QString PreviewModel::short_heading_of(int section) const {
    switch (column(section)) {
        case Column::clean:
            return "✓";
        // The letters the column shows; the tooltip tells what they stand for.
        case Column::markers:
            return "S F R";
        default:
            return short_heading(heading(section));
    }
}

void PreviewModel::set_shown_heading(int section, const QString& shown) {
    // A section without an entry reads as empty, so clearing it twice does nothing. The table
    // calls this for every column at each resize, and unchanged headings send no signal.
    if (shown_headings_.value(section) == shown) return;
    if (shown.isEmpty()) {
        // Without an entry, headerData falls back to the whole heading.
        shown_headings_.remove(section);
    } else {
        shown_headings_.insert(section, shown);
    }
    emit headerDataChanged(Qt::Horizontal, section, section);
}

// ---- Sorting and searching ---------------------------------------------------------------------

PreviewFilter::PreviewFilter(PreviewModel* source, QObject* parent) : QSortFilterProxyModel(parent), model_(source) {
    setSourceModel(source);
    // Sorting reads kSortRole instead of the displayed text, as the tick column displays none.
    setSortRole(kSortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
}

void PreviewFilter::set_search(const QString& text) {
    // Spaces around the search do not count, and a search of spaces alone shows every row.
    const QString trimmed = text.trimmed();
    if (trimmed == search_) return;
    search_ = trimmed;
    invalidateFilter();
}

bool PreviewFilter::filterAcceptsRow(int source_row, const QModelIndex&) const {
    if (search_.isEmpty()) return true;
    const PreviewRow& r = model_->rows()[static_cast<size_t>(source_row)];
    // A row stays if any one of the three holds the search as a substring, whatever its case; the
    // path is searched as displayed.
    for (const QString& text : {qs(r.shown_title()), qs(r.shown_artist()), model_->shown_path(source_row)}) {
        if (text.contains(search_, Qt::CaseInsensitive)) return true;
    }
    return false;
}

QVariant PreviewFilter::data(const QModelIndex& index, int role) const {
    // The stripes follow the rows as they are shown, sorted and searched.
    if (role == Qt::BackgroundRole && index.isValid()) {
        // The index is the filter's own: source row 5 shown at the top is row 0 here and gets the
        // "even" colour, where the model would give it "odd".
        return PreviewModel::row_tag(index.row()) == "even" ? palette::kYellow : palette::kYellowAlt;
    }
    return QSortFilterProxyModel::data(index, role);
}

// Expects one index of this filter per row, as selectedRows gives them. Columns hidden in the view
// are copied too; only the tick column is left out.
QString PreviewFilter::rows_as_text(const QModelIndexList& rows) const {
    std::vector<int> columns;
    for (int c = 0; c < columnCount(); ++c) {
        if (model_->column(c) != PreviewModel::Column::clean) columns.push_back(c);
    }
    QStringList lines;
    QStringList headings;
    for (int c : columns) headings << headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    lines << headings.join('\t');
    QModelIndexList sorted = rows;
    // A selection comes in no promised order, so the lines are put in the order shown on screen.
    std::sort(sorted.begin(), sorted.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& row : sorted) {
        QStringList cells;
        // A tab inside a cell would start a new column when pasted, so it becomes a space.
        for (int c : columns) cells << data(index(row.row(), c), Qt::DisplayRole).toString().replace('\t', ' ');
        lines << cells.join('\t');
    }
    return lines.join('\n') + '\n';
}

}  // namespace quarnelle
