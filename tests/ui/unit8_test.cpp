// SPDX-License-Identifier: GPL-3.0-or-later
// The text work window as a user types, opens, converts and saves in it,
// the file dialogs answered from the test, on real files in a temporary
// folder: both directions with their rules, the files written byte for byte
// and read back, the dialogs' memory, cancels and missing names, the errors
// of opening, saving and converting, and the way back to the text coding
// window.

#include "testsupport.h"

#include "app/widgets/labels.h"
#include "app/widgets/look.h"
#include "app/textarea/memo.h"
#include "app/widgets/radiogroup.h"
#include "app/text.h"
#include "engine/codepage.h"
#include "engine/codetable.h"
#include "engine/cp1251.h"
#include "ui/Unit2.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"

#include <QClipboard>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

namespace {

using namespace std::string_literals;
using namespace Qt::Literals::StringLiterals;

ui::WindowRegistry& W() { return ui::Windows(); }

// The characters a memo holds for `text`: those Windows-1251 lacks as "?".
std::u16string Chars(const QString& text) { return engine::cp1251::Decode(app::ToBytes(text)); }
QByteArray Raw(const std::string& bytes) { return {bytes.data(), static_cast<qsizetype>(bytes.size())}; }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

TForm8* OpenForm8() {
    TForm8* f = app::CreateInto(W().Form8);
    f->show();
    return QTest::qWaitForWindowActive(f) ? f : nullptr;
}

// Types into a memo as the keyboard does; "\n" is the Enter key.
void TypeInto(app::Memo* memo, const QString& keys) {
    memo->setFocus();
    const QStringList lines = keys.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(memo, Qt::Key_Return);
        testsupport::TypeKeys(memo, lines[i]);
    }
}

void ChooseDirection(TForm8* f, int index) { Click(f->RadioGroup1->Button(index)); }

using testsupport::FileBytes;
using testsupport::WriteFile;

// Every byte value 1 to 255 as a text area holds it: CR and LF as the one
// line break CR LF, every other code alone.
std::string EveryByteValue() {
    std::string text;
    for (int b = 1; b <= 255; ++b) {
        if (b == '\r') text += "\r\n";
        else if (b != '\n') text += static_cast<char>(b);
    }
    return text;
}

// The override cursor of the moment, Qt::ArrowCursor when there is none.
Qt::CursorShape CursorNow() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// Chooses a code table with the keyboard: the list's first item, then down.
void ChooseTable(TForm8* f, int item) {
    f->ComboBox1->setFocus();
    QTest::keyClick(f->ComboBox1, Qt::Key_Home);
    for (int i = 0; i < item; ++i) QTest::keyClick(f->ComboBox1, Qt::Key_Down);
}

constexpr int kAscii = 0, kWin1251Hex = 1, kKoi8RDec = 3, kKoi8RHex = 4, kCp866Dec = 5, kIsoDec = 6, kUnicodeHex = 8,
              kUtf8Hex = 9, kUtf16Hex = 18;

QByteArray Koi8R(const QString& text) {
    QByteArray bytes;
    for (const QChar ch : text) bytes.append(static_cast<char>(engine::kKoi8R.Byte(ch.unicode())));
    return bytes;
}

} // namespace

