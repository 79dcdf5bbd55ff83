// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window slots: one global reference per window kind. Opening a window on
// demand creates a new instance into its slot; the replaced instance,
// already hidden, is freed. The slots themselves belong to the program's
// list of windows (ui/windows.h); the layer only knows how to fill one.

#include <QPointer>

namespace app {

// A new instance into the slot; the one it replaces is freed once the
// event loop gets back to it.
template <class T>
T* CreateInto(QPointer<T>& slot) {
    if (slot) slot->deleteLater();
    slot = new T();
    return slot.data();
}

// Frees every window still alive; the program's end.
void DestroyAllWindows();

} // namespace app
