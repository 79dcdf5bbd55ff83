// SPDX-License-Identifier: GPL-3.0-or-later
// The tour: starts the program on a real display, walks through its
// windows as a user would, and saves a screenshot of each, frame included,
// so the look can be reviewed. Run by tools/screenshots.sh under Xvfb.

#include "app/widgets/editcombo.h"
#include "engine/codepage.h"
#include "app/text.h"
#include "app/widgets/labels.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "app/widgets/registry.h"
#include "ui/windows.h"
#include "ui/Unit19.h"
#include "ui/Unit20.h"
#include "ui/Unit1.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit13.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit21.h"
#include "ui/Unit9.h"
#include "ui/Unit12.h"
#include "ui/Unit14.h"
#include "engine/practice_text.h"
#include "engine/results.h"
#include "ui/Unit15.h"
#include "ui/Unit16.h"
#include "ui/Unit17.h"
#include "ui/Unit18.h"
#include "app/sound/picture.h"
#include "app/sound/soundkit.h"
#include "app/widgets/updown.h"
#include "app/widgets/pixelgrid.h"
#include "app/practice/practice.h"
#include "app/widgets/pictures.h"
#include "app/textarea/memo.h"
#include "app/widgets/radiogroup.h"
#include "app/widgets/stringgrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QRadioButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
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
    std::printf("%s %dx%d client %dx%d at %d,%d\n", qPrintable(path), shot.width(), shot.height(), window->width(),
                window->height(), window->x(), window->y());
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

// ---- Form3 and Form9: conversion to decimal, conversion to base N ----

// While alive, every message or error box that comes up is shot and closed.
class BoxShooter {
public:
    explicit BoxShooter(QString prefix) : prefix_(std::move(prefix)) {
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || busy_) return;
            busy_ = true;
            Shoot(box, QStringLiteral("%1-box%2").arg(prefix_).arg(++count_));
            box->accept();
            busy_ = false;
        });
        poll_.start(50);
    }

private:
    QString prefix_;
    QTimer poll_;
    int count_ = 0;
    bool busy_ = false;
};

// Runs `steps` once `window` is showing, from inside its modal loop.
void WhenShown(std::function<QWidget*()> window, std::function<void(QWidget*)> steps) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, window, steps] {
        QWidget* shown = window();
        if (!shown || !shown->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        Settle(600);
        steps(shown);
    });
    poll->start(20);
}

void TourForm3AndForm9(ui::WindowRegistry& w) {
    Click(w.Form2->Label1);
    TForm3* f = w.Form3;
    f->Edit1->setFocus();
    QTest::keyClicks(f->Edit1, QStringLiteral("101"));
    Shoot(f, QStringLiteral("11-form3-typing"));

    // Six digits and the result in each base, so each base's weights show.
    const std::pair<Qt::Key, QString> bases[] = {
        {Qt::Key_Home, QStringLiteral("101011")},
        {Qt::Key_Down, QStringLiteral("777777")},
        {Qt::Key_End, QStringLiteral("1a2b3c")},
    };
    int shot = 12;
    for (const auto& [key, digits] : bases) {
        BoxShooter boxes(QStringLiteral("%1-form3").arg(shot));
        Click(f->BitBtn4);
        f->ComboBox1->setFocus();
        QTest::keyClick(f->ComboBox1, key);
        f->Edit1->setFocus();
        QTest::keyClicks(f->Edit1, digits);
        Click(f->BitBtn5);
        Shoot(f, QStringLiteral("%1-form3-base%2").arg(shot++).arg(f->ComboBox1->currentText()));
    }
    // A digit changed in the middle of the number, then Enter in the field:
    // the row shows the field's digits and their sum.
    Click(f->BitBtn4);
    f->Edit1->setFocus();
    QTest::keyClicks(f->Edit1, QStringLiteral("101101"));
    QTest::keyClick(f->Edit1, Qt::Key_Left);
    QTest::keyClick(f->Edit1, Qt::Key_Left);
    QTest::keyClick(f->Edit1, Qt::Key_Backspace);
    QTest::keyClicks(f->Edit1, QStringLiteral("0"));
    QTest::keyClick(f->Edit1, Qt::Key_Return);
    Shoot(f, QStringLiteral("14a-form3-edited-in-the-middle"));
    {
        BoxShooter boxes(QStringLiteral("15-form3-incomplete"));
        QTest::keyClick(f->Edit1, Qt::Key_Backspace);
        Click(f->BitBtn5);
    }

    WhenShown([&w] { return w.Form9.data(); },
              [](QWidget* window) {
                  auto* f9 = static_cast<TForm9*>(window);
                  Shoot(f9, QStringLiteral("16-form9"));
                  f9->Edit1->setFocus();
                  QTest::keyClicks(f9->Edit1, QStringLiteral("10,25"));
                  Click(f9->BitBtn1);
                  Shoot(f9, QStringLiteral("17-form9-result"));
                  for (int i = 0; i < 14; ++i) QTest::keyClick(f9->Edit2, Qt::Key_Up);
                  f9->Edit1->clear();
                  QTest::keyClicks(f9->Edit1, QStringLiteral("999,75"));
                  Click(f9->BitBtn1);
                  Shoot(f9, QStringLiteral("18-form9-base16"));
                  {
                      BoxShooter boxes(QStringLiteral("19-form9-base300"));
                      f9->Edit2->setText(QStringLiteral("300"));
                      Click(f9->BitBtn1);
                  }
                  Click(f9->BitBtn2);
              });
    Click(f->BitBtn6);
    Click(f->BitBtn2);
}
// Form5 and Form6: the division table at its designed size and grown, an
// addition with its carries and a subtraction.
void TourForm5AndForm6(ui::WindowRegistry& w) {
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

// Types any character, Cyrillic included, as a key with its text.
void Type(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        const int key = ch.unicode() < 128 ? ch.toUpper().unicode() : 0;
        QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(key), QString(ch), Qt::NoModifier);
    }
}

