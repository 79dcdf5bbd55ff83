// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/messages.h"

#include "app/text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace app {

namespace {

MessageSink* g_sink = nullptr;

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok);
    box.setObjectName(icon == QMessageBox::NoIcon ? QStringLiteral("MessageBox") : QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    // Qt's texts are Russian, but this button says "OK", as it always has.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // A plain button, without the style's check mark.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // The program's windows stay on top while it is active; its boxes must
    // come up above them.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Long texts wrap at half the screen's width.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            label->setWordWrap(true);
            const int limit = screen->geometry().width() / 2;
            if (label->fontMetrics().horizontalAdvance(text) > limit) label->setFixedWidth(limit);
        }
    }
    box.exec();
}

} // namespace

QString ApplicationTitle() { return QCoreApplication::applicationName(); }

QString ErrorBoxText(const QString& text) {
    if (text.isEmpty()) return text;
    // Compared as codes of the program's single-byte text.
    const auto last = static_cast<unsigned char>(ToBytes(text.right(1)).front());
    return last > '.' ? text + QLatin1Char('.') : text;
}

void ShowMessage(const QString& text) {
    if (g_sink) {
        g_sink->Message(text);
        return;
    }
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowError(const QString& text) {
    const QString boxText = ErrorBoxText(text);
    if (g_sink) {
        g_sink->Error(boxText);
        return;
    }
    ShowBox(QMessageBox::Critical, boxText);
}

bool AskQuestion(const QString& text, bool yesByDefault) {
    if (g_sink) return g_sink->Question(text, yesByDefault);
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), text, QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("QuestionBox"));
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.setDefaultButton(yesByDefault ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return box.exec() == QMessageBox::Yes;
}

void SetMessageSink(MessageSink* sink) { g_sink = sink; }

} // namespace app
