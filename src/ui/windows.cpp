// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows.h"

#include "app/widgets/registry.h"
#include "ui/Unit1.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit12.h"
#include "ui/Unit13.h"
#include "ui/Unit14.h"
#include "ui/Unit19.h"
#include "ui/Unit20.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

namespace ui {

// Holds the one registry of windows and the functions that create, show and return to them through
// it. The registry is built on the first call of Windows() and lasts until the program ends, so
// callers share the same slots.
WindowRegistry& Windows() {
    static WindowRegistry registry;
    return registry;
}

void CreateStartWindows() {
    WindowRegistry& w = Windows();
    // Clears the name, form and ticked kinds together.
    w.selfCheck = {};
    app::CreateInto(w.Start)->MakeMainWindow();
    app::CreateInto(w.Form11);
}

void ShowClassResults(QWidget*) { app::CreateInto(Windows().Form14)->ShowModal(); }

void ReturnToTopics(QWidget* topic) {
    topic->hide();
    // The slot is a QPointer, null once its window is destroyed.
    if (Windows().Form2) Windows().Form2->show();
}

} // namespace ui