// Chooses an item of a code table list with the keyboard.
void ChooseTable(QComboBox* list, int item) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < item; ++i) QTest::keyClick(list, Qt::Key_Down);
    Settle(100);
}

void ClickCell(app::StringGrid* grid, int column, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// While the next file dialog is up: shoots it as it comes up when `first`
// names a shot, shows it in `folder`, shoots it, then confirms `name` in it
// as a user types a name and presses Enter.
void AnswerNextDialog(const QString& shot, const QString& folder, const QString& name, const QString& first = {}) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, shot, folder, name, first] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->stop();
        poll->deleteLater();
        if (!first.isEmpty()) Shoot(dialog, first);
        dialog->setDirectory(folder);
        Shoot(dialog, shot);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!field) return dialog->reject();
        field->setText(name);
        QTest::keyClick(field, Qt::Key_Return);
    });
    poll->start(50);
}

// Form8: a small text file opened (its lines ending in LF alone), coded,
// the code read back, a code text with a line break typed into it, and the
// code saved.
void TourForm8(TForm8* f, const QTemporaryDir& files) {
    Shoot(f, QStringLiteral("46-form8"));
    QFile text(files.filePath(QStringLiteral("привет.txt")));
    if (text.open(QIODevice::WriteOnly)) {
        const std::string bytes = app::ToBytes(QStringLiteral("Привет!\nКаждый символ текста\nзаписан своим кодом.\nHi\n"));
        text.write(bytes.data(), static_cast<qint64>(bytes.size()));
        text.close();
    }
    AnswerNextDialog(QStringLiteral("46a-form8-open-dialog"), files.path(), text.fileName(),
                     QStringLiteral("46a0-form8-open-dialog-first"));
    Click(f->BitBtn1);
    Shoot(f, QStringLiteral("46b-form8-opened"));
    Click(f->BitBtn7);
    Shoot(f, QStringLiteral("46c-form8-text-to-code"));
    Click(f->RadioGroup1->Button(1));
    Click(f->BitBtn7);
    Shoot(f, QStringLiteral("46d-form8-code-to-text"));
    {
        BoxShooter boxes(QStringLiteral("46e-form8-line-break"));
        f->Memo2->setFocus();
        f->Memo2->SetCaretOffset(7);
        QTest::keyClick(f->Memo2, Qt::Key_Return);
        Click(f->BitBtn7);
    }
    AnswerNextDialog(QStringLiteral("46f-form8-save-dialog"), files.path(), files.filePath(QStringLiteral("код.txt")));
    Click(f->BitBtn5);

    // A КОИ-8Р file opened in its table, and a UTF-8 file opened in
    // Windows-1251, with the hint.
    QFile koi8r(files.filePath(QStringLiteral("koi8r.txt")));
    QFile utf8(files.filePath(QStringLiteral("utf8.txt")));
    const QString letter = QStringLiteral("Привет!\nЭтот файл записан в КОИ-8Р.\n");
    if (koi8r.open(QIODevice::WriteOnly)) {
        for (const QChar ch : letter) koi8r.putChar(static_cast<char>(engine::kKoi8R.Byte(ch.unicode())));
        koi8r.close();
    }
    if (utf8.open(QIODevice::WriteOnly)) {
        utf8.write(QStringLiteral("Привет!\nЭтот файл записан в UTF-8.\n").toUtf8());
        utf8.close();
    }
    Click(f->BitBtn9);
    ChooseTable(f->ComboBox1, 3);
    AnswerNextDialog(QStringLiteral("46g-form8-open-koi8r"), files.path(), koi8r.fileName());
    Click(f->BitBtn1);
    Click(f->BitBtn7);
    Shoot(f, QStringLiteral("46h-form8-koi8r"));
    ChooseTable(f->ComboBox1, 0);
    AnswerNextDialog(QStringLiteral("46i-form8-open-utf8"), files.path(), utf8.fileName());
    Click(f->BitBtn1);
    Shoot(f, QStringLiteral("46j-form8-utf8-hint"));
    Click(f->BitBtn8);
}

