#include "app/preview_table.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <array>

#include "ui/styles.h"

namespace quarnelle {
namespace {

using Column = PreviewModel::Column;

// The file name of a path with the mark of the folders cut before it: the least a path cell shows.
QString least_of_path(const QString& path) {
    const qsizetype separator = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return separator < 0 ? path : "…" + path.mid(separator);
}

// The room the style leaves a cell's text: the cell's width less its margins on both sides.
int text_margins(const QWidget* view) {
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
}

// Rows of the table style are 28 pixels high; the path column keeps its file names, the markers
// column draws letters.
class PreviewDelegate : public QStyledItemDelegate {
public:
    PreviewDelegate(PreviewTable* table, PreviewFilter* filter)
        : QStyledItemDelegate(table), table_(table), filter_(filter) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ui::kTableRowHeight};
    }
    // The text as the cell draws it in `option`'s rectangle.
    QString shown_text(QStyleOptionViewItem option, const QModelIndex& index) const {
        initStyleOption(&option, index);
        const int width = option.rect.width() - text_margins(table_);
        if (option.textElideMode == Qt::ElideNone) return option.text;
        return option.fontMetrics.elidedText(option.text, option.textElideMode, width);
    }
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString tip = table_->tooltip_of(index);
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
        }
        return true;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const PreviewModel* model = filter_->preview_model();
        switch (model->column(index.column())) {
            case Column::path:
                option->text =
                    fitted_path(option->text, option->fontMetrics, option->rect.width() - text_margins(table_));
                option->textElideMode = Qt::ElideNone;
                break;
            case Column::markers: {
                const QModelIndex source = filter_->mapToSource(index);
                option->text = PreviewModel::markers_letters(model->rows()[static_cast<size_t>(source.row())].markers);
                break;
            }
            default:
                break;
        }
    }

private:
    PreviewTable* table_;
    PreviewFilter* filter_;
};

}  // namespace

QString fitted_path(const QString& path, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(path) <= width) return path;
    const qsizetype separator = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    const QString name = path.mid(separator + 1);
    const int name_width = metrics.horizontalAdvance(name);
    if (separator < 0 || name_width + metrics.horizontalAdvance("…/") >= width) {
        // The file name alone, whole where it fits.
        return name_width <= width ? name : metrics.elidedText(name, Qt::ElideMiddle, width);
    }
    return metrics.elidedText(path.left(separator + 1), Qt::ElideMiddle, width - name_width) + name;
}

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
    setItemDelegate(new PreviewDelegate(this, filter));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    // A title or an artist too long for its column loses its end; its tooltip shows it whole.
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    header()->setStretchLastSection(true);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header()->setMinimumSectionSize(24);
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header(), &QWidget::customContextMenuRequested, this, &PreviewTable::show_column_menu);
    fit_columns();
}

void PreviewTable::copy_rows() {
    // Relies on SelectRows above: selectedRows() gives one index per fully selected row. With
    // nothing selected the clipboard keeps its content.
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (!rows.isEmpty()) QGuiApplication::clipboard()->setText(filter_->rows_as_text(rows));
}

QString PreviewTable::shown_text(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.rect.setWidth(columnWidth(index.column()));
    return static_cast<const PreviewDelegate*>(itemDelegate())->shown_text(option, index);
}

QString PreviewTable::tooltip_of(const QModelIndex& index) const {
    QString own = index.data(Qt::ToolTipRole).toString();
    if (!own.isEmpty()) return own;
    const QString whole = index.data(Qt::DisplayRole).toString();
    return shown_text(index) == whole ? QString() : whole;
}

namespace {

// What the columns' texts need, measured on the first rows of the model.
struct ColumnMeasure {
    const PreviewModel* model;
    int margins;
    QFontMetrics text;
    QFontMetrics heading;
    int rows;

    // A heading whole, or its short form, with the section's padding.
    static constexpr int kHeadingExtra = 8 + 2;

