// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/updown.h"

#include "app/text.h"
#include "engine/errors.h"
#include "engine/integer.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace app {

namespace {

// Pairs two arrow buttons with a text field and steps the number in it. Clicks on the arrows and
// the Up and Down keys pressed in the field all lead to Step, which takes up what was typed, moves
// by one and writes the result back. The buttons take no focus, so the keyboard stays with the
// field, and they repeat while held.
QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow, QRect geometry) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent, const char* name, QRect geometry, QLineEdit* associate, int minimum, int maximum,
               int position)
    : QWidget(parent), associate_(associate), minimum_(minimum), maximum_(maximum), position_(position) {
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    // The upper half steps up, the lower half down.
    const int upper = (geometry.height() + 1) / 2;
    up_ = MakeArrow(this, Qt::UpArrow, {0, 0, geometry.width(), upper});
    down_ = MakeArrow(this, Qt::DownArrow, {0, upper, geometry.width(), geometry.height() - upper});
    up_->setAccessibleName(QStringLiteral("На единицу больше"));
    down_->setAccessibleName(QStringLiteral("На единицу меньше"));
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });

    associate_->setText(QString::number(position_));
    // Lets eventFilter see the field's keys before the field does.
    associate_->installEventFilter(this);
}

void UpDown::Step(int direction) {
    // The field accepts typing, so what it shows may be no number at all, or
    // one outside the range; then the last position is where the step starts.
    try {
        const int shown = engine::StrToInt(ToBytes(associate_->text()));
        if (shown >= minimum_ && shown <= maximum_) position_ = shown;
    } catch (const engine::ConversionError&) {
    }
    position_ += direction;
    // With stops_ set a step past the end stays there; otherwise it goes round. In a range of 1 to
    // 9, a step up from 9 makes 10, which becomes 9 or 1.
    if (position_ > maximum_) position_ = stops_ ? maximum_ : minimum_;
    if (position_ < minimum_) position_ = stops_ ? minimum_ : maximum_;
    associate_->setText(QString::number(position_));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            // True ends the event here, so the field does not act on the arrow key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace app
