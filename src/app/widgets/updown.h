// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spin button attached to an edit field: two small arrow buttons beside
// the field that step the whole number in it up or down between a minimum
// and a maximum, wrapping around at either end. The Up and Down arrow keys
// in the field step it as well.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace app {

class UpDown : public QWidget {
    Q_OBJECT
public:
    // Placed at `geometry` in its parent, attached to `associate`, whose
    // text is set to the starting position.
    UpDown(QWidget* parent, const char* name, QRect geometry, QLineEdit* associate, int minimum, int maximum,
           int position);

    int Position() const { return position_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    QLineEdit* Associate() const { return associate_; }

    // One step up (+1) or down (-1). It starts from the whole number shown
    // in the field when that lies between the minimum and the maximum, and
    // from the last position otherwise; the new position is written into
    // the field.
    void Step(int direction);

    // Whether a step past either end stops there instead of wrapping round
    // (the count of a thing, where 30 then 1 would surprise).
    void SetStopsAtEnds(bool stops) { stops_ = stops; }

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* associate_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int position_;
    bool stops_ = false;
};

} // namespace app
