#pragma once
// The rows of one preview table, striped "even" / "odd": the columns it is given, of title,
// artist, the stem markers and the path. A target that matches no collection entry says so in its
// empty title cell; the markers and the path show their whole text in a tooltip.

#include <QAbstractTableModel>
#include <QString>
#include <utility>
#include <vector>

#include "collection/preview.h"

namespace quarnelle {

class PreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Column { title, artist, markers, path };

    // The columns in order, each with its heading.
    explicit PreviewModel(std::vector<std::pair<Column, QString>> columns, QObject* parent = nullptr);

    // Replaces every row at once.
    void set_rows(std::vector<PreviewRow> rows);
    const std::vector<PreviewRow>& rows() const { return rows_; }
    Column column(int index) const { return columns_[static_cast<size_t>(index)].first; }
    // "even" for rows 0, 2, 4 …, "odd" for the others.
    static QString row_tag(int row);
    // The markers of an entry, short as the column shows them ("STEMS · flag · rating"), and in
    // full words as its tooltip does.
    static QString markers_text(const StemMarkers& markers);
    static QString markers_tooltip(const StemMarkers& markers);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::pair<Column, QString>> columns_;
    std::vector<PreviewRow> rows_;
};

// The text and the tooltip of the title cell of a target that is not in the collection.
inline const QString kNotInCollection = "not in collection";
inline const QString kNotInCollectionTip =
    "No entry of the main collection has this track's path: it shows no title or artist, and "
    "remove & save changes nothing for it. Was the playlist exported from this collection?";

}  // namespace quarnelle
