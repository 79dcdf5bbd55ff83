// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of every Qt Widgets program: one empty window of the start
// window's client size, shown by the event loop. The start-up benchmark
// compares the program with it.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(423, 153);
    window.show();
    return QApplication::exec();
}
