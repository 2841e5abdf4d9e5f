/*
 * Shows one table row as a single line: its path, a separator, then words on its stem markers. A
 * change of the followed table's current row reaches show_row, which keeps the parts and calls fit
 * to write what the width allows. A resize calls fit again on the kept parts, without asking the
 * model.
 */
#include "app/details_line.h"

#include <QAbstractItemView>
#include <QResizeEvent>

#include "app/language.h"
#include "app/preview_model.h"
#include "app/preview_table.h"
#include "ui/palette.h"

namespace quarnelle {
namespace {

const QString kSeparator = "   •   ";

}  // namespace

DetailsLine::DetailsLine(QWidget* parent) : QLabel(parent) {
    setObjectName("details");
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setStyleSheet(QString("QLabel { color: %1; font: 14pt \"Didact Gothic\"; }").arg(palette::kTxtOnDark.name()));
    follow_language(this, [this] {
        setAccessibleName(tr("current track"));
        setAccessibleDescription(
            tr("the whole path of the current row of a table and the stem markers its entry carries"));
    });
}

// Call this once the table has its model: the connection is to the selection model of that moment.
void DetailsLine::follow(QAbstractItemView* table) {
    auto* filter = qobject_cast<PreviewFilter*>(table->model());
    if (filter == nullptr) return;
    connect(table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, filter](const QModelIndex& current) {
                show_row(*filter->preview_model(), filter->mapToSource(current).row());
            });
}

void DetailsLine::show_row(const PreviewModel& model, int row) {
    // When no row is current, the mapped index is invalid and its row is -1, which empties the
    // line.
    if (row < 0 || row >= model.rowCount()) return clear_row();
    const PreviewRow& r = model.rows()[static_cast<size_t>(row)];
    path_ = model.shown_path(row);
    if (!r.found) {
        about_ = PreviewModel::tr(kNotInCollection);
    } else if (r.markers.stems || r.markers.flags || r.markers.rating) {
        about_ = tr("stem markers: %1").arg(PreviewModel::markers_tooltip(r.markers));
    } else {
        about_ = tr("no stem markers");
    }
    whole_ = path_ + kSeparator + about_;
    setToolTip(whole_);
    fit();
}

void DetailsLine::clear_row() {
    path_.clear();
    about_.clear();
    whole_.clear();
    setToolTip({});
    setText({});
}

// Zero width lets a layout narrow the label below its text, which fit then shortens.
QSize DetailsLine::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void DetailsLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void DetailsLine::fit() {
    if (whole_.isEmpty()) return;
    const QFontMetrics metrics = fontMetrics();
    // With contents 400 pixels wide, no margin and a 150 pixel tail, room is 399 and the path gets
    // 249; a tail wider than room leaves it 0.
    const int room = contentsRect().width() - 2 * margin() - 1;
    const QString tail = kSeparator + about_;
    // The markers stay whole; the path gives way in its folders.
    setText(fitted_path(path_, metrics, std::max(0, room - metrics.horizontalAdvance(tail))) + tail);
}

}  // namespace quarnelle
