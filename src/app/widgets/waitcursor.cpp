// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/waitcursor.h"

#include <QGuiApplication>
#include <QWidget>

namespace app {

WaitCursor::WaitCursor(QWidget* window) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // repaint() paints at once, whereas update() would wait for the event loop, which cannot run
    // during the work ahead.
    if (window && window->isVisible()) window->repaint();
}

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

} // namespace app
