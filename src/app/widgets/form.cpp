// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/form.h"

#include "app/widgets/artwork.h"
#include "app/widgets/errors.h"
#include "app/widgets/look.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

namespace app {

namespace {

QList<Form*>& Registry() {
    static QList<Form*> forms;
    return forms;
}

// The frame the window manager put around the last framed window; new
// windows are centred as if theirs will be the same.
QMargins& KnownFrame() {
    static QMargins frame;
    return frame;
}

QMargins FrameOf(const QWidget* window) {
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Windows leave the stay-on-top level while another program is active, so
// that its windows can cover them, and return to it when this one is.
void FollowApplicationState(Qt::ApplicationState state) {
    const bool onTop = state == Qt::ApplicationActive;
    for (Form* form : Registry()) {
        if (form->IsMainWindow() || !form->windowHandle()) continue;
        form->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

// The program's icon, one for every window. Its large sizes take longer to
// draw than the start window takes to paint, so the icon is given once the
// first window's first paint has reached the screen; the windows made
// later have it from the start.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == parent()) {
            // Queued: the paint is on the screen once the event is done.
            QTimer::singleShot(0, qApp, [] {
                if (QGuiApplication::windowIcon().isNull()) QGuiApplication::setWindowIcon(artwork::WindowIcon());
            });
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }
};

// An open list takes its own Escape: the list closes, the window stays. Qt's
// list closes itself while the key is checked for shortcuts but leaves the
// key unclaimed, and the window's Escape would then close the window too.
class ListKeepsItsEscape : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            event->accept();
        return false;
    }
};

} // namespace

QList<Form*> AllForms() { return Registry(); }

Form::Form(const FormStyle& style) : QWidget(nullptr), style_(style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;
    if (style.maximiseButton) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(style.caption);
    if (QGuiApplication::windowIcon().isNull()) new IconAfterFirstPaint(this);
    setFixedSize(style.client);
    setFont(Font(style.fontPixels));
    SetBackground(this, style.color.isValid() ? style.color : clBtnFace());
    if (style.escapeCloses) {
        // A shortcut, so it is Escape wherever the focus is in the window,
        // before any field's key handler could refuse it as a character.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        escape->setContext(Qt::WindowShortcut);
        connect(escape, &QShortcut::activated, this, &QWidget::close);
    }

    if (Registry().isEmpty()) {
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, &FollowApplicationState);
    }
    Registry().append(this);
}

Form::~Form() {
    Registry().removeAll(this);
    if (modalLoop_) modalLoop_->quit();
}

void Form::MakeMainWindow() { main_ = true; }

void Form::Centre() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = style_.placement == Placement::ScreenCentre ? screen->geometry() : screen->availableGeometry();
    const QMargins frame = isVisible() && frameGeometry() != geometry() ? FrameOf(this) : KnownFrame();
    const QSize outer = size().grownBy(frame);
    move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

void Form::Place() {
    if (style_.placement == Placement::Designed) {
        move(style_.designedPosition);
    } else {
        Centre();
    }
}

// The window is placed before it is shown: once its native window exists,
// a move would put the client area where the frame belongs, a title bar
// too low or too high.
void Form::setVisible(bool visible) {
    if (visible && !placed_ && !isVisible()) {
        placed_ = true;
        Place();
        // The window's lists are all made by now.
        if (style_.escapeCloses) {
            auto* keeper = new ListKeepsItsEscape(this);
            for (QComboBox* list : findChildren<QComboBox*>()) list->view()->installEventFilter(keeper);
        }
        // The first window is centred before any frame is known; once the
        // window manager has framed it, centre it again with its frame.
        if (KnownFrame().isNull() && style_.placement != Placement::Designed) {
            QTimer::singleShot(50, this, [this] {
                if (frameGeometry() == geometry()) return;
                KnownFrame() = FrameOf(this);
                Centre();
            });
        }
    }
    QWidget::setVisible(visible);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    Guard([this] { FormActivate(); });
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;
    if (frameGeometry() != geometry()) KnownFrame() = FrameOf(this);
    if (modalLoop_) modalLoop_->quit();
}

void Form::closeEvent(QCloseEvent* event) {
    bool close = true;
    Guard([this, &close] { close = FormCloseQuery(); });
    if (!close) {
        event->ignore();
        return;
    }
    event->accept();
    Guard([this] { FormClose(); });
    if (main_) QCoreApplication::quit();
}

void Form::ShowModal() {
    if (modalLoop_) return;
    setWindowModality(Qt::ApplicationModal);
    QPointer<Form> self(this);
    // The window it was opened from is the active one again once it closes,
    // whether or not a window manager would make it so; being activated
    // this way does not run its activation again.
    QPointer<QWidget> opener = QApplication::activeWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    show();
    if (isVisible()) loop.exec(QEventLoop::DialogExec);
    if (opener && opener->isVisible()) opener->activateWindow();
    if (!self) return;
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
}

} // namespace app