// Form7 in other code tables: Привет coded in Windows-1251 and read in
// КОИ-8Р, a binary code of a cell, Unicode's grid with Greek letters coded,
// UTF-8, and a character КОИ-8Р lacks refused.
void TourCodeTables(TForm7* f) {
    Click(f->BitBtn3);
    Type(f->Memo1, QStringLiteral("Привет"));
    Click(f->BitBtn1);
    ChooseTable(f->ComboBox1, 3);
    Click(f->RadioGroup1->Button(1));
    Click(f->BitBtn1);
    Shoot(f, QStringLiteral("47a-form7-koi8r-misread"));

    Click(f->BitBtn3);
    ChooseTable(f->ComboBox1, 2);
    ClickCell(f->StringGrid1, 13, 9);
    f->Memo1->setFocus();
    Type(f->Memo1, QStringLiteral("Да"));
    Click(f->BitBtn1);
    Shoot(f, QStringLiteral("47b-form7-binary"));

    Click(f->BitBtn3);
    ChooseTable(f->ComboBox1, 8);
    ClickCell(f->StringGrid1, 0, 6);
    f->Memo1->setFocus();
    Type(f->Memo1, QStringLiteral("Ωμέγα Ж"));
    Click(f->BitBtn1);
    Shoot(f, QStringLiteral("47c-form7-unicode"));

    ChooseTable(f->ComboBox1, 9);
    Click(f->BitBtn1);
    Shoot(f, QStringLiteral("47d-form7-utf8"));
    {
        BoxShooter boxes(QStringLiteral("47e-form7-not-in-koi8r"));
        ChooseTable(f->ComboBox1, 3);
        Click(f->BitBtn1);
    }
    ChooseTable(f->ComboBox1, 5);
    Shoot(f, QStringLiteral("47f-form7-cp866"));

    // A character the table lacks, pasted: kept, marked, named.
    Click(f->BitBtn3);
    ChooseTable(f->ComboBox1, 3);
    f->Memo1->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("Цена 5 €"));
    QTest::keyClick(f->Memo1, Qt::Key_Insert, Qt::ShiftModifier);
    Shoot(f, QStringLiteral("47g-form7-missing-euro-marked"));
    {
        BoxShooter boxes(QStringLiteral("47h-form7-missing-euro-refused"));
        Click(f->BitBtn1);
    }

    // The grid in hexadecimal, its headings high and low digits.
    Click(f->BitBtn3);
    ChooseTable(f->ComboBox1, 4);
    ClickCell(f->StringGrid1, 6, 13);
    Shoot(f, QStringLiteral("47i-form7-grid-hex-headings"));

    // The source line compared across the tables.
    f->Memo1->setFocus();
    Type(f->Memo1, QStringLiteral("Ёж №5 €"));
    WhenShown([] { return ui::Windows().Form21.data(); }, [](QWidget* window) {
        Shoot(window, QStringLiteral("47j-form21-comparison"));
        static_cast<TForm21*>(window)->ComboBox1->setCurrentIndex(0);
        Settle(200);
        Shoot(window, QStringLiteral("47k-form21-comparison-decimal"));
        window->close();
    });
    Click(f->BitBtn6);
}

