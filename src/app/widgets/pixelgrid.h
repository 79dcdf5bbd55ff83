// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid of pixels to paint: columns × rows square cells, each shown in the
// colour its owner gives it, with thin lines between cells. The left mouse
// button paints the cell under it and every cell it is dragged over; the
// right button picks a cell's colour. From the keyboard the arrows move the
// current cell (framed while the grid has the focus), Home and End go to the
// row's ends, Space and Enter paint it. A screen reader hears the current
// cell as the grid's name: its row, its column and what the owner says of
// its colour.

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace app {

class PixelGrid : public QWidget {
    Q_OBJECT
public:
    PixelGrid(QWidget* parent, const char* name, QRect geometry);

    // A new size in cells (1 or more each); the cells are drawn as large as
    // the widget allows, square, centred. The current cell stays inside.
    void SetCells(int columns, int rows);
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    // The colours of every cell, row by row; as many as the cells.
    void SetColours(std::vector<QRgb> colours);
    QRgb ColourAt(int column, int row) const;

    // What a screen reader hears of a cell's colour ("красный, 0100").
    void SetDescriber(std::function<QString(int column, int row)> describe);

    QPoint Current() const { return current_; }
    void SetCurrent(QPoint cell);

    // The cell under a point of the widget, or (-1, -1) outside the cells.
    QPoint CellAt(QPoint position) const;
    // The rectangle of a cell in the widget.
    QRect CellRect(int column, int row) const;

    // The name of the current cell as a screen reader hears it.
    QString CellName() const;

signals:
    void paintRequested(int column, int row);
    void pickRequested(int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int CellSize() const;
    QPoint Origin() const;
    void MoveTo(QPoint cell);
    void TellCurrent();

    int columns_ = 1;
    int rows_ = 1;
    std::vector<QRgb> colours_;
    std::function<QString(int, int)> describe_;
    QPoint current_{0, 0};
    bool painting_ = false;
    QPoint lastPainted_{-1, -1};
};

} // namespace app
