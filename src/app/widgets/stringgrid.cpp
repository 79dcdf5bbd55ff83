// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/stringgrid.h"

#include "app/widgets/errors.h"
#include "app/widgets/look.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>

namespace app {

namespace {

// Every way the current cell can move (a click, a drag, the arrow keys, the
// program) passes through the selection model; refused cells stop here.
class CellRefusal : public QItemSelectionModel {
public:
    // The grid is also the parent, so it frees this model along with itself.
    explicit CellRefusal(StringGrid* grid) : QItemSelectionModel(grid->model(), grid), grid_(grid) {}

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override {
        // Returning before the base call leaves both the current cell and the selection as they
        // were. An invalid index, which means no current cell, is let through without asking.
        if (index.isValid() && !grid_->CanSelect(index.column(), index.row())) return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

private:
    StringGrid* grid_;
};

// The hidden headers still decide where rows and columns lie. A minimum of 0 permits cells
// narrower than the style would allow, and Fixed keeps the pitch equal to what paintEvent assumes.
void FixSections(QHeaderView* header, int pitch) {
    header->setMinimumSectionSize(0);
    header->setDefaultSectionSize(pitch);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->hide();
}

QTableWidgetItem* MakeItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Leaves out the editable flag, so the item itself refuses editing too.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

StringGrid::StringGrid(QWidget* parent, const char* name, QRect geometry, const GridStyle& style)
    : QTableWidget(parent), style_(style) {
    // Settled first, because the backgrounds below and every later paint use this colour.
    if (!style_.color.isValid()) style_.color = clBtnFace();
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    // No scrolling while the mouse is held near an edge; the current cell is
    // kept in view by currentChanged.
    setAutoScroll(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(style_.verticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    FixSections(horizontalHeader(), style_.columnWidth + style_.lineWidth);
    FixSections(verticalHeader(), style_.rowHeight + style_.lineWidth);
    SetBackground(this, style_.color);
    SetBackground(viewport(), style_.color);

    // Qt does not delete a selection model that is replaced, so the old one is kept here and freed
    // once the new one is in place.
    QItemSelectionModel* original = selectionModel();
    setSelectionModel(new CellRefusal(this));
    delete original;

    // With no rows yet there are no cells to fill, so the base call is enough; SetRowCount then
    // makes an item for each column.
    setColumnCount(style_.columns);
    SetRowCount(style_.rows);
    // Starts on the first row below the header. No handler is set yet, so only the header test can
    // refuse. NoUpdate makes the cell current without selecting it.
    selectionModel()->setCurrentIndex(model()->index(style_.fixedRows, 0), QItemSelectionModel::NoUpdate);
}

void StringGrid::SetRowColor(int row, const QColor& color) {
    // Rows skipped by the growth get invalid colours, which DrawCell takes as no colour of their
    // own: setting row 4 first makes 5 entries, 4 of them invalid.
    if (static_cast<int>(rowColors_.size()) <= row) rowColors_.resize(static_cast<std::size_t>(row) + 1);
    rowColors_[static_cast<std::size_t>(row)] = color;
    viewport()->update();
}

// Grows the store as far as the cell asked for, so rows may differ in length. The reference holds
// only until the store next grows.
QString& StringGrid::Stored(int column, int row) {
    if (static_cast<int>(texts_.size()) <= row) texts_.resize(static_cast<std::size_t>(row) + 1);
    QStringList& cells = texts_[static_cast<std::size_t>(row)];
    while (cells.size() <= column) cells.append(QString());
    return cells[column];
}

QString StringGrid::Cell(int column, int row) const {
    if (row < 0 || column < 0 || row >= static_cast<int>(texts_.size())) return {};
    // value() gives an empty string for a column past the end of a short row.
    return texts_[static_cast<std::size_t>(row)].value(column);
}

void StringGrid::SetCell(int column, int row, const QString& text) {
    if (row < 0 || column < 0 || column >= columnCount()) return;
    Stored(column, row) = text;
    // A row beyond the count is only stored. For a shown row the item exists, because SetRowCount
    // and SetColumnCount create one for each new cell.
    if (row < rowCount()) item(row, column)->setText(text);
}

void StringGrid::SetColumnCount(int columns) {
    const int before = columnCount();
    setColumnCount(columns);
    // Going from 3 to 5 columns fills columns 3 and 4 from the stored texts. When the count
    // shrinks the loop does not run, and texts_ is left untouched so the texts can return.
    for (int column = before; column < columns; ++column) {
        for (int row = 0; row < rowCount(); ++row) setItem(row, column, MakeItem(Cell(column, row)));
    }
}

void StringGrid::SetRowCount(int rows) {
    const int before = rowCount();
    setRowCount(rows);
    // Only added rows need items; their texts may have been set while the rows were out of the
    // count.
    for (int row = before; row < rows; ++row) {
        for (int column = 0; column < columnCount(); ++column) setItem(row, column, MakeItem(Cell(column, row)));
    }
}

void StringGrid::OnSelectCell(SelectCellHandler handler) { selectCell_ = std::move(handler); }

void StringGrid::keyboardSearch(const QString&) {}

bool StringGrid::CanSelect(int column, int row) const {
    // Header rows are refused before the handler is asked, so it is never called for one.
    if (row < style_.fixedRows) return false;
    if (!selectCell_) return true;
    // A handler that leaves the flag alone accepts the cell.
    bool canSelect = true;
    // This runs inside Qt's event handling, which exceptions must not pass through. The error is
    // shown at once and the move counts as refused.
    try {
        selectCell_(column, row, canSelect);
    } catch (...) {
        ShowCurrentError();
        return false;
    }
    return canSelect;
}

QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    // With one header row, a key that leads to row 0 gives row 1 in the same column. If there are
    // no rows below the header the target is left alone, and CanSelect refuses it.
    if (next.isValid() && next.row() < style_.fixedRows && rowCount() > style_.fixedRows) {
        next = model()->index(style_.fixedRows, next.column());
    }
    return next;
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    // Automatic scrolling is off, so the view follows the current cell from here; a hidden grid is
    // not scrolled.
    if (current.isValid() && isVisible()) scrollTo(current);
}

// The background is chosen in order: header, then the unfocused highlight, then the row's own
// colour. A cell that matches none keeps the ground paintEvent has already filled.
void StringGrid::DrawCell(QPainter& painter, int column, int row, const QRect& cell) const {
    const QModelIndex current = currentIndex();
    const bool isCurrent = current.isValid() && current.row() == row && current.column() == column;
    QColor text = palette().color(QPalette::Text);
    if (row < style_.fixedRows) {
        painter.fillRect(cell, clBtnFace());
        // A raised inner edge, as header cells are drawn.
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(cell.topLeft(), cell.topRight());
        painter.drawLine(cell.topLeft(), cell.bottomLeft());
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        painter.drawLine(cell.topRight(), cell.bottomRight());
    } else if (isCurrent && style_.currentCellLook && !hasFocus()) {
        painter.fillRect(cell, palette().color(QPalette::Highlight));
        text = palette().color(QPalette::HighlightedText);
    } else if (row < static_cast<int>(rowColors_.size()) && rowColors_[static_cast<std::size_t>(row)].isValid()) {
        painter.fillRect(cell, rowColors_[static_cast<std::size_t>(row)]);
    }
    const QString content = Cell(column, row);
    if (!content.isEmpty()) {
        painter.save();
        // Keeps a long text out of the neighbouring cells; restore() then lifts the clip for what
        // is drawn next.
        painter.setClipRect(cell);
        painter.setPen(text);
        painter.setFont(font());
        painter.drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, content);
        painter.restore();
    }
    if (isCurrent && hasFocus()) {
        painter.setPen(QPen(text, 1, Qt::DotLine));
        // A one-pixel outline covers one pixel more than its rectangle each way, so it is shrunk
        // to stay inside the cell.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
}

void StringGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), style_.color);
    // The distance from one cell to the next, the same sum the headers were given: 64 + 1 = 65 by
    // default.
    const int pitchX = style_.columnWidth + style_.lineWidth;
    const int pitchY = style_.rowHeight + style_.lineWidth;
    const QRect visible = viewport()->rect();
    const int w = style_.lineWidth;

