#pragma once
// The rows of one preview table: title, artist and path, striped "even" / "odd".

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "collection/preview.h"

namespace quarnelle {

class PreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    PreviewModel(QStringList headings, QObject* parent = nullptr);

    // Replaces every row at once.
    void set_rows(std::vector<PreviewRow> rows);
    const std::vector<PreviewRow>& rows() const { return rows_; }
    // "even" for rows 0, 2, 4 …, "odd" for the others.
    static QString row_tag(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headings_;
    std::vector<PreviewRow> rows_;
};

}  // namespace quarnelle
