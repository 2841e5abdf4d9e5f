#include "app/preview_table.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "app/preview_model.h"
#include "ui/styles.h"

namespace quarnelle {
namespace {

// Rows of the table style are 28 pixels high.
class FixedRowHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ui::kTableRowHeight};
    }
};

}  // namespace

PreviewTable::PreviewTable(PreviewFilter* filter, QWidget* parent) : QTreeView(parent), filter_(filter) {
    setModel(filter);
    // A click on a heading sorts by that column; at first the rows stand in the playlist's order.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    header()->setSortIndicatorShown(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &PreviewTable::copy_rows);
    addAction(copy);
    setItemDelegate(new FixedRowHeight(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    // A long path is cut in its middle, where the folders repeat; its tooltip shows it whole.
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    header()->setStretchLastSection(true);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header()->setMinimumSectionSize(60);
    fit_columns();
}

void PreviewTable::copy_rows() {
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (!rows.isEmpty()) QGuiApplication::clipboard()->setText(filter_->rows_as_text(rows));
}

void PreviewTable::fit_columns() {
    const PreviewModel* model = filter_->preview_model();
    int fixed = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        switch (model->column(c)) {
            case PreviewModel::Column::clean: setColumnWidth(c, 72); break;
            case PreviewModel::Column::markers: setColumnWidth(c, 112); break;
            case PreviewModel::Column::found: setColumnWidth(c, 150); break;
            default: continue;
        }
        fixed += columnWidth(c);
    }
    const int flexible = std::max(0, viewport()->width() - fixed);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->column(c) == PreviewModel::Column::title) setColumnWidth(c, std::max(130, flexible * 35 / 100));
        if (model->column(c) == PreviewModel::Column::artist) setColumnWidth(c, std::max(110, flexible / 4));
    }
}

void PreviewTable::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier || !current.isValid()) {
        return QTreeView::keyPressEvent(event);
    }
    for (int c = 0; c < model()->columnCount(); ++c) {
        const QModelIndex cell = model()->index(current.row(), c);
        if (!(model()->flags(cell) & Qt::ItemIsUserCheckable)) continue;
        const bool checked = cell.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model()->setData(cell, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return event->accept();
    }
    QTreeView::keyPressEvent(event);
}

void PreviewTable::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    fit_columns();
}

}  // namespace quarnelle
