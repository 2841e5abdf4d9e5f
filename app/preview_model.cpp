#include "app/preview_model.h"

#include <QFont>
#include <QStringList>

#include "ui/fonts.h"
#include "ui/palette.h"

namespace quarnelle {

PreviewModel::PreviewModel(std::vector<std::pair<Column, QString>> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

void PreviewModel::set_rows(std::vector<PreviewRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString PreviewModel::row_tag(int row) { return row % 2 == 0 ? "even" : "odd"; }

QString PreviewModel::markers_text(const StemMarkers& markers) {
    QStringList words;
    if (markers.stems) words << "STEMS";
    if (markers.flags) words << "flag";
    if (markers.rating) words << "rating";
    return words.join(" · ");
}

QString PreviewModel::markers_tooltip(const StemMarkers& markers) {
    QStringList words;
    if (markers.stems) words << "a STEMS element";
    if (markers.flags) words << "the stem flag in INFO's FLAGS";
    if (markers.rating) words << "a STEM rating";
    return words.join(", ");
}

int PreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const PreviewRow& r = rows_[static_cast<size_t>(index.row())];
    const Column col = column(index.column());
    // The empty title of a target without an entry says why it is empty.
    const bool not_found_title = col == Column::title && !r.found;
    switch (role) {
        case Qt::DisplayRole:
            switch (col) {
                case Column::title: return not_found_title ? kNotInCollection : QString::fromStdString(r.title);
                case Column::artist: return QString::fromStdString(r.artist);
                case Column::markers: return markers_text(r.markers);
                case Column::path: return QString::fromStdString(r.path);
            }
            return {};
        case Qt::ToolTipRole:
            if (not_found_title) return kNotInCollectionTip;
            if (col == Column::markers) return markers_tooltip(r.markers);
            if (col == Column::path) return QString::fromStdString(r.path);
            return {};
        case Qt::FontRole:
            if (not_found_title) {
                QFont italic(ui::kFamily, 16);
                italic.setItalic(true);
                return italic;
            }
            return {};
        case Qt::BackgroundRole: return row_tag(index.row()) == "even" ? palette::kYellow : palette::kYellowAlt;
        case Qt::ForegroundRole: return not_found_title ? palette::kTxtMutedOnYellow : palette::kTxtOnYellow;
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default: return {};
    }
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return columns_[static_cast<size_t>(section)].second;
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

}  // namespace quarnelle
