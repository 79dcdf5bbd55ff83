// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Labels with behaviour of their own: the link label of the topics and help
// windows, and a label drawn etched when disabled, as on the start window.

#include <QLabel>

namespace app {

// Bold text with a hand cursor. The mouse moving over it turns it
// HoverColor, the mouse leaving it HeadingColor; clicking emits clicked().
// It is reached by Tab like a button, shows a focus frame while focused, and
// Enter or Space follow it as a click does.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A link label in the program's bold 11 px face, its top-left corner at `at`,
// sized to its text.
LinkLabel* MakeLinkLabel(QWidget* parent, const char* name, QPoint at, const QString& text);

// Sets every link label of a window to HeadingColor, as each activation does.
void ResetLinkLabels(QWidget* window);

// While disabled, the text is drawn etched: once in the button-highlight
// colour one pixel right and down, then in the button-shadow colour.
class EtchedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace app
