// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/controls.h"

#include <QFontMetrics>

#include <algorithm>

#include "app/widgets/access.h"
#include "app/widgets/artwork.h"
#include "app/widgets/look.h"
#include "engine/keys.h"

#include <QKeyEvent>
#include <QPointer>
#include <QValidator>

namespace app {

namespace {

// Outside a dialog a push button answers only Space; a user of the keyboard
// expects Enter on the focused button to press it as well.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The keypad modifier is masked out because the keypad's Enter carries it; with Shift, Ctrl or
    // Alt held, the key goes to the base class. A repeat of a held Enter is accepted without a
    // click, so holding the key presses the button only once.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!event->isAutoRepeat()) click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

// Whether the key now being typed into a field is a held key's repeat; a
// key handler sees only the character.
class HeldKeyWatch : public QObject {
public:
    // The field is the parent and so deletes the watch.
    explicit HeldKeyWatch(QObject* field) : QObject(field) {}
    bool Repeating() const { return repeating_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) repeating_ = static_cast<QKeyEvent*>(event)->isAutoRepeat();
        // The watch only takes note of the key; returning true here would keep it from the field.
        return false;
    }

private:
    bool repeating_ = false;
};

class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // The input is rewritten in place and accepted, so lower-case letters are converted
        // instead of refused.
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry, const QColor& color) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    // An invalid colour, which is the header's default, stands for the button face.
    SetBackground(panel, color.isValid() ? color : clBtnFace());
    return panel;
}

void FitToText(QLabel* label) { label->resize(label->sizeHint()); }

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint at, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->move(at);
    // The size hint depends on the font, so this has to come after setFont.
    FitToText(label);
    return label;
}

QLabel* MakeHeading(QWidget* parent, const char* name, QRect geometry, const QString& text, const QFont& font) {
    auto* heading = new QLabel(text, parent);
    heading->setObjectName(QLatin1String(name));
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    heading->setLineWidth(1);
    heading->setGeometry(geometry);
    SetBackground(heading, clBtnFace());
    // The text goes to the top-level widget above the parent, so the parent should already be in
    // its window. A second heading in the same window replaces the first one's description.
    DescribeWindow(parent, text);
    return heading;
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
    auto* button = new PushButton(artwork::ButtonIcon(caption), caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setIconSize(QSize(16, 16));
    button->setFont(Font(11));
    button->setGeometry(geometry);
    // Otherwise a dialog could take this button as its default and press it on an Enter typed
    // elsewhere.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setMaxLength(maxLength);
    return edit;
}

QLineEdit* MakeLabelledEdit(QWidget* parent, const char* name, QRect geometry, QLabel* label, int maxLength) {
    QLineEdit* field = MakeEdit(parent, name, geometry, maxLength);
    field->setFont(Font(13));
    // When field and label have different parents, the label's text is copied as it is now, and a
    // later change of it does not reach the field's name.
    NameByLabel(field, label);
    return field;
}

void OnKeyPressWithEnter(QWidget* field, QAbstractButton* button, KeyPressHandler handler) {
    auto* watch = new HeldKeyWatch(field);
    OnKeyPress(field, [watch = QPointer<HeldKeyWatch>(watch), button, handler = std::move(handler)](char& key) {
        // Noted before the handler runs, because the handler gets the key by reference and may
        // change it. The watch is tested only afterwards, through a QPointer, which turns null if
        // the handler has caused the field to be deleted.
        const bool enter = key == engine::kEnter;
        handler(key);
        // A disabled button ignores the click.
        if (enter && watch && !watch->Repeating()) button->click();
    });
    // Installed after the key handler's filter, so it sees each key first.
    field->installEventFilter(watch);
}

// setValidator takes no ownership, so the edit is made the validator's parent. An edit holds one
// validator, and this replaces an earlier one.
void ForceUpperCase(QLineEdit* edit) { edit->setValidator(new UpperCase(edit)); }

void CondenseToFit(QLineEdit* edit) {
    // The line edit keeps a margin of two pixels inside its frame on each side.
    constexpr int kInnerMargin = 2;
    const int room = edit->contentsRect().width() - 2 * kInnerMargin - edit->textMargins().left() -
                     edit->textMargins().right() - 1;
    QFont font = edit->font();
    // An earlier call may have left the font condensed; measuring starts from the normal width so
    // that the stretch does not add up.
    font.setStretch(QFont::Unstretched);
    const int width = QFontMetrics(font).horizontalAdvance(edit->text());
    // With room for 40 pixels, a text of 50 gets a stretch of 80; one of 80 would need 50 and is
    // held at 66. The test for a positive width prevents a division by zero when the text is empty
    // and the room is negative.
    if (width > room && width > 0) font.setStretch(std::max(66, 100 * room / width));
    edit->setFont(font);
    // A text still too wide at the limit is then shown from its beginning.
    edit->setCursorPosition(0);
}

} // namespace app