// Form7: a cell's code, a line coded, the code line read back, a bad code,
// a long pasted line, and the text work window opened over it.
void TourForm7(ui::WindowRegistry& w) {
    Click(w.Form2->Label4);
    TForm7* f = w.Form7;
    const QRect cell = f->StringGrid1->visualRect(f->StringGrid1->model()->index(2, 1));
    QTest::mouseClick(f->StringGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    // The table walked with the keys: it scrolls with the current cell.
    for (int i = 0; i < 7; ++i) QTest::keyClick(f->StringGrid1, Qt::Key_Down);
    for (int i = 0; i < 4; ++i) QTest::keyClick(f->StringGrid1, Qt::Key_Right);
    Shoot(f, QStringLiteral("40a-form7-table-by-keys"));
    QTest::keyClick(f->StringGrid1, Qt::Key_Home, Qt::ControlModifier);
    QTest::mouseClick(f->StringGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    f->Memo1->setFocus();
    Type(f->Memo1, QStringLiteral("Привет"));
    Click(f->BitBtn1);
    Shoot(f, QStringLiteral("41-form7-text-to-code"));

    Click(f->RadioGroup1->Button(1));
    Shoot(f, QStringLiteral("42-form7-switched"));
    Click(f->BitBtn1);
    Shoot(f, QStringLiteral("43-form7-code-to-text"));
    {
        BoxShooter boxes(QStringLiteral("44-form7-bad-code"));
        f->Memo2->setFocus();
        QTest::keyClick(f->Memo2, Qt::Key_End);
        Type(f->Memo2, QStringLiteral(" 99999999999"));
        Click(f->BitBtn1);
    }

    Click(f->BitBtn3);
    QString text;
    for (int i = 0; text.size() < 3000; ++i)
        text += QStringLiteral("Строка %1 текста, закодированная целиком. ").arg(i);
    QGuiApplication::clipboard()->setText(text);
    f->Memo1->setFocus();
    QTest::keyClick(f->Memo1, Qt::Key_Insert, Qt::ShiftModifier);
    Click(f->BitBtn1);
    Shoot(f, QStringLiteral("45-form7-long-line"));
    // The code line past its first fold and at its end: one line each time.
    f->Memo2->setFocus();
    f->Memo2->SetCaretOffset(f->Memo2->Length() / 2);
    Shoot(f, QStringLiteral("45a-form7-long-line-middle"));
    QTest::keyClick(f->Memo2, Qt::Key_End);
    Shoot(f, QStringLiteral("45b-form7-long-line-end"));

    TourCodeTables(f);
    Click(f->BitBtn3);

    QTemporaryDir files;
    WhenShown([&w] { return w.Form8.data(); }, [&files](QWidget* window) { TourForm8(static_cast<TForm8*>(window), files); });
    Click(f->BitBtn5);
    Click(f->BitBtn2);
}

// The help windows with each of their pictures: the one they open
// with, then each link's.
void TourHelp(ui::WindowRegistry& w) {
    const auto pages = [](const QString& prefix, const QStringList& links) {
        return [prefix, links](QWidget* window) {
            Shoot(window, prefix + QStringLiteral("-0"));
            for (int i = 0; i < links.size(); ++i) {
                Click(Child<app::LinkLabel>(window, qPrintable(links[i])));
                Shoot(window, QStringLiteral("%1-%2").arg(prefix).arg(i + 1));
            }
            window->close();
        };
    };
    const QStringList three = {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3")};

    Click(w.Form2->Label1);
    WhenShown([&w] { return w.Form4.data(); }, pages(QStringLiteral("50-form4"), three));
    Click(w.Form3->BitBtn3);
    Click(w.Form3->BitBtn2);

    Click(w.Form2->Label2);
    WhenShown([&w] { return w.Form10.data(); }, pages(QStringLiteral("55-form10"), {}));
    Click(w.Form5->BitBtn6);
    Click(w.Form5->BitBtn3);

    Click(w.Form2->Label3);
    WhenShown([&w] { return w.Form11.data(); },
              [pages, three](QWidget* window) {
                  window->move(40, 40); // the next opening finds it there
                  pages(QStringLiteral("56-form11"), three.mid(0, 2))(window);
              });
    Click(w.Form6->BitBtn5);
    WhenShown([&w] { return w.Form11.data(); }, pages(QStringLiteral("59-form11-again"), {}));
    Click(w.Form6->BitBtn5);
    Click(w.Form6->BitBtn4);

    // The help of the text coding window, from its link.
    Click(w.Form2->Label4);
    WhenShown([&w] { return w.Form13.data(); }, pages(QStringLiteral("58-form13"), {}));
    Click(w.Form7->Label5);
    Click(w.Form7->BitBtn4);
}

// Form17: a picture painted in 4 colours, the RGB part at #FF8000, and a
// photo (drawn here: a sky, a sun and hills in smooth gradients) beside it
// reduced to 16 colours.
QImage TourPhoto() {
    QImage photo(1200, 800, QImage::Format_RGB32);
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 560);
    sky.setColorAt(0, QColor(30, 80, 170));
    sky.setColorAt(1, QColor(250, 190, 120));
    p.fillRect(photo.rect(), sky);
    QRadialGradient sun(840, 300, 120);
    sun.setColorAt(0, QColor(255, 250, 210));
    sun.setColorAt(1, QColor(255, 150, 40));
    p.setBrush(sun);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(840, 300), 110, 110);
    QLinearGradient hill(0, 450, 0, 800);
    hill.setColorAt(0, QColor(70, 150, 60));
    hill.setColorAt(1, QColor(20, 60, 25));
    p.setBrush(hill);
    p.drawEllipse(QRectF(-300, 480, 1100, 700));
    p.setBrush(QColor(40, 110, 50));
    p.drawEllipse(QRectF(500, 540, 1000, 600));
    return photo;
}

void TourForm17(ui::WindowRegistry& w) {
    w.Start->hide();
    w.Form2->show();
    Settle();
    Click(w.Form2->Label10);
    TForm17* f = w.Form17;
    if (!f) return;
    Settle();
    f->ComboBox1->setCurrentIndex(1); // 4 colours
    // A smiling face: yellow is not among the 4, so red and blue on white.
    const char* rows[] = {"33333333", "33000033", "30200203", "30000003", "30100103", "30011003", "33000033", "33333333"};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            f->PixelGrid1->SetCurrent({x, y});
            const int colour = rows[y][x] - '0';
            if (colour == 3) continue;
            QToolButton* swatch = f->Swatches[static_cast<std::size_t>(colour)];
            swatch->click();
            const QRect cell = f->PixelGrid1->CellRect(x, y);
            QTest::mouseClick(f->PixelGrid1, Qt::LeftButton, {}, cell.center());
        }
    f->PixelGrid1->setFocus();
    Shoot(f, QStringLiteral("60-form17-painted"));

    f->ComboBox1->setCurrentIndex(5); // 16 777 216
    f->Edit3->setFocus();
    f->Edit3->selectAll();
    QTest::keyClicks(f->Edit3, QStringLiteral("#FF8000"));
    Settle(100);
    Shoot(f, QStringLiteral("61-form17-rgb"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("закат.png"));
    TourPhoto().save(path);
    f->ComboBox1->setCurrentIndex(3); // 16
    f->OpenPhoto(path);
    Shoot(f, QStringLiteral("62-form17-photo16"));
    Click(f->Label17);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("Form17Help") && top->isVisible()) Shoot(top, QStringLiteral("64-form17-help"));
    f->close();
    Settle(100);

    // The worked solution of a task of each image kind, as «Проверь себя»
    // shows it.
    int k = 0;
    for (const char* kind : {"image-volume", "image-most-colours", "image-colours-of-volumes", "colour-code",
                             "picture-code"}) {
        const engine::practice::Task task = engine::practice::MakeTask(7, 2, kind, engine::practice::Windows1251());
        const QString shot = QDir(g_out).filePath(QStringLiteral("63-image-solution-%1.png").arg(++k));
        app::practice::SolutionPicture(task).save(shot);
        std::printf("%s\n%s\n%s\n", qPrintable(shot), qPrintable(app::practice::TaskMarkup(task)),
                    qPrintable(app::practice::AnswerMarkup(task)));
    }
}

