// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows: one slot per window kind, the windows made at
// start-up, and the way back from a topic to the topics window.

#include <QPointer>
#include <QString>

#include <vector>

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
class TForm14;
class TForm15;
class TForm16;
class TForm17;
class TForm18;
class TForm19;
class TForm20;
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
    QPointer<TForm14> Form14; // the class results, over the self-check
    QPointer<TForm15> Form15; // numbers between bases 2, 8 and 16 by groups of bits
    QPointer<TForm16> Form16; // column arithmetic in any base
    QPointer<TForm17> Form17; // the coding of images
    QPointer<TForm18> Form18; // the coding of sound
    QPointer<TForm19> Form19; // measuring information
    QPointer<TForm20> Form20; // codes of unequal length
    QPointer<TForm21> Form21; // the code tables compared, from the text coding window

    // What the self-check window keeps for the rest of the program's run,
    // whichever of its windows is open: who, and the kinds ticked (a box a
    // kind; empty before the first run).
    struct SelfCheckChoice {
        QString name;
        QString form;
        std::vector<bool> kinds;
    } selfCheck;
};

WindowRegistry& Windows();

// The start-up sequence after the framework is set up: the main window
// Start, then the hidden arithmetic help Form11. Showing Start is left to
// the caller.
void CreateStartWindows();

// The class results window, over the self-check window `from`, modally.
void ShowClassResults(QWidget* from);

// Hides a topic window and shows the topics window again.
void ReturnToTopics(QWidget* topic);

} // namespace ui
