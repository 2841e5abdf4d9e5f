#pragma once
// The rows of one preview table: the columns it is given, of a check box that says whether a
// track is cleaned, title, artist, whether the track is in the collection, the stem markers and
// the path as the DJ's system writes it. The markers and the path show their whole text in a
// tooltip. A filter over it sorts by any column, keeps the rows that a search names and stripes
// the rows it shows "even" / "odd".

#include <QAbstractTableModel>
#include <QHash>
#include <QSortFilterProxyModel>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "collection/preview.h"
#include "collection/volumes.h"

namespace quarnelle {

class Workflow;

class PreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Column { clean, title, artist, found, markers, path };

    // The columns in order, each with the source of its heading (QT_TRANSLATE_NOOP in this class's
    // context), shown in the window's language. A `workflow` keeps which tracks the "clean" check
    // boxes leave as they are.
    explicit PreviewModel(std::vector<std::pair<Column, const char*>> columns, Workflow* workflow = nullptr,
                          QObject* parent = nullptr);

    // Replaces every row at once; `volumes` decide how paths are shown.
    void set_rows(std::vector<PreviewRow> rows, const Volumes& volumes = {});
    const std::vector<PreviewRow>& rows() const { return rows_; }
    Column column(int index) const { return columns_[static_cast<size_t>(index)].first; }
    // The path of a row as the table shows it.
    QString shown_path(int row) const;
    // "even" for rows 0, 2, 4 …, "odd" for the others.
    static QString row_tag(int row);
    // The markers of an entry, short as the column shows them ("STEMS · FLAGS · RATING"), and
    // in full words as its tooltip does.
    static QString markers_text(const StemMarkers& markers);
    static QString markers_tooltip(const StemMarkers& markers);
    // The markers as the narrow column draws them, a letter each ("S F R"), and the legend of
    // the letters that the column's heading gives as its tooltip.
    static QString markers_letters(const StemMarkers& markers);
    static QString markers_legend();
    // A column's identifier, as the settings remember the columns hidden; and back (nothing for
    // an unknown one).
    static QString column_id(Column column);
    static std::optional<Column> column_of(const QString& id);
    // The heading of a column, whole.
    QString heading(int section) const { return tr(columns_[static_cast<size_t>(section)].second); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The heading a section shows where its whole one does not fit: its short form (the words
    // before its parenthesis, "title" of "title (main if found)"), or that cut with "…" where
    // even the short form is too wide; empty for the whole heading. Its tooltip stays whole.
    void set_shown_heading(int section, const QString& shown);
    static QString short_heading(const QString& heading);
    // The short form of a column's heading: the words before its parenthesis, "✓" for the check
    // box, the letters of the markers.
    QString short_heading_of(int section) const;

signals:
    // A "clean" check box was ticked or unticked.
    void kept_changed(const QString& path, bool kept);

private:
    std::vector<std::pair<Column, const char*>> columns_;
    QHash<int, QString> shown_headings_;
    std::vector<PreviewRow> rows_;
    std::vector<QString> shown_paths_;
    Workflow* workflow_;
};

// The role that sorts: the text a column shows, the state of a check box, whether a track was
// found.
inline constexpr int kSortRole = Qt::UserRole + 1;

// Sorts and searches a preview table: a row stays when its title, artist or path holds the
// search text, ignoring letter case.
class PreviewFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PreviewFilter(PreviewModel* source, QObject* parent = nullptr);
    void set_search(const QString& text);
    PreviewModel* preview_model() const { return model_; }
    // The rows shown, in their order, as tab-separated text: the headings, then one line a row
    // (the check box column left out).
    QString rows_as_text(const QModelIndexList& rows) const;

    QVariant data(const QModelIndex& index, int role) const override;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    PreviewModel* model_;
    QString search_;
};

// The text and the tooltip of the cell that marks a target that is not in the collection.
inline const char* const kNotInCollection = QT_TRANSLATE_NOOP("quarnelle::PreviewModel", "not in collection");
inline const char* const kNotInCollectionTip = QT_TRANSLATE_NOOP(
    "quarnelle::PreviewModel",
    "No entry of the main collection has this track's path: its title and artist come from the playlist file, "
    "and remove & save changes nothing for it. Was the playlist exported from this collection?");

}  // namespace quarnelle