    template <class Shown>
    int widest(int c, Shown&& shown) const {
        int most = 0;
        for (int r = 0; r < rows; ++r) most = std::max(most, text.horizontalAdvance(shown(r, c)));
        // A pixel more than the rounded advance: the text is laid out in fractions of one.
        return most + margins + 1;
    }
    QString cell(int r, int c) const { return model->index(r, c).data().toString(); }
    int heading_width(int c) const { return heading.horizontalAdvance(model->short_heading_of(c)) + kHeadingExtra; }
    int whole_heading_width(int c) const { return heading.horizontalAdvance(model->heading(c)) + kHeadingExtra; }
};

// The narrow columns: what their cells need; their headings get the rest of their width only
// once the names have theirs.
struct Narrow {
    int column;
    int needed;
    int heading;
};

std::vector<Narrow> fit_narrow_columns(QTreeView& table, const ColumnMeasure& m) {
    const PreviewModel* model = m.model;
    std::vector<Narrow> narrow;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table.isColumnHidden(c)) continue;
        int width = 0;
        switch (model->column(c)) {
            case Column::clean:
                width = table.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &table) + 2 * m.margins;
                break;
            case Column::markers:
                width = m.widest(
                    c, [&](int r, int) { return PreviewModel::markers_letters(model->rows()[size_t(r)].markers); });
                break;
            case Column::found: {
                QFont italic = table.font();
                italic.setItalic(true);
                width = QFontMetrics(italic).horizontalAdvance(PreviewModel::tr(kNotInCollection)) + m.margins + 1;
                break;
            }
            default:
                continue;
        }
        // At least its heading's short form; the whole heading once the names have their width.
        width = std::max(width, m.heading_width(c));
        narrow.push_back({c, width, m.whole_heading_width(c)});
        table.setColumnWidth(c, width);
    }
    return narrow;
}

// Title, artist and the least of the path each get what their rows need; where the width does
// not allow that, a column that needs less than an even share keeps what it needs and the
// others share the rest evenly.
struct Wide {
    int column;
    int wanted;
    int given = 0;
};

std::vector<Wide> wanted_wide_columns(const QTreeView& table, const ColumnMeasure& m) {
    const PreviewModel* model = m.model;
    std::vector<Wide> wide;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table.isColumnHidden(c)) continue;
        const Column kind = model->column(c);
        if (kind == Column::title || kind == Column::artist) {
            wide.push_back(
                {c, std::max(m.widest(c, [&](int r, int col) { return m.cell(r, col); }), m.heading_width(c))});
        } else if (kind == Column::path) {
            wide.push_back({c, std::max(m.widest(c, [&](int r, int) { return least_of_path(model->shown_path(r)); }),
                                        m.heading_width(c))});
        }
    }
    return wide;
}

// Gives each wide column its share of `room`, the narrowest first; `room` keeps what is left.
void share_room(std::vector<Wide>& wide, int& room) {
    std::sort(wide.begin(), wide.end(), [](const Wide& a, const Wide& b) { return a.wanted < b.wanted; });
    for (size_t i = 0; i < wide.size(); ++i) {
        const int share = room / static_cast<int>(wide.size() - i);
        wide[i].given = std::max(std::min(wide[i].wanted, share), 40);
        room -= wide[i].given;
    }
}

}  // namespace

void PreviewTable::fit_columns() {
    const PreviewModel* model = filter_->preview_model();
    header()->ensurePolished();
    QFont heading_font = header()->font();
    heading_font.setBold(true);
    const ColumnMeasure measure{model, text_margins(this), QFontMetrics(font()), QFontMetrics(heading_font),
                                std::min(model->rowCount(), 2000)};
    const std::vector<Narrow> narrow = fit_narrow_columns(*this, measure);
    int fixed = 0;
    for (const Narrow& n : narrow) fixed += n.needed;
    std::vector<Wide> wide = wanted_wide_columns(*this, measure);
    int room = std::max(0, viewport()->width() - fixed);
    share_room(wide, room);
    needed_width_ = fixed + frameWidth() * 2 + verticalScrollBar()->sizeHint().width();
    for (const Wide& w : wide) needed_width_ += w.wanted;
    wanted_width_ = needed_width_;
    for (const Narrow& n : narrow) {
        const int more = std::max(0, std::min(n.heading - n.needed, room));
        wanted_width_ += std::max(0, n.heading - n.needed);
        setColumnWidth(n.column, n.needed + more);
        room -= more;
    }
    // What is left goes to the path, the last column, to show more of its folders.
    for (Wide& w : wide) {
        if (model->column(w.column) == Column::path) w.given += std::max(0, room);
        setColumnWidth(w.column, w.given);
    }

    // A heading that does not fit shows its first words, and where even those are too wide, as
    // many of their letters as fit and "…"; the tooltip has it whole. The last section stretches
    // to the table's end.
    for (int c = 0; c < model->columnCount(); ++c) {
        const int width = c == model->columnCount() - 1
                              ? std::max(columnWidth(c), viewport()->width() - header()->sectionPosition(c))
                              : columnWidth(c);
        QString shown;
        if (measure.whole_heading_width(c) > width) {
            shown = model->short_heading_of(c);
            if (measure.heading_width(c) > width) {
                shown = measure.heading.elidedText(shown, Qt::ElideRight, width - ColumnMeasure::kHeadingExtra);
                if (shown.isEmpty()) shown = "…";
            }
        }
        filter_->preview_model()->set_shown_heading(c, shown);
    }
}

