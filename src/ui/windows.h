// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows: one slot per window kind, the windows made at
// start-up, and the way back from a topic to the topics window.

#include <QPointer>

class QWidget;
class TStart;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm21;

namespace ui {

struct WindowRegistry {
    QPointer<TStart> Start;
    QPointer<TForm2> Form2;
    QPointer<TForm3> Form3;
    QPointer<TForm4> Form4;
    QPointer<TForm5> Form5;
    QPointer<TForm6> Form6;
    QPointer<TForm7> Form7;
    QPointer<TForm8> Form8;
    QPointer<TForm9> Form9;
    QPointer<TForm10> Form10;
    QPointer<TForm11> Form11;
    QPointer<TForm12> Form12;
    QPointer<TForm13> Form13; // the help of the text coding window
    QPointer<TForm21> Form21; // the code tables compared, from the text coding window
};

WindowRegistry& Windows();

// The start-up sequence after the framework is set up: the main window
// Start, then the hidden arithmetic help Form11. Showing Start is left to
// the caller.
void CreateStartWindows();

// Hides a topic window and shows the topics window again.
void ReturnToTopics(QWidget* topic);

} // namespace ui