// Form19 and Form20: measuring information, codes of unequal length.
void TourMeasuring(ui::WindowRegistry& w) {
    if (!w.Form2) return;
    w.Form2->show();
    Settle(200);
    Click(w.Form2->Label8);
    if (TForm19* f = w.Form19) {
        Shoot(f, QStringLiteral("90-form19"));
        f->Edit1->setText(QStringLiteral("256"));
        f->Edit4->setText(QStringLiteral("1"));
        f->ComboBox1->setCurrentIndex(0);
        f->Edit3->setText(QStringLiteral("2048"));
        Shoot(f, QStringLiteral("91-form19-power-of-two"));
        auto* help = new THelp19;
        help->show();
        Shoot(help, QStringLiteral("97-help-measuring"));
        help->close();
        delete help;
        f->close();
        Settle(100);
    }
    Click(w.Form2->Label9);
    if (TForm20* f = w.Form20) {
        Shoot(f, QStringLiteral("92-form20"));
        Click(f->BitBtn5);
        Click(f->BitBtn5);
        Shoot(f, QStringLiteral("93-form20-steps"));
        Click(f->BitBtn6);
        Shoot(f, QStringLiteral("94-form20-completed"));
        f->LoadTable(2);
        f->Edit4->setText(QStringLiteral("0110"));
        Click(f->BitBtn4);
        Shoot(f, QStringLiteral("95-form20-no-fano"));
        f->LoadTable(3);
        f->Edit4->setText(QStringLiteral("0110100"));
        Click(f->BitBtn4);
        Shoot(f, QStringLiteral("96-form20-morse"));
        auto* help = new THelp20;
        help->show();
        Shoot(help, QStringLiteral("98-help-codes"));
        help->close();
        delete help;
        f->close();
        Settle(100);
    }
}

