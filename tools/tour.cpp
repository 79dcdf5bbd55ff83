// The tour: starts the program on a real display, walks through its
// windows as a user would, and saves a screenshot of each, frame included,
// so the look can be reviewed. Run by tools/screenshots.sh under Xvfb.

#include "app/editcombo.h"
#include "app/labels.h"
#include "app/look.h"
#include "app/messages.h"
#include "app/registry.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"

#include <QApplication>
#include <QLineEdit>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

QString g_out;

// Lets the window manager frame and paint what was just shown.
void Settle(int ms = 300) {
    QTest::qWait(ms);
    QApplication::processEvents();
}

void Shoot(QWidget* window, const QString& name) {
    Settle();
    const QRect frame = window->frameGeometry().adjusted(-4, -4, 4, 4);
    const QPixmap shot =
        QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const QString path = QDir(g_out).filePath(name + QStringLiteral(".png"));
    if (!shot.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::printf("%s %dx%d client %dx%d\n", qPrintable(path), shot.width(), shot.height(), window->width(),
                window->height());
}

void Click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    Settle(100);
}

void Hover(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(w->rect().center()), w->mapToGlobal(QPointF(w->rect().center())),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    Settle(100);
}

template <class T>
T* Child(QWidget* window, const char* name) {
    return window->findChild<T*>(QLatin1String(name));
}

// Form5 and Form6: the division table at its designed size and grown, an
// addition with its carries and a subtraction.
void TourForm5AndForm6(app::WindowRegistry& w) {
    Click(w.Form2->Label2);
    TForm5* form5 = w.Form5;
    QTest::keyClicks(form5->Edit1, QStringLiteral("13"));
    Click(form5->BitBtn1);
    Shoot(form5, QStringLiteral("21-form5-13"));
    Click(form5->BitBtn4);
    QTest::keyClicks(form5->Edit1, QStringLiteral("999999"));
    Click(form5->BitBtn1);
    Shoot(form5, QStringLiteral("22-form5-999999"));
    Click(form5->BitBtn3);

    Click(w.Form2->Label3);
    TForm6* form6 = w.Form6;
    QTest::keyClicks(form6->Edit1, QStringLiteral("101"));
    QTest::keyClicks(form6->Edit2, QStringLiteral("11"));
    Click(form6->BitBtn1);
    Shoot(form6, QStringLiteral("31-form6-add"));
    form6->ComboBox1->setFocus();
    form6->ComboBox1->lineEdit()->selectAll();
    QTest::keyClick(form6->ComboBox1, Qt::Key_Down);
    Click(form6->BitBtn3);
    QTest::keyClicks(form6->Edit1, QStringLiteral("110"));
    QTest::keyClicks(form6->Edit2, QStringLiteral("11"));
    Click(form6->BitBtn1);
    Shoot(form6, QStringLiteral("32-form6-subtract"));
    Click(form6->BitBtn3);
    QTest::keyClicks(form6->Edit1, QStringLiteral("1"));
    QTest::keyClicks(form6->Edit2, QStringLiteral("10"));
    // The message box is modal: it is shot and closed from inside its own loop.
    QTimer::singleShot(400, form6, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            Shoot(box, QStringLiteral("33-form6-message"));
            box->close();
        }
    });
    Click(form6->BitBtn1);
    Click(form6->BitBtn4);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZELA"));
    QApplication::setQuitOnLastWindowClosed(false);
    app::ApplyLook(application);
    g_out = QCoreApplication::arguments().value(1, QStringLiteral("screenshots"));
    QDir().mkpath(g_out);

    app::CreateStartWindows();
    auto& w = app::Windows();
    w.Start->show();
    Shoot(w.Start, QStringLiteral("01-start"));

    Click(w.Start->BitBtn1);
    Shoot(w.Form2, QStringLiteral("02-topics"));
    Hover(w.Form2->Label2);
    Shoot(w.Form2, QStringLiteral("03-topics-hover"));

    // Each topic window, then back to the menu through its close box.
    const std::pair<QWidget*, QString> topics[] = {
        {w.Form2->Label1, QStringLiteral("10-form3")},
        {w.Form2->Label2, QStringLiteral("20-form5")},
        {w.Form2->Label3, QStringLiteral("30-form6")},
        {w.Form2->Label4, QStringLiteral("40-form7")},
    };
    for (const auto& [link, name] : topics) {
        Click(link);
        QWidget* shown = QApplication::activeWindow() ? QApplication::activeWindow() : nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != w.Form2 && top != w.Start) shown = top;
        if (shown) {
            Shoot(shown, name);
            shown->close();
            Settle(100);
        }
    }

    TourForm5AndForm6(w);

    app::DestroyAllWindows();
    return 0;
}
