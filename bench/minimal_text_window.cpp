// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of every Qt Widgets program that shows text: the minimal window
// with one line in the default face. Its start-up adds what reading the
// desktop's font configuration and drawing type cost, which the start window
// pays as well.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(423, 153);
    auto* line = new QLabel(QStringLiteral("Демонстрационная программа"), &window);
    line->setGeometry(0, 0, 423, 29);
    line->setAlignment(Qt::AlignCenter);
    window.show();
    return QApplication::exec();
}