QStringList PreviewTable::hidden_columns() const {
    QStringList ids;
    for (Column c : chosen_hidden_) ids << PreviewModel::column_id(c);
    return ids;
}

void PreviewTable::set_hidden_columns(const QStringList& ids) {
    chosen_hidden_.clear();
    for (const QString& id : ids) {
        if (const std::optional<Column> c = PreviewModel::column_of(id)) chosen_hidden_.insert(*c);
    }
    update_hidden();
}

void PreviewTable::set_column_needed(Column column, bool needed) {
    if (needed) {
        unneeded_.erase(column);
    } else {
        unneeded_.insert(column);
    }
    update_hidden();
}

void PreviewTable::update_hidden() {
    const PreviewModel* model = filter_->preview_model();
    for (int c = 0; c < model->columnCount(); ++c) {
        const Column column = model->column(c);
        setColumnHidden(c, chosen_hidden_.count(column) > 0 || unneeded_.count(column) > 0);
    }
    fit_columns();
}

void PreviewTable::show_column_menu(const QPoint& at) {
    QMenu* menu = column_menu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(header()->viewport()->mapToGlobal(at));
}

QMenu* PreviewTable::column_menu(QWidget* parent) {
    const PreviewModel* model = filter_->preview_model();
    auto* menu = new QMenu(parent);
    menu->setAccessibleName(tr("columns"));
    menu->setAccessibleDescription(tr("show or hide the columns of this table"));
    for (int c = 0; c < model->columnCount(); ++c) {
        const Column column = model->column(c);
        QAction* action = menu->addAction(model->heading(c));
        action->setCheckable(true);
        action->setChecked(chosen_hidden_.count(column) == 0);
        // The title stays: a row needs something to be known by.
        action->setEnabled(column != Column::title);
        connect(action, &QAction::toggled, this, [this, column](bool shown) {
            if (shown) {
                chosen_hidden_.erase(column);
            } else {
                chosen_hidden_.insert(column);
            }
            update_hidden();
            emit columns_chosen();
        });
    }
    return menu;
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

void widen_for_columns(QSplitter* splitter, const PreviewTable* table) {
    QWidget* pane = const_cast<PreviewTable*>(table);
    while (pane != nullptr && pane->parentWidget() != splitter) pane = pane->parentWidget();
    const int index = pane != nullptr ? splitter->indexOf(pane) : -1;
    QList<int> sizes = splitter->sizes();
    if (index < 0 || sizes.size() != 2) return;
    const int total = sizes[0] + sizes[1];
    // The pane's own frame and heading row around the table.
    const int wanted = table->wanted_width() + (pane->width() - table->width());
    const int others_least = std::max(splitter->widget(1 - index)->minimumWidth(), total * 3 / 10);
    int given = std::min(wanted, total - others_least);
    // The names whole come before the other pane's 30 %: with a wider font (Windows draws the
    // same one wider) they may ask for a little more, down to a quarter of the width.
    const int needed = table->needed_width() + (pane->width() - table->width());
    if (given < needed) {
        const int others_floor = std::max(splitter->widget(1 - index)->minimumWidth(), total / 4);
        given = std::max(given, std::min(needed, total - others_floor));
    }
    if (given <= sizes[index]) return;
    sizes[1 - index] = total - given;
    sizes[index] = given;
    splitter->setSizes(sizes);
}

}  // namespace quarnelle
