// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the window tests: the layer's test helpers, and the
// program's windows made as at start-up.

#include "layersupport.h"

#include "app/widgets/registry.h"
#include "ui/Unit1.h"
#include "ui/windows.h"

namespace testsupport {

// The program's windows as start-up creates them, with Start shown; and
// every window freed again at the end of a test.
inline void StartProgram() {
    ui::CreateStartWindows();
    ui::Windows().Start->show();
}
inline void EndProgram() {
    app::DestroyAllWindows();
    QApplication::processEvents();
}

} // namespace testsupport
