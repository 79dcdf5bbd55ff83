/*
 * Gives the whole program one fixed appearance and lets single widgets depart from it. ApplyLook
 * sets style, palette and default font on the application; the colour helpers then copy a widget's
 * palette, change a few roles and set it back. clBtnFace reads the application's palette, so it
 * gives the face colour set here only after ApplyLook has run.
 */
#include "app/look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

namespace app {

namespace {

// The classic desktop palette the windows were designed against; taken
// explicitly so the program looks the same whatever theme the desktop has.
QPalette DesktopPalette() {
    QPalette p;
    const QColor face(240, 240, 240);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Light, QColor(255, 255, 255));
    p.setColor(QPalette::Midlight, QColor(227, 227, 227));
    p.setColor(QPalette::Mid, QColor(200, 200, 200));
    p.setColor(QPalette::Dark, QColor(160, 160, 160));
    p.setColor(QPalette::Shadow, QColor(105, 105, 105));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, face);
    p.setColor(QPalette::Highlight, QColor(0, 120, 215));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    // These must follow the calls above: a setColor without a group writes all groups, the
    // disabled one included, and would overwrite them.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(109, 109, 109));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(109, 109, 109));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    return p;
}

} // namespace

QColor clBtnFace() { return QApplication::palette().color(QPalette::Button); }

// The size is in pixels, not points, so it does not vary with the screen's resolution setting. The
// style hint steers the substitute if the family is not installed.
QFont Font(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void ApplyLook(QApplication& application) {
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    application.setPalette(DesktopPalette());
    application.setFont(Font(11));
}

void LoadFontsOf(const QWidget* window) {
    QList<QFont> fonts{window->font()};
    // Measuring a text makes Qt load the faces now instead of at the first painting; each distinct
    // font is measured once.
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (!fonts.contains(child->font())) fonts.append(child->font());
    }
    // Latin and Cyrillic: the faces are looked up per script.
    for (const QFont& font : fonts) QFontMetrics(font).horizontalAdvance(QStringLiteral("Aя"));
}

void SetFontColor(QWidget* widget, const QColor& color) {
    // Labels, fields and buttons draw their text with different roles, so all three are set;
    // FontColor can then read back just one.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    widget->setPalette(p);
}

QColor FontColor(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

void SetBackground(QWidget* widget, const QColor& color) {
    // Only the widget's own ground: the fields lying on a coloured panel keep
    // the desktop's field colour.
    QPalette p = widget->palette();
    p.setColor(widget->backgroundRole(), color);
    widget->setPalette(p);
    // Without this a child widget would not paint its own background, and the colour would stay
    // unseen.
    widget->setAutoFillBackground(true);
}

} // namespace app