    struct Placed {
        int row;
        int y;
    };
    std::vector<Placed> rows;
    for (int row = 0; row < rowCount(); ++row) {
        const int y = rowViewportPosition(row);
        // Scrolled rows have negative positions. With a pitch of 25, a row at -25 ends just above
        // the view and is skipped, while one at -24 still shows a pixel.
        if (y + pitchY <= visible.top() || y > visible.bottom()) continue;
        rows.push_back({row, y});
    }

    for (const Placed& r : rows) {
        for (int column = 0; column < columnCount(); ++column) {
            const int x = columnViewportPosition(column);
            DrawCell(painter, column, r.row, QRect(x, r.y, style_.columnWidth, style_.rowHeight));
        }
    }
    if (w <= 0) return;
    // The lines of the gaps: first between the columns, then between the rows
    // over them, so a row line runs unbroken across the grid.
    for (const Placed& r : rows) {
        const bool fixed = r.row < style_.fixedRows;
        const QColor color = fixed ? clBlack : style_.verticalLines;
        // An invalid line colour draws nothing, so the ground already painted shows in the gap.
        if (!color.isValid()) continue;
        for (int column = 0; column < columnCount(); ++column) {
            const int x = columnViewportPosition(column) + style_.columnWidth;
            // Runs the full pitch, through the gap below the row as well, so that column lines
            // join up where no row line covers them.
            painter.fillRect(QRect(x, r.y, w, pitchY), color);
        }
    }
    // The right edge of the last column's gap: five columns of pitch 65, unscrolled, give 260 + 65
    // = 325. Row lines end there, not at the edge of the view.
    const int right = columnViewportPosition(columnCount() - 1) + pitchX;
    for (const Placed& r : rows) {
        const bool fixed = r.row < style_.fixedRows;
        const QColor color = fixed ? clBlack : style_.horizontalLines;
        if (!color.isValid()) continue;
        painter.fillRect(QRect(0, r.y + style_.rowHeight, right, w), color);
    }
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // The look of the current cell depends on the focus in DrawCell, so the view is repainted when
    // the focus comes or goes.
    viewport()->update();
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
    QTableWidget::focusOutEvent(event);
    viewport()->update();
}

} // namespace app
