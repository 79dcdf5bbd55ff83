// SPDX-License-Identifier: GPL-3.0-or-later
// The string grid of the window layer with the keys: the current cell moves
// as in any grid, never into the header rows nor onto a cell its window
// refuses, and stays in view however it moved.

#include "app/widgets/stringgrid.h"
#include "layersupport.h"

#include <QScrollBar>

namespace {

// A grid taller than its place: 30 rows 24 px apart under one header row,
// four of them and part of a fifth in view.
class TallGrid {
public:
    TallGrid()
        : grid_(&window_, "StringGrid1", {0, 0, 200, 100},
                {.columns = 3, .rows = 30, .columnWidth = 40, .rowHeight = 23, .fixedRows = 1,
                 .verticalScrollBar = true}) {
        window_.resize(220, 120);
        for (int row = 0; row < 30; ++row)
            for (int column = 0; column < 3; ++column) grid_.SetCell(column, row, QStringLiteral("%1.%2").arg(row).arg(column));
        grid_.OnSelectCell([this](int, int row, bool& canSelect) {
            if (row == refusedRow) canSelect = false;
        });
    }

    bool Show() {
        window_.show();
        if (!QTest::qWaitForWindowActive(&window_)) return false;
        grid_.setFocus();
        return grid_.hasFocus();
    }

    app::StringGrid* operator->() { return &grid_; }
    app::StringGrid* get() { return &grid_; }

    QPoint Current() const { return {grid_.currentIndex().column(), grid_.currentIndex().row()}; }
    bool CurrentInView() const { return grid_.viewport()->rect().contains(grid_.visualRect(grid_.currentIndex())); }

    int refusedRow = -1;

private:
    QWidget window_;
    app::StringGrid grid_;
};

struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int times = 1;
};
using Presses = QList<Press>;

} // namespace

Q_DECLARE_METATYPE(Presses)

class StringGridTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }

    void keysKeepTheCurrentCellInView_data() {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<int>("refusedRow");
        QTest::addColumn<QPoint>("current");

        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("down past the visible rows") << Presses{{Qt::Key_Down, {}, 12}} << -1 << QPoint(0, 13);
        QTest::newRow("to the last cell") << Presses{{Qt::Key_End, ctrl}} << -1 << QPoint(2, 29);
        QTest::newRow("page down to the end") << Presses{{Qt::Key_PageDown, {}, 20}} << -1 << QPoint(0, 29);
        // The header row is never current: keys going up stop below it.
        QTest::newRow("up stops below the header") << Presses{{Qt::Key_Up, {}, 3}} << -1 << QPoint(0, 1);
        QTest::newRow("page up stops below the header")
            << Presses{{Qt::Key_Down, {}, 12}, {Qt::Key_PageUp, {}, 10}} << -1 << QPoint(0, 1);
        QTest::newRow("back to the first cell")
            << Presses{{Qt::Key_End, ctrl}, {Qt::Key_Home, ctrl}} << -1 << QPoint(0, 1);
        // A refused cell is no step: the current cell stays where it was.
        QTest::newRow("a refused row stops the keys") << Presses{{Qt::Key_Down, {}, 12}} << 9 << QPoint(0, 8);
        QTest::newRow("a refused last row") << Presses{{Qt::Key_Right}, {Qt::Key_End, ctrl}} << 29 << QPoint(1, 1);
    }

    void keysKeepTheCurrentCellInView() {
        QFETCH(Presses, presses);
        QFETCH(int, refusedRow);
        QFETCH(QPoint, current);
        TallGrid grid;
        grid.refusedRow = refusedRow;
        QVERIFY(grid.Show());
        QCOMPARE(grid.Current(), QPoint(0, 1));
        for (const Press& press : presses)
            for (int i = 0; i < press.times; ++i) QTest::keyClick(grid.get(), press.key, press.modifiers);
        QCOMPARE(grid.Current(), current);
        QVERIFY(grid.CurrentInView());
    }

    // A cell the program makes current, or one clicked where it shows only
    // in part, is brought whole into view.
    void programAndMouseKeepItInView() {
        TallGrid grid;
        QVERIFY(grid.Show());
        grid->setCurrentCell(25, 2);
        QCOMPARE(grid.Current(), QPoint(2, 25));
        QVERIFY(grid.CurrentInView());

        grid->verticalScrollBar()->setValue(0);
        const QRect viewport = grid->viewport()->rect();
        const int row = grid->rowAt(viewport.bottom());
        QVERIFY(grid->rowViewportPosition(row) + grid->rowHeight(row) > viewport.bottom() + 1);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(10, viewport.bottom() - 1));
        QCOMPARE(grid.Current(), QPoint(0, row));
        QVERIFY(grid.CurrentInView());
    }
};

QTEST_MAIN(StringGridTest)
#include "stringgrid_test.moc"
