// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/radiogroup.h"

#include "app/widgets/errors.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace app {

namespace {

// Lays out radio buttons of this fixed pixel height in a frame and keeps the selected index in
// step with them. A user's choice arrives through the button group in Toggled, a program's through
// SetItemIndex; both store the index before running the click handler, so the handler reads the
// new one.
constexpr int kItemHeight = 17;

} // namespace

RadioGroup::RadioGroup(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                       const QStringList& items, int itemIndex)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), index_(itemIndex) {
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    // The items share the room inside the frame evenly, one under another.
    const QRect room = contentsRect();
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("%1Item%2").arg(QLatin1String(name)).arg(i));
        // For 3 items in a height of 80 the slots start at 0, 26 and 53, and (26 - 17) / 2 = 4
        // centres each button.
        const int top = room.top() + room.height() * i / count + (room.height() / count - kItemHeight) / 2;
        button->setGeometry(room.left() + 6, top, room.width() - 8, kItemHeight);
        button->setChecked(i == itemIndex);
        group_->addButton(button, i);
    }
    // Connected after the initial check, so building the group runs no handler.
    connect(group_, &QButtonGroup::idToggled, this, &RadioGroup::Toggled);
}

QRadioButton* RadioGroup::Button(int index) const { return qobject_cast<QRadioButton*>(group_->button(index)); }

void RadioGroup::Toggled(int index, bool checked) {
    // A change of selection reports twice, once for the button switched off and once for the one
    // switched on; only the second counts. setting_ mutes reports caused by SetItemIndex, which
    // runs the handler itself.
    if (!checked || setting_ || index == index_) return;
    index_ = index;
    if (click_) Guard([this] { click_(); });
}

void RadioGroup::SetItemIndex(int index) {
    if (index == index_) return;
    {
        setting_ = true;
        if (QRadioButton* button = Button(index)) button->setChecked(true);
        setting_ = false;
    }
    index_ = index;
    if (click_) click_();
}

} // namespace app