// Form18: a sine at 8 samples a period and 3 bits, the same at 1 bit and at
// 6 bits, a recording opened, its picture and sample table, zoomed in, and
// «Прослушать» on a machine with no sound device.
void TourForm18(ui::WindowRegistry& w) {
    Click(w.Form2->Label11);
    TForm18* f = w.Form18;
    if (!f) return;
    Shoot(f, QStringLiteral("90-form18-sine-3-bits"));
    f->Edit3->setText(QStringLiteral("1"));
    Shoot(f, QStringLiteral("90a-form18-sine-1-bit"));
    f->Edit3->setText(QStringLiteral("6"));
    f->ComboBox1->setEditText(QStringLiteral("32"));
    Shoot(f, QStringLiteral("90b-form18-sine-6-bits"));
    f->Edit1->setText(QStringLiteral("7"));
    f->ComboBox1->setEditText(QStringLiteral("8"));
    f->Edit3->setText(QStringLiteral("4"));
    Shoot(f, QStringLiteral("90c-form18-too-low-a-rate"));

    // A recording: a vowel-like sound, a few harmonics under a swell.
    QTemporaryDir files;
    app::sound::Kit* kit = app::sound::LoadKit();
    if (!kit) return;
    engine::sound::Signal voice{.rate = 44100, .channels = 2, .samples = {}};
    for (int k = 0; k < 44100 * 2; ++k) {
        const double t = k / 44100.0;
        const double swell = std::sin(3.14159265 * t / 2);
        const double v = swell * (0.5 * std::sin(2 * 3.14159265 * 220 * t) + 0.25 * std::sin(2 * 3.14159265 * 440 * t + 1) +
                                  0.15 * std::sin(2 * 3.14159265 * 660 * t + 2));
        voice.samples.push_back(static_cast<float>(v));
        voice.samples.push_back(static_cast<float>(0.8 * v));
    }
    const QByteArray wav = kit->Wav(voice, 16);
    QFile file(files.filePath(QStringLiteral("голос.wav")));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(wav);
        file.close();
    }
    AnswerNextDialog(QStringLiteral("91a-form18-open-dialog"), files.path(), file.fileName());
    Click(f->BitBtn1);
    Shoot(f, QStringLiteral("91-form18-recording"));
    f->Image1->SetStretch(0.5, 0.004);
    Shoot(f, QStringLiteral("91b-form18-recording-zoomed"));
    {
        BoxShooter boxes(QStringLiteral("92-form18-play"));
        Click(f->BitBtn6);
        Settle(500);
    }
    Click(f->Label9);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("Form18Help") && top->isVisible()) {
            Shoot(top, QStringLiteral("93-form18-help"));
            top->close();
        }
    f->close();
    Settle(100);
}

// Form12 with the sound tasks alone: each answered wrong and its solution shown.
void TourSoundTasks(ui::WindowRegistry& w) {
    Click(w.Form2->Label5);
    TForm12* f = w.Form12;
    if (!f) return;
    Type(f->Edit1, QStringLiteral("Петров Иван"));
    Type(f->Edit2, QStringLiteral("10А"));
    // The sound kinds are the last four of the list.
    const std::size_t boxes = f->CheckBoxes.size();
    for (std::size_t i = 0; i + 4 < boxes; ++i) f->CheckBoxes[i]->setChecked(false);
    Click(f->BitBtn1);
    for (std::size_t i = 0; i < 4 && i < f->Tasks().size(); ++i) {
        f->Edit6->setFocus();
        Type(f->Edit6, QStringLiteral("1"));
        QTest::keyClick(f->Edit6, Qt::Key_Return);
        Click(f->BitBtn6);
        Shoot(f, QStringLiteral("94-form12-sound-solution-%1").arg(i + 1));
        Click(f->BitBtn7);
    }
    f->close();
    Settle(100);
}

