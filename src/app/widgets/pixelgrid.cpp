// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/pixelgrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace app {

// Shows a table of colours as square cells and turns mouse and keyboard input into requests to
// paint or pick. The grid does not change a colour itself: it emits a signal, and the new colours
// come back through SetColours. Painting, hit testing and partial updates share the geometry of
// CellSize and Origin, so they agree on where a cell lies. Changes to the current cell, the
// colours or the describer end in TellCurrent, which keeps the accessible name in step.
PixelGrid::PixelGrid(QWidget* parent, const char* name, QRect geometry) : QWidget(parent) {
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    colours_.assign(1, qRgb(255, 255, 255));
    TellCurrent();
}

// Resets every cell to white, so the owner's colours have to be set after the size, not before it.
void PixelGrid::SetCells(int columns, int rows) {
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    colours_.assign(static_cast<std::size_t>(columns_ * rows_), qRgb(255, 255, 255));
    current_ = {std::min(current_.x(), columns_ - 1), std::min(current_.y(), rows_ - 1)};
    TellCurrent();
    update();
}

void PixelGrid::SetColours(std::vector<QRgb> colours) {
    // A list of the wrong length is ignored and the old colours stay; ColourAt indexes without a
    // check and relies on this match.
    if (colours.size() != static_cast<std::size_t>(columns_ * rows_)) return;
    colours_ = std::move(colours);
    // Called after the colours are stored, so a describer that reads ColourAt sees the new ones.
    TellCurrent();
    update();
}

QRgb PixelGrid::ColourAt(int column, int row) const {
    return colours_[static_cast<std::size_t>(row * columns_ + column)];
}

void PixelGrid::SetDescriber(std::function<QString(int, int)> describe) {
    describe_ = std::move(describe);
    TellCurrent();
}

void PixelGrid::SetCurrent(QPoint cell) {
    current_ = {std::clamp(cell.x(), 0, columns_ - 1), std::clamp(cell.y(), 0, rows_ - 1)};
    TellCurrent();
    update();
}

// One pixel is held back in each direction for the closing grid line. For 8 x 8 cells in 100 x 60
// pixels: 99 / 8 = 12 and 59 / 8 = 7, so the size is 7.
int PixelGrid::CellSize() const { return std::max(1, std::min((width() - 1) / columns_, (height() - 1) / rows_)); }

QPoint PixelGrid::Origin() const {
    const int size = CellSize();
    return {(width() - size * columns_) / 2, (height() - size * rows_) / 2};
}

QRect PixelGrid::CellRect(int column, int row) const {
    const int size = CellSize();
    const QPoint o = Origin();
    return {o.x() + column * size, o.y() + row * size, size, size};
}

QPoint PixelGrid::CellAt(QPoint position) const {
    const int size = CellSize();
    const QPoint p = position - Origin();
    // Tested before dividing, because integer division rounds toward zero: with cells of 7, a
    // point 3 pixels left of the grid would give column 0.
    if (p.x() < 0 || p.y() < 0) return {-1, -1};
    const int column = p.x() / size;
    const int row = p.y() / size;
    if (column >= columns_ || row >= rows_) return {-1, -1};
    return {column, row};
}

QString PixelGrid::CellName() const {
    QString name = QStringLiteral("Строка %1, столбец %2").arg(current_.y() + 1).arg(current_.x() + 1);
    if (describe_) name += QStringLiteral(": ") + describe_(current_.x(), current_.y());
    return name;
}

// The current cell is the grid's name, so a screen reader speaks it as the
// focus moves over the cells and as a cell changes colour.
void PixelGrid::TellCurrent() {
    const QString name = CellName();
    if (name == accessibleName()) return;
    setAccessibleName(name);
}

void PixelGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The widget is marked opaque, so Qt does not clear it first; the margins round the cells have
    // to be filled here.
    painter.fillRect(rect(), palette().window());
    const int size = CellSize();
    const QPoint o = Origin();
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column)
            painter.fillRect(o.x() + column * size, o.y() + row * size, size, size, QColor(ColourAt(column, row)));
    // Lines between cells while they are large enough to leave room.
    if (size >= 6) {
        painter.setPen(QColor(160, 160, 160));
        for (int k = 0; k <= columns_; ++k)
            painter.drawLine(o.x() + k * size, o.y(), o.x() + k * size, o.y() + rows_ * size);
        for (int k = 0; k <= rows_; ++k)
            painter.drawLine(o.x(), o.y() + k * size, o.x() + columns_ * size, o.y() + k * size);
    }
    if (hasFocus()) {
        const QRect cell = CellRect(current_.x(), current_.y());
        // A dark frame with a light dashed one inside it stays visible on a cell of whatever
        // colour.
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(cell.adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawRect(cell.adjusted(2, 2, -2, -2));
    }
}

void PixelGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint cell = CellAt(event->position().toPoint());
    if (cell.x() < 0) return;
    setFocus(Qt::MouseFocusReason);
    // The current cell moves before the signal goes out, so a handler that asks for Current() gets
    // the pressed cell.
    MoveTo(cell);
    if (event->button() == Qt::LeftButton) {
        painting_ = true;
        lastPainted_ = cell;
        emit paintRequested(cell.x(), cell.y());
    } else if (event->button() == Qt::RightButton) {
        emit pickRequested(cell.x(), cell.y());
    }
}

void PixelGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!painting_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint cell = CellAt(event->position().toPoint());
    // Leaving the cells keeps lastPainted_, so a drag that comes back in is joined to the last
    // cell painted. Movement within one cell paints nothing more.
    if (cell.x() < 0 || cell == lastPainted_) return;
    // A quick drag skips cells between two mouse reports: paint the line.
    const QPoint from = lastPainted_.x() < 0 ? cell : lastPainted_;
    const int steps = std::max(std::abs(cell.x() - from.x()), std::abs(cell.y() - from.y()));
    // Starts at 1 because the first cell is already painted. From (2,3) to (6,5) there are 4
    // steps: (3,3), (4,4), (5,4), (6,5).
    for (int k = 1; k <= steps; ++k) {
        const QPoint p(from.x() + (cell.x() - from.x()) * k / steps, from.y() + (cell.y() - from.y()) * k / steps);
        emit paintRequested(p.x(), p.y());
    }
    lastPainted_ = cell;
    MoveTo(cell);
}

void PixelGrid::mouseReleaseEvent(QMouseEvent*) {
    painting_ = false;
    lastPainted_ = {-1, -1};
}

void PixelGrid::keyPressEvent(QKeyEvent* event) {
    // A step past an edge needs no test here, since MoveTo clamps it and the cell stays where it
    // is.
    const QPoint c = current_;
    switch (event->key()) {
    case Qt::Key_Left: MoveTo({c.x() - 1, c.y()}); break;
    case Qt::Key_Right: MoveTo({c.x() + 1, c.y()}); break;
    case Qt::Key_Up: MoveTo({c.x(), c.y() - 1}); break;
    case Qt::Key_Down: MoveTo({c.x(), c.y() + 1}); break;
    case Qt::Key_Home: MoveTo({0, event->modifiers() & Qt::ControlModifier ? 0 : c.y()}); break;
    case Qt::Key_End: MoveTo({columns_ - 1, event->modifiers() & Qt::ControlModifier ? rows_ - 1 : c.y()}); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit paintRequested(c.x(), c.y()); break;
    // Other keys go to the base class and return before accept(), so the parent can still get
    // them.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void PixelGrid::MoveTo(QPoint cell) {
    const QPoint clamped{std::clamp(cell.x(), 0, columns_ - 1), std::clamp(cell.y(), 0, rows_ - 1)};
    if (clamped == current_) return;
    // Only the cell left and the cell entered are repainted, each with a pixel around it for the
    // shared grid lines. The first update must come before current_ changes.
    update(CellRect(current_.x(), current_.y()).adjusted(-1, -1, 1, 1));
    current_ = clamped;
    update(CellRect(current_.x(), current_.y()).adjusted(-1, -1, 1, 1));
    TellCurrent();
}

void PixelGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The frame of the current cell is drawn only with the focus, so gaining or losing it needs a
    // repaint.
    update();
}

void PixelGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace app
