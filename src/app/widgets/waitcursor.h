// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wait cursor over the program while it works through a large text (an
// open, a save, a conversion of megabytes), during which the window does not
// answer. The window is painted first, so that what a file dialog covered a
// moment ago is shown again before the work starts.

class QWidget;

namespace app {

class WaitCursor {
public:
    explicit WaitCursor(QWidget* window);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace app