class Unit8Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() {
        boxes = std::make_unique<testsupport::RecordedBoxes>();
        dialogs = std::make_unique<testsupport::AnsweredDialogs>();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        testsupport::StartProgram();
    }
    void cleanup() {
        testsupport::EndProgram();
        folder.reset();
        dialogs.reset();
        boxes.reset();
    }

    void designedWindow() {
        TForm8* f = OpenForm8();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Работа с текстом"));
        QCOMPARE(f->size(), QSize(461, 492));
        QVERIFY(f->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(f->StaticText1->text(), QStringLiteral("Работа с текстом и кодом текста"));
        QCOMPARE(f->Label1->text(), QStringLiteral("Исходный текст"));
        QCOMPARE(f->Label2->text(), QStringLiteral("Закодированый текст"));
        for (QLabel* label : {f->Label1, f->Label2}) {
            QCOMPARE(label->font().pixelSize(), 13);
            QVERIFY(label->font().bold());
        }
        // Activation coloured the headings and the direction group.
        for (QWidget* heading : std::initializer_list<QWidget*>{f->StaticText1, f->Label1, f->Label2, f->RadioGroup1})
            QCOMPARE(app::FontColor(heading), app::HeadingColor);
        QCOMPARE(f->Panel2->geometry(), QRect(0, 297, 461, 194));
        QCOMPARE(f->Memo1->geometry(), QRect(96, 48, 353, 161));
        QCOMPARE(f->Memo2->geometry(), QRect(96, 23, 353, 161));
        for (app::Memo* memo : {f->Memo1, f->Memo2}) {
            QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }
        const std::pair<QPushButton*, QString> captions[] = {
            {f->BitBtn1, QStringLiteral("Открыть")},  {f->BitBtn2, QStringLiteral("Сохранить")},
            {f->BitBtn3, QStringLiteral("Очистить")}, {f->BitBtn4, QStringLiteral("Открыть")},
            {f->BitBtn5, QStringLiteral("Сохранить")}, {f->BitBtn6, QStringLiteral("Очистить")},
            {f->BitBtn7, QStringLiteral("Выполнить")}, {f->BitBtn8, QStringLiteral("Выход")},
            {f->BitBtn9, QStringLiteral("Очистить")},
        };
        for (const auto& [button, caption] : captions) QCOMPARE(button->text(), caption);
        QCOMPARE(f->RadioGroup1->title(), QStringLiteral("Перевод"));
        QVERIFY(f->RadioGroup1->font().bold());
        QCOMPARE(f->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(f->RadioGroup1->Button(1)->text(), QStringLiteral("Код в текст"));
        QCOMPARE(f->OpenDialog1->kind(), app::FileDialog::Kind::Open);
        QCOMPARE(f->SaveDialog1->kind(), app::FileDialog::Kind::Save);
        for (app::FileDialog* dialog : {f->OpenDialog1, f->SaveDialog1})
            QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("*.txt (*.txt)")});
    }

    // Both texts take every key in either direction; Enter is a line break.
    void noKeyIsRefused_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("memo");
        for (const int direction : {0, 1})
            for (const char* memo : {"Memo1", "Memo2"})
                QTest::addRow("%s, direction %d", memo, direction) << direction << QString::fromLatin1(memo);
    }
    void noKeyIsRefused() {
        QFETCH(int, direction);
        QFETCH(QString, memo);
        TForm8* f = OpenForm8();
        QVERIFY(f);
        ChooseDirection(f, direction);
        auto* typed = f->findChild<app::Memo*>(memo);
        TypeInto(typed, QStringLiteral("  Да, 7x!\n\b\n12 3"));
        QCOMPARE(typed->Text(), Chars(QStringLiteral("  Да, 7x!\r\n12 3")));
    }

    // A text is coded, its code read back, and it is the text it was.
    void bothDirections_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("code");
        QTest::newRow("Да and Hi") << "Да\nHi" << "196 224 13 10 72 105 ";
        QTest::newRow("Да and Hi, final line break") << "Да\nHi\n" << "196 224 13 10 72 105 13 10 ";
        QTest::newRow("Привет") << "Привет" << "207 240 232 226 229 242 ";
        QTest::newRow("empty") << "" << "";
    }
    void bothDirections() {
        QFETCH(QString, keys);
        QFETCH(QString, code);
        TForm8* f = OpenForm8();
        QVERIFY(f);
        TypeInto(f->Memo1, keys);
        const std::u16string text = f->Memo1->Text();
        Click(f->BitBtn7);
        QCOMPARE(f->Memo2->Text(), Chars(code));
        QCOMPARE(f->Memo1->Text(), text);

        ChooseDirection(f, 1);
        QCOMPARE(f->Memo1->Text(), u""s);
        QCOMPARE(f->Memo2->Text(), Chars(code));
        Click(f->BitBtn7);
        QCOMPARE(f->Memo1->Text(), text);
        QCOMPARE(f->Memo2->Text(), Chars(code));
        QVERIFY(boxes->errors.isEmpty());
    }

    // Choosing a direction empties the text that "Выполнить" will replace,
    // and only that one; choosing the one already chosen empties nothing.
    void directionRules() {
        TForm8* f = OpenForm8();
        QVERIFY(f);
        TypeInto(f->Memo1, QStringLiteral("Hi"));
        TypeInto(f->Memo2, QStringLiteral("65 66 "));
        ChooseDirection(f, 0);
        QCOMPARE(f->Memo2->Text(), u"65 66 "s);
        ChooseDirection(f, 1);
        QCOMPARE(f->Memo1->Text(), u""s);
        QCOMPARE(f->Memo2->Text(), u"65 66 "s);
        TypeInto(f->Memo1, QStringLiteral("kept"));
        ChooseDirection(f, 1);
        QCOMPARE(f->Memo1->Text(), u"kept"s);
        Click(f->BitBtn7);
        QCOMPARE(f->Memo1->Text(), u"AB"s);
        ChooseDirection(f, 0);
        QCOMPARE(f->Memo2->Text(), u""s);
        QCOMPARE(f->Memo1->Text(), u"AB"s);
        // The arrow keys choose as well.
        f->RadioGroup1->Button(0)->setFocus();
        QTest::keyClick(f->RadioGroup1->Button(0), Qt::Key_Down);
        QCOMPARE(f->RadioGroup1->ItemIndex(), 1);
        QCOMPARE(f->Memo1->Text(), u""s);
    }

    void clearButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("source");    // Memo1 emptied
        QTest::addColumn<bool>("code");      // Memo2 emptied
        QTest::addColumn<QString>("focused"); // empty: the button keeps the focus
        QTest::newRow("source") << "BitBtn3" << 1 << true << false << "Memo1";
        QTest::newRow("code") << "BitBtn6" << 1 << false << true << "";
        QTest::newRow("both, from code to text") << "BitBtn9" << 1 << true << true << "Memo1";
        QTest::newRow("both, from text to code") << "BitBtn9" << 0 << true << true << "Memo1";
    }
    void clearButtons() {
        QFETCH(QString, button);
        QFETCH(int, direction);
        QFETCH(bool, source);
        QFETCH(bool, code);
        QFETCH(QString, focused);
        TForm8* f = OpenForm8();
        QVERIFY(f);
        ChooseDirection(f, direction);
        TypeInto(f->Memo1, QStringLiteral("Да"));
        TypeInto(f->Memo2, QStringLiteral("72 105 "));
        auto* pressed = f->findChild<QPushButton*>(button);
        Click(pressed);
        QCOMPARE(f->Memo1->Text(), source ? u""s : Chars(QStringLiteral("Да")));
        QCOMPARE(f->Memo2->Text(), code ? u""s : u"72 105 "s);
        // Only the middle one returns to "Текст в код".
        QCOMPARE(f->RadioGroup1->ItemIndex(), button == QLatin1String("BitBtn9") ? 0 : direction);
        QCOMPARE(QApplication::focusWidget(), focused.isEmpty() ? pressed : f->findChild<QWidget*>(focused));
        if (!focused.isEmpty()) {
            testsupport::TypeKeys(QApplication::focusWidget(), QStringLiteral("A"));
            QCOMPARE(f->Memo1->Text(), u"A"s);
        }
    }

    // What each "Сохранить" writes: the memo's text byte for byte, nothing
    // added, over whatever the file held before.
    void savedBytes_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("Hi is two bytes") << "BitBtn2" << "Hi" << QByteArray("Hi");
        QTest::newRow("a character Windows-1251 lacks is typed and saved as ?")
            << "BitBtn2" << "Ж中\U0001F600" << QByteArray("\xC6??");
        QTest::newRow("Да and Hi with a final line break") << "BitBtn2" << "Да\nHi\n" << QByteArray("\xC4\xE0\r\nHi\r\n");
        QTest::newRow("empty text, empty file") << "BitBtn2" << "" << QByteArray();
        QTest::newRow("code text") << "BitBtn5" << "72 105 " << QByteArray("72 105 ");
        QTest::newRow("empty code text") << "BitBtn5" << "" << QByteArray();
    }
    void savedBytes() {
        QFETCH(QString, button);
        QFETCH(QString, keys);
        QFETCH(QByteArray, file);
        TForm8* f = OpenForm8();
        QVERIFY(f);
        app::Memo* memo = button == QLatin1String("BitBtn2") ? f->Memo1 : f->Memo2;
        TypeInto(memo, keys);
        const std::u16string text = memo->Text();
        const QString path = folder->filePath(QStringLiteral("saved.txt"));
        WriteFile(path, QByteArray(100, 'z'));
        dialogs->answers = {path};
        Click(f->findChild<QPushButton*>(button));
        QCOMPARE(FileBytes(path), file);
        QCOMPARE(memo->Text(), text);
        QVERIFY(boxes->errors.isEmpty());
        QCOMPARE(dialogs->requests.size(), 1);
        QCOMPARE(dialogs->requests[0].dialog, QStringLiteral("SaveDialog1"));
    }

    // A character the table lacks, pasted into the source text, stays and
    // is marked; "Выполнить" and "Сохранить" refuse it by name and place,
    // the code text and the file as they were.
    void missingCharacterIsRefusedAndTheFileUntouched_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("error");
        QTest::newRow("€ in КОИ-8Р") << kKoi8RDec << u"Цена\r\n5 €"_s
                                     << u"Символа «€» (U+20AC) нет в таблице КОИ-8Р: строка 2, позиция 3."_s;
        QTest::newRow("№ in КОИ-8Р hex") << kKoi8RHex << u"№ 5"_s
                                         << u"Символа «№» (U+2116) нет в таблице КОИ-8Р: строка 1, позиция 1."_s;
        QTest::newRow("Ω in CP866") << kCp866Dec << u"a\r\nb\r\ncΩ"_s
                                    << u"Символа «Ω» (U+03A9) нет в таблице CP866: строка 3, позиция 2."_s;
    }
    void missingCharacterIsRefusedAndTheFileUntouched() {
        QFETCH(int, item);
        QFETCH(QString, pasted);
        QFETCH(QString, error);
        TForm8* f = OpenForm8();
        QVERIFY(f);
        ChooseTable(f, item);
        QGuiApplication::clipboard()->setText(pasted);
        f->Memo1->setFocus();
        QTest::keyClick(f->Memo1, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(f->Memo1->Text(), pasted.toStdU16String());
        f->Memo2->SetText(u"как было");
        Click(f->BitBtn7);
        QCOMPARE(boxes->errors, QStringList{error});
        QCOMPARE(f->Memo2->Text(), u"как было"s);
        const QString path = folder->filePath(QStringLiteral("old.txt"));
        WriteFile(path, QByteArray("old text"));
        dialogs->answers = {path};
        Click(f->BitBtn2);
        QCOMPARE(boxes->errors.size(), 2);
        QCOMPARE(boxes->errors.last(), error);
        QCOMPARE(FileBytes(path), QByteArray("old text"));
    }

    // Hi saved and opened again shows Hi with no line break and codes as
    // 72 105; that code saved and opened again holds no line break and
    // reads back as Hi.
    void savedAndOpenedAgain() {
        TForm8* f = OpenForm8();
        QVERIFY(f);
        const QString text = folder->filePath(QStringLiteral("hi.txt"));
        const QString code = folder->filePath(QStringLiteral("code.txt"));
        dialogs->answers = {text, text, code, code};
        TypeInto(f->Memo1, QStringLiteral("Hi"));
        Click(f->BitBtn2);
        Click(f->BitBtn3);
        Click(f->BitBtn1);
        QCOMPARE(f->Memo1->Text(), u"Hi"s);
        Click(f->BitBtn7);
        QCOMPARE(f->Memo2->Text(), u"72 105 "s);

        Click(f->BitBtn5);
        QCOMPARE(FileBytes(code), QByteArray("72 105 "));
        Click(f->BitBtn9);
        ChooseDirection(f, 1);
        Click(f->BitBtn4);
        QCOMPARE(f->Memo2->Text(), u"72 105 "s);
        Click(f->BitBtn7);
        QCOMPARE(f->Memo1->Text(), u"Hi"s);
        QVERIFY(boxes->errors.isEmpty());
    }

    // Lines ending in a lone LF (or CR) open as line breaks, and are saved
    // as CR LF.
    void lineBreaksOfOtherSystems_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("lone LF") << QByteArray("one\ntwo\n\nHi");
        QTest::newRow("lone CR") << QByteArray("one\rtwo\r\rHi");
    }
    void lineBreaksOfOtherSystems() {
        QFETCH(QByteArray, file);
        TForm8* f = OpenForm8();
        QVERIFY(f);
        const QString opened = folder->filePath(QStringLiteral("unix.txt"));
        const QString saved = folder->filePath(QStringLiteral("saved.txt"));
        WriteFile(opened, file);
        dialogs->answers = {opened, saved};
        Click(f->BitBtn1);
        QCOMPARE(f->Memo1->Text(), u"one\r\ntwo\r\n\r\nHi"s);
        QCOMPARE(f->Memo1->document()->blockCount(), 4);
        QCOMPARE(f->Memo1->toPlainText(), QStringLiteral("one\ntwo\n\nHi"));
        Click(f->BitBtn2);
        QCOMPARE(FileBytes(saved), QByteArray("one\r\ntwo\r\n\r\nHi"));
    }

    // Every byte value but 0 comes through file, text, code, text and file
    // as it was.
    void everyByteValueSurvives() {
        TForm8* f = OpenForm8();
        QVERIFY(f);
        const std::string all = EveryByteValue() + "\r\n" + EveryByteValue();
        const QString source = folder->filePath(QStringLiteral("all.txt"));
        const QString again = folder->filePath(QStringLiteral("again.txt"));
        WriteFile(source, Raw(all));
        dialogs->answers = {source, again};
        Click(f->BitBtn1);
        QCOMPARE(f->Memo1->Text(), engine::cp1251::Decode(all));
        Click(f->BitBtn7);
        QCOMPARE(f->Memo2->Text(), engine::TextToCodeChars(engine::cp1251::Decode(all), engine::kFirstTable));
        ChooseDirection(f, 1);
        Click(f->BitBtn7);
        QCOMPARE(f->Memo1->Text(), engine::cp1251::Decode(all));
        Click(f->BitBtn2);
        QCOMPARE(FileBytes(again), Raw(all));
        QVERIFY(boxes->errors.isEmpty());
    }

    // One open dialog for both "Открыть" and one save dialog for both
    // "Сохранить": each starts from the name last confirmed in it, a cancel
    // keeps that name, and a new window's dialogs start with no name, in the
    // folder where the last name was confirmed.
    void dialogsRememberTheirNames() {
        TForm8* f = OpenForm8();
        QVERIFY(f);
        const QString a = folder->filePath(QStringLiteral("a.txt"));
        const QString b = folder->filePath(QStringLiteral("b.txt"));
        const QString c = folder->filePath(QStringLiteral("c"));
        dialogs->answers = {a, b, std::nullopt, c, std::nullopt};
        Click(f->BitBtn1); // open a (no such file)
        Click(f->BitBtn5); // save b
        Click(f->BitBtn4); // open, cancelled
        Click(f->BitBtn2); // save c, no extension added
        Click(f->BitBtn4); // open, cancelled
        QStringList seen;
        for (const app::FileDialogRequest& request : dialogs->requests)
            seen << request.dialog + QLatin1Char(' ') + QFileInfo(request.startName).fileName();
        QCOMPARE(seen, (QStringList{"OpenDialog1 ", "SaveDialog1 ", "OpenDialog1 a.txt", "SaveDialog1 b.txt",
                                    "OpenDialog1 a.txt"}));
        QVERIFY(QFileInfo::exists(b));
        QVERIFY(QFileInfo::exists(c));
        QVERIFY(!QFileInfo::exists(c + QStringLiteral(".txt")));

        dialogs->requests.clear();
        f = OpenForm8();
        QVERIFY(f);
        Click(f->BitBtn1);
        Click(f->BitBtn2);
        QCOMPARE(dialogs->requests.size(), 2);
        QCOMPARE(dialogs->requests[0].startName, QString());
        QCOMPARE(dialogs->requests[1].startName, QString());
        QCOMPARE(dialogs->requests[0].startFolder, QFileInfo(c).absolutePath());
        QCOMPARE(dialogs->requests[1].startFolder, QFileInfo(c).absolutePath());
    }

    // A cancelled dialog, or a name that does not exist, changes nothing.
    void nothingChanges_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer"); // empty: the dialog is cancelled
        QTest::newRow("open cancelled") << "BitBtn1" << "";
        QTest::newRow("code open cancelled") << "BitBtn4" << "";
        QTest::newRow("save cancelled") << "BitBtn2" << "";
        QTest::newRow("code save cancelled") << "BitBtn5" << "";
        QTest::newRow("no such file") << "BitBtn1" << "missing.txt";
        QTest::newRow("no such folder") << "BitBtn4" << "missing/code.txt";
    }
    void nothingChanges() {
        QFETCH(QString, button);
        QFETCH(QString, answer);
        TForm8* f = OpenForm8();
        QVERIFY(f);
        TypeInto(f->Memo1, QStringLiteral("Да\n"));
        TypeInto(f->Memo2, QStringLiteral("1 2 "));
        dialogs->answers = {answer.isEmpty() ? std::nullopt : std::optional<QString>(folder->filePath(answer))};
        Click(f->findChild<QPushButton*>(button));
        QCOMPARE(f->Memo1->Text(), Chars(QStringLiteral("Да\r\n")));
        QCOMPARE(f->Memo2->Text(), u"1 2 "s);
        QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(boxes->errors.isEmpty());
        QVERIFY(boxes->messages.isEmpty());
    }

    // A name that cannot be read, or a file too long for its memo: the error
    // box, and the memo as it was.
    void openErrors_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("a folder") << "BitBtn1" << "folder.txt" << "Cannot open file %1.";
        QTest::newRow("a folder, code") << "BitBtn4" << "folder.txt" << "Cannot open file %1.";
        QTest::newRow("over capacity") << "BitBtn4" << "huge.txt" << "Text exceeds memo capacity.";
    }
    void openErrors() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, error);
        TForm8* f = OpenForm8();
        QVERIFY(f);
        QDir(folder->path()).mkpath(QStringLiteral("folder.txt"));
        if (name == QLatin1String("huge.txt")) {
            QFile huge(folder->filePath(name));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            const QByteArray line = QByteArray(1023, '7') + ' ';
            for (std::size_t written = 0; written <= app::kMemoCapacity; written += 1024) huge.write(line);
        }
        TypeInto(f->Memo1, QStringLiteral("source"));
        TypeInto(f->Memo2, QStringLiteral("65 "));
        const QString path = folder->filePath(name);
        dialogs->answers = {path};
        Click(f->findChild<QPushButton*>(button));
        QCOMPARE(boxes->errors, QStringList{error.contains(QLatin1String("%1")) ? error.arg(path) : error});
        QCOMPARE(f->Memo1->Text(), u"source"s);
        QCOMPARE(f->Memo2->Text(), u"65 "s);
        QCOMPARE(CursorNow(), Qt::ArrowCursor);
    }

    // Saving never costs the file it replaces: a disk that fills up midway,
    // or a file that cannot be created, gives the error box and leaves the
    // old file byte for byte, and the memo as it was.
    void saveErrors_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit"); // the process's file size limit, 0 for none
        QTest::addColumn<QString>("error");
        QTest::newRow("disk full") << "old.txt" << 4096 << "Stream write error.";
        QTest::newRow("folder that does not exist") << "missing/new.txt" << 0 << "Cannot create file %1.";
        QTest::newRow("a folder of that name") << "folder.txt" << 0 << "Cannot create file %1.";
    }
    void saveErrors() {
        QFETCH(QString, name);
        QFETCH(int, limit);
        QFETCH(QString, error);
        TForm8* f = OpenForm8();
        QVERIFY(f);
        QDir(folder->path()).mkpath(QStringLiteral("folder.txt"));
        const QString old = folder->filePath(QStringLiteral("old.txt"));
        QByteArray oldBytes;
        for (int i = 0; i < 20000; ++i) oldBytes.append(static_cast<char>('a' + i % 26));
        WriteFile(old, oldBytes);
        std::u16string text;
        for (int i = 0; i < 5000; ++i) text += u"Да, это текст. ";
        f->Memo1->SetText(text);
        const QString path = folder->filePath(name);
        dialogs->answers = {path};
        {
            std::optional<testsupport::FileSizeLimit> full;
            if (limit > 0) full.emplace(static_cast<rlim_t>(limit));
            Click(f->BitBtn2);
        }
        QCOMPARE(boxes->errors, QStringList{error.contains(QLatin1String("%1")) ? error.arg(path) : error});
        QCOMPARE(FileBytes(old), oldBytes);
        QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("folder.txt"), QStringLiteral("old.txt")}));
        QCOMPARE(f->Memo1->Text(), text);
        QCOMPARE(CursorNow(), Qt::ArrowCursor);
    }

    // A code text with a line break, typed or opened, fails at the first
    // piece that holds it, shown with its line break; so does any other bad
    // piece. The source text keeps what it had.
    void badCodeText_data() {
        QTest::addColumn<QString>("keys"); // typed into the code text, or
        QTest::addColumn<QByteArray>("file"); // opened into it
        QTest::addColumn<QString>("piece");
        QTest::newRow("typed line break") << "72 105\n65 66" << QByteArray() << "105\r\n65";
        QTest::newRow("line break after a space") << "72 105 \n65 66" << QByteArray() << "\r\n65";
        QTest::newRow("opened, final line break") << "" << QByteArray("72 105 \n") << "\r\n";
        QTest::newRow("a letter") << "72 1o5" << QByteArray() << "1o5";
        QTest::newRow("too large") << "72 99999999999" << QByteArray() << "99999999999";
    }
    void badCodeText() {
        QFETCH(QString, keys);
        QFETCH(QByteArray, file);
        QFETCH(QString, piece);
        TForm8* f = OpenForm8();
        QVERIFY(f);
        ChooseDirection(f, 1);
        TypeInto(f->Memo1, QStringLiteral("kept"));
        if (!file.isEmpty()) {
            const QString path = folder->filePath(QStringLiteral("code.txt"));
            WriteFile(path, file);
            dialogs->answers = {path};
            Click(f->BitBtn4);
        } else {
            TypeInto(f->Memo2, keys);
        }
        const std::u16string code = f->Memo2->Text();
        Click(f->BitBtn7);
        QCOMPARE(boxes->errors, QStringList{QStringLiteral("'%1' is not a valid integer value.").arg(piece)});
        QCOMPARE(f->Memo1->Text(), u"kept"s);
        QCOMPARE(f->Memo2->Text(), code);
        QCOMPARE(CursorNow(), Qt::ArrowCursor);
    }

    // A code text that would not fit into its memo is refused before it is
    // made; the code text shown stays.
    void codeOverCapacity() {
        TForm8* f = OpenForm8();
        QVERIFY(f);
        // Each я is coded as four characters.
        f->Memo1->SetText(std::u16string(app::kMemoCapacity / 4 + 1, u'я'));
        TypeInto(f->Memo2, QStringLiteral("72 105 "));
        Click(f->BitBtn7);
        QCOMPARE(boxes->errors, QStringList{QStringLiteral("Text exceeds memo capacity.")});
        QCOMPARE(f->Memo2->Text(), u"72 105 "s);
        QCOMPARE(f->Memo1->Length(), app::kMemoCapacity / 4 + 1);
    }

    // Opening and converting run under the wait cursor, and it is gone once
    // they are done.
    void waitCursorWhileWorking() {
        TForm8* f = OpenForm8();
        QVERIFY(f);
        const QString path = folder->filePath(QStringLiteral("text.txt"));
        WriteFile(path, QByteArray("Hi"));
        QList<Qt::CursorShape> seen;
        QList<QMetaObject::Connection> watching;
        for (app::Memo* memo : {f->Memo1, f->Memo2})
            watching << connect(memo, &app::Memo::changed, this, [&seen] { seen << CursorNow(); });
        dialogs->answers = {path};
        Click(f->BitBtn1);
        Click(f->BitBtn7);
        for (const QMetaObject::Connection& connection : watching) disconnect(connection);
        QCOMPARE(seen, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
        QCOMPARE(CursorNow(), Qt::ArrowCursor);
        QCOMPARE(f->Memo2->Text(), u"72 105 "s);
    }

    // "Работа с текстом" opens the window modally; "Выход" and the close box
    // end it, and the text coding window is active again without being
    // activated anew.
    void backToTheTextCodingWindow_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Выход") << false;
        QTest::newRow("close box") << true;
    }
    void backToTheTextCodingWindow() {
        QFETCH(bool, closeBox);
        Click(W().Start->BitBtn1);
        Click(W().Form2->Label4);
        TForm7* opener = W().Form7;
        QVERIFY(opener && QTest::qWaitForWindowActive(opener));
        app::SetFontColor(opener->Label1, app::clRed);
        bool modal = false;
        std::u16string typed;
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            TForm8* f = W().Form8;
            if (!f || !f->isVisible() || !QTest::qWaitForWindowActive(f)) return;
            poll->stop();
            modal = f->IsShowingModally() && f->isModal();
            TypeInto(f->Memo1, QStringLiteral("Да"));
            Click(f->BitBtn7);
            typed = f->Memo2->Text();
            if (closeBox) f->close();
            else Click(f->BitBtn8);
        });
        poll->start(10);
        Click(opener->BitBtn5);
        // Back in the opener's handler only once the text work window closed.
        delete poll;
        QVERIFY(modal);
        QCOMPARE(typed, u"196 224 "s);
        QVERIFY(!W().Form8->isVisible());
        QVERIFY(!W().Form8->IsShowingModally());
        QVERIFY(opener->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), opener);
        QCOMPARE(app::FontColor(opener->Label1), app::clRed);
        QVERIFY(boxes->errors.isEmpty());
    }

    // --- The code tables ------------------------------------------------------

    void tableListAndItsPlace() {
        TForm8* f = OpenForm8();
        QVERIFY(f);
        QCOMPARE(f->ComboBox1->count(), 21);
        QCOMPARE(f->ComboBox1->currentText(), u"ASCII (дес.)"_s);
        QVERIFY(!f->Label3->isVisible());
        // In free space of the window, over no designed control.
        for (QWidget* added : {static_cast<QWidget*>(f->ComboBox1), static_cast<QWidget*>(f->Label3)}) {
            QVERIFY(f->Panel1->contentsRect().contains(added->geometry()));
            for (QWidget* other : f->Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == added || other == f->ComboBox1 || other == f->Label3) continue;
                QVERIFY2(!added->geometry().intersects(other->geometry()),
                         qPrintable(added->objectName() + u" over "_s + other->objectName()));
            }
        }
    }

    // Conversions in the list's table, both ways.
    void conversionsInTheTable() {
        TForm8* f = OpenForm8();
        QVERIFY(f);
        ChooseTable(f, kKoi8RHex);
        TypeInto(f->Memo1, u"Привет\nЖ"_s);
        Click(f->BitBtn7);
        QCOMPARE(app::FromChars(f->Memo2->Chars()), u"F0 D2 C9 D7 C5 D4 0D 0A F6 "_s);
        ChooseTable(f, kUnicodeHex);
        QCOMPARE(app::FromChars(f->Memo1->Chars()), u"Привет\r\nЖ"_s); // both texts keep their characters
        ChooseDirection(f, 1);
        Click(f->BitBtn7);
        // КОИ-8Р codes read as code points.
        QCOMPARE(app::FromChars(f->Memo1->Chars()), u"\u00F0\u00D2\u00C9\u00D7\u00C5\u00D4\r\n\u00F6"_s);
        // A character КОИ-8Р lacks, in the second line.
        ChooseDirection(f, 0);
        f->Memo1->SetText(u"Привет\r\nΩ");
        ChooseTable(f, kKoi8RDec);
        f->Memo2->SetText(u"как было");
        Click(f->BitBtn7);
        QCOMPARE(boxes->errors, QStringList{u"Символа «Ω» (U+03A9) нет в таблице КОИ-8Р: строка 2, позиция 1."_s});
        QCOMPARE(app::FromChars(f->Memo2->Chars()), u"как было"_s);
    }

    // A КОИ-8Р file opened in КОИ-8Р and saved in Windows-1251 is recoded
    // byte for byte; one with a character Windows-1251 lacks is not saved,
    // and the file there keeps every byte.
    void fileRecodedFromKoi8R() {
        TForm8* f = OpenForm8();
        QVERIFY(f);
        const QString text = u"Съешь же ещё этих мягких французских булок,\r\nда выпей чаю. Ёж!\r\n"_s;
        const QString koi8r = folder->filePath(u"koi8r.txt"_s);
        const QString win1251 = folder->filePath(u"win1251.txt"_s);
        WriteFile(koi8r, Koi8R(text));
        ChooseTable(f, kKoi8RDec);
        dialogs->answers = {koi8r, win1251};
        Click(f->BitBtn1);
        QCOMPARE(app::FromChars(f->Memo1->Chars()), text);
        ChooseTable(f, kAscii);
        Click(f->BitBtn2);
        const std::string expected = app::ToBytes(text);
        QCOMPARE(FileBytes(win1251), QByteArray(expected.data(), static_cast<qsizetype>(expected.size())));
        QVERIFY(boxes->errors.isEmpty());

        const QByteArray boxes866 = "\xC9\xCD\xBB\r\n\xC8\xCD\xBC";
        const QString cp866 = folder->filePath(u"cp866.txt"_s);
        WriteFile(cp866, boxes866);
        ChooseTable(f, kCp866Dec);
        dialogs->answers = {cp866, win1251};
        Click(f->BitBtn1);
        QCOMPARE(app::FromChars(f->Memo1->Chars()), u"╔═╗\r\n╚═╝"_s);
        ChooseTable(f, kAscii);
        Click(f->BitBtn2);
        QCOMPARE(boxes->errors, QStringList{u"Символа «╔» (U+2554) нет в таблице Windows-1251: строка 1, позиция 1."_s});
        QCOMPARE(FileBytes(win1251), QByteArray(expected.data(), static_cast<qsizetype>(expected.size())));
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), (QStringList{"cp866.txt", "koi8r.txt", "win1251.txt"}));
    }

    // UTF-8 for the Unicode items: the mark skipped on reading and not
    // written; bytes that are not UTF-8 refused, the text kept.
    void utf8Files() {
        TForm8* f = OpenForm8();
        QVERIFY(f);
        const QString in = folder->filePath(u"in.txt"_s);
        const QString out = folder->filePath(u"out.txt"_s);
        WriteFile(in, QByteArray("\xEF\xBB\xBF\xD0\x96\xCE\xA9\n\xF0\x9F\x98\x80"));
        ChooseTable(f, kUtf8Hex);
        dialogs->answers = {in, out};
        Click(f->BitBtn1);
        QCOMPARE(app::FromChars(f->Memo1->Chars()), u"ЖΩ\r\n😀"_s);
        Click(f->BitBtn2);
        QCOMPARE(FileBytes(out), QByteArray("\xD0\x96\xCE\xA9\r\n\xF0\x9F\x98\x80"));

        WriteFile(in, QByteArray("\xD0\x96 \xCF\xF0\xE8"));
        dialogs->answers = {in};
        Click(f->BitBtn1);
        QCOMPARE(boxes->errors,
                 QStringList{u"Файл %1 не в кодировке UTF-8: неверный байт со смещением 3."_s.arg(in)});
        QCOMPARE(app::FromChars(f->Memo1->Chars()), u"ЖΩ\r\n😀"_s);
    }

    // A UTF-8 file read in a single-byte table shows what was read and the
    // hint; read again in UTF-8 it is the text, and the hint is gone.
    void looksLikeUtf8Hint() {
        TForm8* f = OpenForm8();
        QVERIFY(f);
        const QString path = folder->filePath(u"utf8.txt"_s);
        WriteFile(path, QByteArray("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"));
        dialogs->answers = {path, path, path};
        Click(f->BitBtn1);
        QCOMPARE(app::FromChars(f->Memo1->Chars()), u"РџСЂРёРІРµС‚"_s);
        QVERIFY(f->Label3->isVisible());
        QCOMPARE(f->Label3->text(), u"Похоже на UTF-8: «UTF-8 (шестн.)»"_s);
        ChooseTable(f, kUtf8Hex);
        QVERIFY(!f->Label3->isVisible());
        QCOMPARE(app::FromChars(f->Memo1->Chars()), u"РџСЂРёРІРµС‚"_s); // what was read stays
        Click(f->BitBtn1);
        QCOMPARE(app::FromChars(f->Memo1->Chars()), u"Привет"_s);
        QVERIFY(!f->Label3->isVisible());
        // A Windows-1251 file does not look like UTF-8.
        WriteFile(path, QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2"));
        ChooseTable(f, kAscii);
        Click(f->BitBtn4);
        QCOMPARE(app::FromChars(f->Memo2->Chars()), u"Привет"_s);
        QVERIFY(!f->Label3->isVisible());
        QVERIFY(boxes->errors.isEmpty());
    }

    // A file written in one single-byte table and opened in another gets
    // the one-line hint naming the item to choose, in the notation chosen;
    // opened in its own table, none. The files are written by iconv.
    void wrongSingleByteTableHint_data() {
        QTest::addColumn<QByteArray>("iconvName");
        QTest::addColumn<int>("openedIn");
        QTest::addColumn<QString>("hint");
        QTest::newRow("КОИ-8Р in Windows-1251") << QByteArray("KOI8-R") << kAscii << u"Похоже на «КОИ-8Р (дес.)»"_s;
        QTest::newRow("Windows-1251 in КОИ-8Р hex") << QByteArray("CP1251") << kKoi8RHex
                                                    << u"Похоже на «Windows-1251 (шестн.)»"_s;
        QTest::newRow("CP866 in Windows-1251 hex") << QByteArray("CP866") << kWin1251Hex
                                                   << u"Похоже на «CP866 (шестн.)»"_s;
        QTest::newRow("ISO 8859-5 in CP866") << QByteArray("ISO-8859-5") << kCp866Dec
                                             << u"Похоже на «ISO 8859-5 (дес.)»"_s;
        QTest::newRow("Windows-1251 in ISO 8859-5") << QByteArray("CP1251") << kIsoDec
                                                    << u"Похоже на «ASCII (дес.)»"_s;
        QTest::newRow("КОИ-8Р in its own table") << QByteArray("KOI8-R") << kKoi8RDec << QString();
    }
    void wrongSingleByteTableHint() {
        QFETCH(QByteArray, iconvName);
        QFETCH(int, openedIn);
        QFETCH(QString, hint);
        const QString text = u"Съешь же ещё этих мягких французских булок, да выпей чаю."_s;
        QProcess iconv;
        iconv.start(u"iconv"_s, {u"-f"_s, u"UTF-8"_s, u"-t"_s, QString::fromLatin1(iconvName)});
        iconv.write(text.toUtf8());
        iconv.closeWriteChannel();
        QVERIFY(iconv.waitForFinished());
        const QString path = folder->filePath(QStringLiteral("lesson.txt"));
        WriteFile(path, iconv.readAllStandardOutput());
        TForm8* f = OpenForm8();
        QVERIFY(f);
        ChooseTable(f, openedIn);
        dialogs->answers = {path};
        Click(f->BitBtn1);
        QCOMPARE(f->Label3->isVisible(), !hint.isEmpty());
        if (!hint.isEmpty()) {
            QCOMPARE(f->Label3->text(), hint);
            QVERIFY(f->Label3->geometry().right() < f->Label1->geometry().left());
        }
        QVERIFY(boxes->errors.isEmpty());
    }

private:
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
    std::unique_ptr<testsupport::AnsweredDialogs> dialogs;
    std::unique_ptr<QTemporaryDir> folder;
};

QTEST_MAIN(Unit8Test)
#include "unit8_test.moc"
