// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/labels.h"

#include "app/widgets/look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace app {

// Turns plain text labels into clickable links and draws disabled text etched, adding to QLabel
// only what differs. A link's colour is kept in its palette alone: the mouse handlers and
// ResetLinkLabels write it through SetFontColor, and the focus frame reads it back through
// FontColor. Mouse and keyboard both end in clicked(), so a window connects once for both. Mouse
// tracking is needed because without it move events come only while a button is held, and hovering
// would not change the colour.
LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    SetFontColor(this, HeadingColor);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    SetFontColor(this, HoverColor);
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    SetFontColor(this, HeadingColor);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The press grabs the mouse, so the release arrives here even when the pointer has left the
    // label; releasing outside cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Keypad Enter carries KeypadModifier, so that one is ignored; Ctrl+Enter or Shift+Space
        // goes to QLabel instead.
        if (event->modifiers() & ~Qt::KeypadModifier) break;
        event->accept();
        // Repeats of a held key are accepted but emit nothing, so holding Enter clicks once.
        if (!event->isAutoRepeat()) emit clicked();
        return;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // The classic dotted frame in the link's own colour: plain to see on
    // the button face, where the style's pale frame is lost.
    QPainter painter(this);
    painter.setPen(QPen(FontColor(this), 1, Qt::DotLine));
    // Half a pixel inwards puts the one-pixel pen on pixel centres, inside the label's edge.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

LinkLabel* MakeLinkLabel(QWidget* parent, const char* name, QPoint at, const QString& text) {
    auto* link = new LinkLabel(text, parent);
    link->setObjectName(QLatin1String(name));
    // Must come before sizeHint(), which measures the text in the current font.
    link->setFont(Font(11, true));
    link->move(at);
    link->resize(link->sizeHint());
    return link;
}

void ResetLinkLabels(QWidget* window) {
    for (LinkLabel* link : window->findChildren<LinkLabel*>()) SetFontColor(link, HeadingColor);
}

void EtchedLabel::paintEvent(QPaintEvent* event) {
    if (isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(area.translated(1, 1), flags, text());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(area, flags, text());
}

} // namespace app
