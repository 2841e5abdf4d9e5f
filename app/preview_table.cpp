#include "app/preview_table.h"

#include <algorithm>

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

// A path cut to fit: its folders give way first, in their middle, so that the drive and the file
// name stay readable ("D:\\Tr…\\Lost Mix.stem.mp4"); a file name too long even alone is cut in its
// middle.
QString fitted_path(const QString& path, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(path) <= width) return path;
    const qsizetype separator = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    const QString name = path.mid(separator + 1);
    const int name_width = metrics.horizontalAdvance(name);
    if (separator < 0 || name_width + metrics.horizontalAdvance("…/") >= width) {
        return metrics.elidedText(name, Qt::ElideMiddle, width);
    }
    return metrics.elidedText(path.left(separator + 1), Qt::ElideMiddle, width - name_width) + name;
}

// Rows of the table style are 28 pixels high; the path column keeps its file names.
class PreviewDelegate : public QStyledItemDelegate {
public:
    PreviewDelegate(const PreviewModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ui::kTableRowHeight};
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (model_->column(index.column()) != PreviewModel::Column::path) return;
        // The cell's own margins, as the style leaves them around the text.
        const int width = option->rect.width() - 12;
        option->text = fitted_path(option->text, option->fontMetrics, width);
        option->textElideMode = Qt::ElideNone;
    }

private:
    const PreviewModel* model_;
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
    setItemDelegate(new PreviewDelegate(filter->preview_model(), this));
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
    using Column = PreviewModel::Column;
    // What the rows hold, measured on the first rows: a column never gets much more than that.
    const QFontMetrics text(font());
    auto content_width = [&](int c) {
        int widest = 0;
        const int rows = std::min(model->rowCount(), 200);
        for (int r = 0; r < rows; ++r) {
            widest = std::max(widest, text.horizontalAdvance(model->index(r, c).data().toString()));
        }
        return widest + 16;
    };
    int fixed = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        switch (model->column(c)) {
            case Column::clean: setColumnWidth(c, 72); break;
            case Column::markers: setColumnWidth(c, std::clamp(content_width(c), 112, 260)); break;
            case Column::found: setColumnWidth(c, 150); break;
            default: continue;
        }
        fixed += columnWidth(c);
    }
    // The title and the file name first, each up to what its rows need, then the artist; the
    // path takes what is left.
    auto file_name_width = [&](int c) {
        int widest = 0;
        const int rows = std::min(model->rowCount(), 200);
        for (int r = 0; r < rows; ++r) {
            const QString path = model->index(r, c).data().toString();
            const qsizetype separator = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
            widest = std::max(widest, text.horizontalAdvance("…\\" + path.mid(separator + 1)));
        }
        return widest + 16;
    };
    const int flexible = std::max(0, viewport()->width() - fixed);
    int title = -1;
    int artist = -1;
    int path_wanted = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->column(c) == Column::title) title = c;
        if (model->column(c) == Column::artist) artist = c;
        if (model->column(c) == Column::path) path_wanted = std::min(file_name_width(c), flexible * 45 / 100);
    }
    int used = 0;
    if (title >= 0) {
        setColumnWidth(title, std::max(120, std::min(content_width(title), flexible * 35 / 100)));
        used += columnWidth(title);
    }
    if (artist >= 0) {
        const int room = flexible - used - path_wanted;
        setColumnWidth(artist, std::max(90, std::min(content_width(artist), room)));
    }
    // A heading that does not fit shows its first words; the tooltip has it whole.
    header()->ensurePolished();
    const QFontMetrics heading(header()->font());
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString whole = model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
        const bool fits = heading.horizontalAdvance(whole) + 16 <= columnWidth(c) || c == model->columnCount() - 1;
        filter_->preview_model()->set_short_heading(c, !fits);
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
