// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A string grid as the windows were designed with: cells of one size set a
// fixed number of pixels apart, lines of their own colour in the gaps, an
// optional header row in the button face, texts that only the program writes
// (nothing is edited in place), a current cell that a window may refuse to
// move to and that the grid keeps in view wherever the mouse, the keys or the
// program move it, and, where the window asks for it, that current cell drawn
// in the highlight colours while the grid does not have the keyboard focus.

#include <QColor>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <vector>

namespace app {

struct GridStyle {
    int columns = 5;
    int rows = 5;
    int columnWidth = 64;
    int rowHeight = 24;
    // The gap after every cell, to the right and below.
    int lineWidth = 1;
    // Header rows at the top: button face, raised, black lines, never current.
    int fixedRows = 0;
    QColor color;           // the cells and the ground; invalid: the button face
    QColor verticalLines;   // gaps between columns; invalid: the grid's colour
    QColor horizontalLines; // gaps between rows, drawn across the column gaps
    bool verticalScrollBar = false; // shown when the rows do not fit
    bool currentCellLook = false;   // highlight the current cell while unfocused
};

// The grid's answer to a click or a key that would make (column, row) the
// current cell: clear `canSelect` to refuse.
using SelectCellHandler = std::function<void(int column, int row, bool& canSelect)>;

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(QWidget* parent, const char* name, QRect geometry, const GridStyle& style);

    // Cells are addressed column first. A cell keeps its text while its row
    // is beyond the row count, and shows it again when the count grows.
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    // A row drawn on a colour of its own (a row a window points out);
    // an invalid colour gives it back the grid's.
    void SetRowColor(int row, const QColor& color);

    int RowCount() const { return rowCount(); }
    void SetRowCount(int rows);
    // Columns, as rows: a cell keeps its text while its column is beyond the
    // count.
    void SetColumnCount(int columns);

    void OnSelectCell(SelectCellHandler handler);
    // Typing in the grid does not search its texts.
    void keyboardSearch(const QString& search) override;
    // Whether (column, row) may become the current cell.
    bool CanSelect(int column, int row) const;

protected:
    // The keys move as in any grid; one that would go into the header rows
    // stops at the first row below them.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString& Stored(int column, int row);
    void DrawCell(class QPainter& painter, int column, int row, const QRect& cell) const;

    GridStyle style_;
    std::vector<QStringList> texts_; // [row][column], rows beyond the count included
    SelectCellHandler selectCell_;
    std::vector<QColor> rowColors_;
};

} // namespace app
