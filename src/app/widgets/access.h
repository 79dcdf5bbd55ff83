// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told about the windows. A label, a button and a
// link are read by their own text; every other control (field, list, grid,
// spin button, picture) is given a Russian name here, each window its
// heading as description, and a result that appears is announced.
//
// A window built from the controls factory needs little: MakeHeading makes
// the heading the window's description, and a field next to its label is
// named with NameByLabel. What remains is a name for each picture, grid and
// field without a label, and an Announce where a result appears.

#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace app {

// Reads link labels as links, panels as groups, spin buttons as spin buttons
// with their value,
// containers in the reading order given to them, and announcements as
// notifications. Called once at start-up, before any window exists.
void InstallAccessibility();

// The name of a control that shows no text of its own to be read by. An
// editable list's field gets the name too, since it is what takes the focus.
void SetAccessibleName(QWidget* control, const QString& name);

// A field is named by the label beside it: its text is read as the name.
void NameByLabel(QWidget* field, QLabel* label);

// The window's heading, read as its description.
void DescribeWindow(QWidget* window, const QString& heading);

// Tells a screen reader that `text` has just appeared in the window of
// `source` (a result, a filled table), without moving the keyboard focus.
void Announce(QWidget* source, const QString& text);
// "Результат: <result>".
void AnnounceResult(QWidget* source, const QString& result);

// The children of `container` are read in this order, whatever the order in
// which they lie on top of each other; children not listed follow.
void SetReadingOrder(QWidget* container, const QList<QWidget*>& order);

// The names of the program's own pictures, by what they show.
// "умножить на 2 в степени 5, плюс"; the last weight closes with "равно".
QString WeightName(int base, int power, bool last);
// "a с индексом 5": the place of a digit not yet typed.
QString PlaceholderName(int power);

} // namespace app
