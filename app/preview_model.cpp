#include "app/preview_model.h"

#include <QFont>

#include "ui/fonts.h"
#include "ui/palette.h"

namespace quarnelle {

PreviewModel::PreviewModel(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings)) {}

void PreviewModel::set_rows(std::vector<PreviewRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString PreviewModel::row_tag(int row) { return row % 2 == 0 ? "even" : "odd"; }

QString PreviewModel::markers_text(const StemMarkers& markers) {
    QStringList words;
    if (markers.stems) words << "STEMS";
    if (markers.flags) words << "stem flag";
    if (markers.rating) words << "STEM rating";
    return words.join(" + ");
}

int PreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PreviewRow& r = rows_[static_cast<size_t>(index.row())];
    // The empty title of a target without an entry says why it is empty.
    const bool not_found_title = index.column() == 0 && !r.found;
    switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case 0: return not_found_title ? kNotInCollection : QString::fromStdString(r.title);
                case 1: return QString::fromStdString(r.artist);
                case 2: return QString::fromStdString(r.path);
                default: return markers_text(r.markers);
            }
        case Qt::ToolTipRole: return not_found_title ? QVariant(kNotInCollectionTip) : QVariant();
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
    if (orientation != Qt::Horizontal || section < 0 || section >= headings_.size()) return {};
    if (role == Qt::DisplayRole) return headings_[section];
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

}  // namespace quarnelle
