// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designed controls, placed at their designed client positions and
// named after them, so a window's constructor reads like its table.

#include "app/widgets/keypress.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace app {

// A raised panel with a one-pixel bevel, in the button-face colour unless
// another colour is given.
QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry, const QColor& color = QColor());

// A label sized to its text, its top-left corner at `at`.
QLabel* MakeLabel(QWidget* parent, const char* name, QPoint at, const QString& text, const QFont& font);

// A static-text heading: centred text in a tiled bevel on the button face.
// It is read to a screen reader as the description of its window.
QLabel* MakeHeading(QWidget* parent, const char* name, QRect geometry, const QString& text, const QFont& font);

// A button with its caption's glyph.
QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption);

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry, int maxLength = 32767);
// A field in 13 px type that a screen reader names by the label before it.
QLineEdit* MakeLabelledEdit(QWidget* parent, const char* name, QRect geometry, QLabel* label,
                            int maxLength = 32767);

// Installs `handler` on `field` as OnKeyPress does; Enter typed into the
// field then presses `button`, when it is enabled. The handler has Enter
// first, as a typed character (13) like any other, and what it does with it
// is done before the press; a held Enter presses the button once.
void OnKeyPressWithEnter(QWidget* field, QAbstractButton* button, KeyPressHandler handler);

// The field shows every letter in upper case, typed or pasted.
void ForceUpperCase(QLineEdit* edit);

// Shows the field's text whole: a text wider than the field (a binary code
// in a field designed for three digits) is drawn condensed, as little as it
// needs and to two thirds of its width at most; a text that fits is drawn in
// the field's own face.
void CondenseToFit(QLineEdit* edit);

// Re-sizes an auto-sized label after its text changed.
void FitToText(QLabel* label);

} // namespace app
