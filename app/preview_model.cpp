#include "app/preview_model.h"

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

int PreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PreviewModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant PreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PreviewRow& r = rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole: {
            const std::string& text = index.column() == 0 ? r.title : index.column() == 1 ? r.artist : r.path;
            return QString::fromStdString(text);
        }
        case Qt::BackgroundRole: return row_tag(index.row()) == "even" ? palette::kYellow : palette::kYellowAlt;
        case Qt::ForegroundRole: return palette::kTxtOnYellow;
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
