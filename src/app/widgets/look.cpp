// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/look.h"

#include "app/widgets/access.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>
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
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(109, 109, 109));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(109, 109, 109));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    return p;
}

// Fusion shows the focus of a button or a list only after Tab has been
// pressed in its window, so the button the user just clicked (which holds the
// focus: Enter and Space press it again) would look like any other. Here a
// focused control always looks focused, however the focus got there.
class FocusAlwaysShown : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const Shown shown(option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const Shown shown(option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const Shown shown(option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // Marks a focused control's option as focused from the keyboard while it
    // is drawn. The options are the drawing widget's own, made for this one
    // call, so the mark is taken off again afterwards.
    class Shown {
    public:
        explicit Shown(const QStyleOption* option) {
            if (!option || !(option->state & State_HasFocus) || (option->state & State_KeyboardFocusChange)) return;
            marked_ = const_cast<QStyleOption*>(option);
            marked_->state |= State_KeyboardFocusChange;
        }
        ~Shown() {
            if (marked_) marked_->state &= ~State_KeyboardFocusChange;
        }
        Shown(const Shown&) = delete;
        Shown& operator=(const Shown&) = delete;

    private:
        QStyleOption* marked_ = nullptr;
    };
};

// Qt's own texts (the file dialogs, standard buttons, a field's context
// menu) in Russian, from the translations that come with Qt, and what Qt
// words by the locale (the kinds of file in the file dialogs) by the
// Russian one, whatever the desktop's. Without the translations those few
// texts stay in English; nothing else changes.
void LoadQtTranslations(QApplication& application) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

QColor clBtnFace() { return QApplication::palette().color(QPalette::Button); }

QFont Font(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void ApplyLook(QApplication& application) {
    application.setStyle(new FocusAlwaysShown(QStyleFactory::create(QStringLiteral("Fusion"))));
    application.setPalette(DesktopPalette());
    application.setFont(Font(11));
    LoadQtTranslations(application);
    InstallAccessibility();
}

void LoadFontsOf(const QWidget* window) {
    QList<QFont> fonts{window->font()};
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (!fonts.contains(child->font())) fonts.append(child->font());
    }
    // Latin and Cyrillic: the faces are looked up per script.
    for (const QFont& font : fonts) QFontMetrics(font).horizontalAdvance(QStringLiteral("Aя"));
}

void SetFontColor(QWidget* widget, const QColor& color) {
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
    widget->setAutoFillBackground(true);
}

} // namespace app