// Form15 and Form16: groups of bits from base 2 and from base 8, a product
// in base 16 and a binary quotient, and their help.
void TourForm15AndForm16(ui::WindowRegistry& w) {
    Click(w.Form2->Label6);
    TForm15* f15 = w.Form15;
    Shoot(f15, QStringLiteral("80-form15"));
    QTest::keyClicks(f15->Edit1, QStringLiteral("1011011,101"));
    QTest::keyClick(f15->Edit1, Qt::Key_Return);
    Shoot(f15, QStringLiteral("81-form15-binary"));
    f15->RadioGroup1->SetItemIndex(1);
    f15->Edit1->clear();
    QTest::keyClicks(f15->Edit1, QStringLiteral("17,49"));
    Shoot(f15, QStringLiteral("82-form15-refused"));
    QTest::keyClick(f15->Edit1, Qt::Key_Return);
    Shoot(f15, QStringLiteral("83-form15-octal"));
    WhenShown([] { return QApplication::activeModalWidget(); },
              [](QWidget* window) {
                  Shoot(window, QStringLiteral("84-form15-help"));
                  window->close();
              });
    Click(f15->BitBtn3);
    Click(f15->BitBtn4);

    Click(w.Form2->Label7);
    TForm16* f16 = w.Form16;
    Shoot(f16, QStringLiteral("85-form16"));
    for (int i = 0; i < 14; ++i) QTest::keyClick(f16->Edit3, Qt::Key_Up);
    QTest::keyClicks(f16->Edit1, QStringLiteral("3a7f"));
    Type(f16->Edit2, QString::fromUtf8("1с9в"));
    Click(f16->BitBtn1);
    Shoot(f16, QStringLiteral("86-form16-sum16"));
    f16->RadioGroup1->SetItemIndex(2);
    f16->Edit1->setText(QStringLiteral("FEDCBA9876543210"));
    f16->Edit2->setText(QStringLiteral("123456789ABCDEF"));
    Click(f16->BitBtn1);
    Shoot(f16, QStringLiteral("87-form16-product16"));
    f16->RadioGroup1->SetItemIndex(3);
    f16->Edit3->setText(QStringLiteral("2"));
    f16->Edit1->setText(QStringLiteral("1100101"));
    f16->Edit2->setText(QStringLiteral("101"));
    Click(f16->BitBtn1);
    Shoot(f16, QStringLiteral("88-form16-quotient2"));
    f16->RadioGroup1->SetItemIndex(1);
    f16->Edit1->setText(QStringLiteral("1000"));
    f16->Edit2->setText(QStringLiteral("1"));
    Click(f16->BitBtn1);
    Shoot(f16, QStringLiteral("89-form16-difference2"));
    WhenShown([] { return QApplication::activeModalWidget(); },
              [](QWidget* window) {
                  Shoot(window, QStringLiteral("90-form16-help-0"));
                  Click(Child<app::LinkLabel>(window, "Label2"));
                  Shoot(window, QStringLiteral("90-form16-help-1"));
                  window->close();
              });
    Click(f16->BitBtn3);
    Click(f16->BitBtn4);
}

// Form12: the start, a task, a wrong answer with its solution, a right one,
// the result, and the worksheet written as a PDF beside the screenshots.
void TourForm12(ui::WindowRegistry& w) {
    Click(w.Form2->Label5);
    TForm12* f = w.Form12;
    Type(f->Edit1, QStringLiteral("Иванова Мария"));
    Type(f->Edit2, QStringLiteral("7Б"));
    f->ComboBox1->setCurrentIndex(3);
    Shoot(f, QStringLiteral("60-form12-start"));
    Click(f->BitBtn1);
    Shoot(f, QStringLiteral("61-form12-task"));
    for (std::size_t i = 0; i < f->Tasks().size(); ++i) {
        const auto& task = f->Tasks()[i];
        // Every other answer wrong: a digit changed, or another letter.
        QString answer = QString::fromStdU16String(task.answer);
        if (i % 2 == 1) answer.back() = answer.back() == u'0' ? u'1' : answer.back() == u'А' ? u'Б' : u'0';
        f->Edit6->setFocus();
        Type(f->Edit6, answer);
        QTest::keyClick(f->Edit6, Qt::Key_Return);
        if (i == 1 || i == 2 || i == 3 || i == 4 || i == 5) {
            Click(f->BitBtn6);
            Shoot(f, QStringLiteral("62-form12-solution-%1").arg(i + 1));
        }
        if (i == 0) Shoot(f, QStringLiteral("62-form12-right"));
        Click(f->BitBtn7);
    }
    Shoot(f, QStringLiteral("63-form12-result"));
    const QString pdf = QDir(g_out).filePath(QStringLiteral("worksheet.pdf"));
    AnswerNextDialog(QStringLiteral("64-form12-pdf-dialog"), g_out, pdf);
    Click(f->BitBtn11);
    Click(f->BitBtn2);
    Click(f->BitBtn4);
}

