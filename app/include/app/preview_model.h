#pragma once
// The rows of one preview table: title, artist and path (and the stem markers when the table
// has a fourth heading), striped "even" / "odd". A target that matches no collection entry says
// so in its empty title cell.

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "collection/preview.h"

namespace quarnelle {

class PreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // One column per heading: title, artist, path and, with four headings, the markers.
    PreviewModel(QStringList headings, QObject* parent = nullptr);

    // Replaces every row at once.
    void set_rows(std::vector<PreviewRow> rows);
    const std::vector<PreviewRow>& rows() const { return rows_; }
    // "even" for rows 0, 2, 4 …, "odd" for the others.
    static QString row_tag(int row);
    // The markers of an entry as the table names them: "STEMS + stem flag + STEM rating".
    static QString markers_text(const StemMarkers& markers);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headings_;
    std::vector<PreviewRow> rows_;
};

// The text and the tooltip of the title cell of a target that is not in the collection.
inline const QString kNotInCollection = "not in collection";
inline const QString kNotInCollectionTip =
    "No entry of the main collection has this track's path: it shows no title or artist, and "
    "remove & save changes nothing for it. Was the playlist exported from this collection?";

}  // namespace quarnelle
