// The tour: starts the program on a real display, walks through its
// windows as a user would, and saves a screenshot of each, frame included,
// so the look can be reviewed. Run by tools/screenshots.sh under Xvfb.

#include "app/labels.h"
#include "app/look.h"
#include "app/messages.h"
#include "app/registry.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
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

    app::DestroyAllWindows();
    return 0;
}
