// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared look: the program's colours, fonts and the desktop palette that
// every window is drawn with.

#include <QColor>
#include <QFont>

class QApplication;
class QWidget;

namespace app {

// Colours are named as the windows were designed with them: the desktop
// framework's named colours by their framework names (clSilver, clBtnFace),
// and the program's own colours by what they colour, ending in Color
// (HeadingColor here, PaperColor and InkColor of the pages).

// Headings, field labels and link labels at rest.
inline const QColor HeadingColor{34, 20, 90};
// A link label under the mouse.
inline const QColor HoverColor{38, 69, 215};

inline const QColor clSilver{192, 192, 192};
inline const QColor clBlue{0, 0, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clBlack{0, 0, 0};
inline const QColor clOlive{128, 128, 0};
inline const QColor clMaroon{128, 0, 0};
// The desktop's button face, as this program's palette has it.
QColor clBtnFace();

// The sans-serif face that keeps every Russian caption inside its designed
// box; fonts are sized in pixels, as the windows were designed.
QFont Font(int pixelSize, bool bold = false);

// Style, palette and default font of the whole program, Qt's own texts in
// Russian, and what screen readers are told of its controls; call once at
// start-up.
void ApplyLook(QApplication& application);

// Loads the faces that a window and its controls are drawn with (the first
// one also reads the desktop's font configuration and list of fonts), so
// that its first paint need not. Worth calling between showing a window and
// the event loop's first turn, while the window manager maps it.
void LoadFontsOf(const QWidget* window);

// The colour a label, heading or link is written in.
void SetFontColor(QWidget* widget, const QColor& color);
QColor FontColor(const QWidget* widget);

// A control's background colour, painted by the control itself.
void SetBackground(QWidget* widget, const QColor& color);

} // namespace app