// Form12 again: a look-alike letter typed for a character; then the class
// results over a folder of result files, one edited by hand and one cut off.
void TourForm12AndForm14(ui::WindowRegistry& w) {
    Click(w.Form2->Label5);
    TForm12* f = w.Form12;
    for (QCheckBox* box : f->CheckBoxes) box->setChecked(false);
    f->CheckBoxes[4]->setChecked(true); // codes only
    int variant = 1;
    const std::vector<std::string> codes{std::string(engine::practice::kCharacterCodes)};
    while (engine::practice::MakeVariant(variant, codes, 1, engine::practice::Windows1251()).front().answer != u"Н")
        ++variant;
    f->ComboBox1->setCurrentIndex(variant);
    Click(f->BitBtn1);
    Type(f->Edit6, QStringLiteral("H"));
    QTest::keyClick(f->Edit6, Qt::Key_Return);
    Shoot(f, QStringLiteral("65-form12-lookalike"));

    const QString folder = QDir(g_out).filePath(QStringLiteral("класс"));
    QDir().mkpath(folder);
    const char* const names[] = {"Иванова Мария", "Петров Пётр", "Сидоров Алексей", "Кузнецова Анна",
                                 "Смирнов Илья", "Попова Дарья", "Васильев Кирилл", "Новикова Софья"};
    for (int k = 0; k < 8; ++k) {
        engine::results::ResultRecord r{.name = names[k], .form = "8Б", .variant = k + 1,
                                        .finishedAt = "25.12.2026 09:15", .seconds = 300 + 37 * k};
        r.kinds = engine::practice::KindsOfVariant(engine::practice::AllKinds(), 10);
        const auto tasks = engine::practice::MakeTasks(r.variant, r.kinds, engine::practice::Windows1251());
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const bool right = (static_cast<int>(i) * 7 + k * 3) % 10 < 10 - k;
            const QString answer = QString::fromStdU16String(tasks[i].answer);
            r.tasks.push_back({"…", (right ? answer : QStringLiteral("0")).toStdString(), answer.toStdString(), right});
            r.writtenRight += right ? 1 : 0;
        }
        r.writtenTotal = 10;
        if (k == 5) r.writtenRight += 2; // a total edited by hand
        std::string bytes = engine::results::WriteResultFile(r);
        if (k == 7) bytes.resize(bytes.size() / 2); // cut off
        QFile file(QDir(folder).filePath(QStringLiteral("%1.txt").arg(k + 1)));
        if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    WhenShown([&w] { return w.Form14.data(); }, [folder](QWidget* shown) {
        auto* results = static_cast<TForm14*>(shown);
        results->OpenFiles({folder});
        Shoot(results, QStringLiteral("66-form14"));
        results->close();
    });
    Click(f->BitBtn12);
    ui::ReturnToTopics(f);
}

} // namespace

int main(int argc, char** argv) {
    // A home of its own: the file dialogs show its documents, and Qt's
    // settings of earlier tours (or of the user) play no part.
    const QString cache = QDir::home().filePath(QStringLiteral(".cache"));
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Documents/Уроки"));
    for (const char* name : {"Documents/урок 1.txt", "Documents/задание.txt"}) {
        QFile file(home.filePath(QString::fromUtf8(name)));
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(1500, 'a'));
    }
    if (qEnvironmentVariableIsEmpty("XDG_CACHE_HOME")) qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZELA"));
    QApplication::setQuitOnLastWindowClosed(false);
    app::ApplyLook(application);
    g_out = QCoreApplication::arguments().value(1, QStringLiteral("screenshots"));
    QDir().mkpath(g_out);

    ui::CreateStartWindows();
    auto& w = ui::Windows();
    w.Start->show();
    Shoot(w.Start, QStringLiteral("01-start"));

    Click(w.Start->BitBtn1);
    Shoot(w.Form2, QStringLiteral("02-topics"));
    // A second argument names one window's part of the tour alone.
    if (QCoreApplication::arguments().value(2) == QStringLiteral("sound")) {
        TourForm18(w);
        TourSoundTasks(w);
        app::DestroyAllWindows();
        return 0;
    }
    Hover(w.Form2->Label2);
    Shoot(w.Form2, QStringLiteral("03-topics-hover"));
    // From the keyboard: the focus on the third link.
    w.Form2->Label2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.Form2->Label2, Qt::Key_Tab);
    Shoot(w.Form2, QStringLiteral("04-topics-keyboard"));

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

    TourForm3AndForm9(w);
    TourForm5AndForm6(w);
    TourForm7(w);
    TourHelp(w);
    TourForm12(w);
    TourForm12AndForm14(w);
    TourForm15AndForm16(w);
    TourForm17(w);
    TourMeasuring(w);
    TourForm18(w);

    app::DestroyAllWindows();
    return 0;
}
