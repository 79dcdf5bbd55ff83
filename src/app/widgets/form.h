// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every window: fixed client size, title-bar buttons, placement
// on first showing, activation, the close box, modal showing and the
// stay-on-top level that holds while the program is the active program.

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class QEventLoop;

namespace app {

enum class Placement {
    DesktopCentre, // centred on the desktop's work area
    ScreenCentre,  // centred on the whole screen
    Designed,      // at the designed position
};

struct FormStyle {
    QString caption;
    QSize client;
    QColor color;             // invalid: the button face
    int fontPixels = 11;
    Placement placement = Placement::DesktopCentre;
    QPoint designedPosition;  // with Placement::Designed
    bool maximiseButton = false;
    bool escapeCloses = false; // Escape closes it as its close box does
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormStyle& style);
    ~Form() override;

    // Places the window as its placement says before it is first shown.
    void setVisible(bool visible) override;

    // Shows the window modally; returns once it has been closed or hidden.
    void ShowModal();
    bool IsShowingModally() const { return modalLoop_ != nullptr; }

    // Centres the window (frame included) as its placement says.
    void Centre();

    // The main window: closing it ends the program; it keeps the
    // stay-on-top level when the program is not active.
    void MakeMainWindow();
    bool IsMainWindow() const { return main_; }

protected:
    // Runs each time the window becomes the active window of the program
    // in place of another: in practice each time it is shown. Closing a
    // message box or a modal window it opened does not run it again.
    virtual void FormActivate() {}
    // Asked before the close box (or Escape) closes the window: false keeps
    // it open.
    virtual bool FormCloseQuery() { return true; }
    // Runs when the close box closes the window.
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Place();

    FormStyle style_;
    bool placed_ = false;
    bool main_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

// Every window, main window included, as the stay-on-top rule sees them.
QList<Form*> AllForms();

} // namespace app
