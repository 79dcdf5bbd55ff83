// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A captioned frame of radio buttons, one selected: its item index. Its click
// handler runs when the user selects another item (by mouse or arrow keys)
// and also when the program changes the index, as a window's clear routine
// does; selecting the item already selected runs nothing.

#include <QGroupBox>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QRadioButton;

namespace app {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(QWidget* parent, const char* name, QRect geometry, const QString& caption, const QStringList& items,
               int itemIndex);

    int ItemIndex() const { return index_; }
    // Selects an item; when the index changes, the click handler runs at
    // once, and an error it throws reaches the caller.
    void SetItemIndex(int index);

    // For a user's selection the handler runs inside the error boundary.
    void OnClick(std::function<void()> handler) { click_ = std::move(handler); }

    QRadioButton* Button(int index) const;

private:
    void Toggled(int index, bool checked);

    QButtonGroup* group_;
    std::function<void()> click_;
    int index_;
    bool setting_ = false;
};

} // namespace app
