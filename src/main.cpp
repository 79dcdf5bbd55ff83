// SPDX-License-Identifier: GPL-3.0-or-later
// ZELA: a demonstration program for lessons on the coding of information.
//
// How it is put together: src/engine holds every rule of computation as
// plain C++ (number systems, binary arithmetic, character codes) and knows
// nothing of windows. src/app is the window layer: the base of every window
// (app::Form), how a window slot is filled, the key filter, link labels,
// picture loading and the message and error boxes; it knows no window.
// src/ui holds one unit per window, each a table of designed controls plus
// its handlers, and the program's list of windows (ui/windows.h). This file
// stands above all three and puts the program together.
//
// The road of one key press: the user types "a" into a number field; the
// key filter (app::OnKeyPress) hands the window's Edit1KeyPress handler the
// character as a single-byte code before the field changes; the handler
// asks the engine what the key means for the current base and length, may
// replace or refuse the key, and writes the digit into its label; only then
// does the field receive the (possibly replaced) character. An error thrown
// anywhere in a handler stops at the handler's boundary (app::Guard) and is
// shown in the error box; the program goes on.

#include "app/widgets/look.h"
#include "app/widgets/pictures.h"
#include "app/widgets/registry.h"
#include "ui/windows.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZELA"));
    // The program ends when its main window closes, not when the last
    // visible window goes: the start window is hidden for most of a lesson.
    QApplication::setQuitOnLastWindowClosed(false);
    app::ApplyLook(application);
    // Started where there is no img folder (from the menu, or a terminal in
    // any folder), the installed program reads the pictures it installed.
    app::SetPictureFolder(app::PictureFolderFor(QCoreApplication::applicationDirPath() +
                                                QStringLiteral("/" ZELA_DATA_FROM_PROGRAM)));

    ui::CreateStartWindows();
    ui::Windows().Start->show();
    // The window manager now frames and maps the window; meanwhile the
    // fonts it is drawn with are made ready, so its first paint is quick.
    app::LoadFontsOf(ui::Windows().Start);
    const int status = QApplication::exec();
    app::DestroyAllWindows();
    return status;
}
