// SPDX-License-Identifier: GPL-3.0-or-later
// The text area: its text is its characters exactly, whatever the widget
// shows, however it was typed, pasted or set, and long lines are folded on
// the screen only; typing and pasting keep the characters of its character
// set.

#include "app/widgets/errors.h"
#include "app/textarea/gaptext.h"
#include "app/widgets/keypress.h"
#include "app/textarea/memo.h"
#include "app/text.h"
#include "engine/cp1251.h"
#include "layersupport.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include <memory>
#include <random>

namespace {

using namespace std::string_literals;

std::u16string Chars(const QString& text) { return app::ToChars(text); }

// The characters of the Windows-1251 codes 1 to 255, each once.
std::u16string EveryCode() {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    return engine::cp1251::Decode(all);
}

// What the screen should show for a character; block breaks are not
// characters.
QChar Visible(char16_t ch) {
    if (ch == '\t') return QChar(u'\t');
    if (ch < 32) return QChar(static_cast<char16_t>(0x2400 + ch));
    if (ch == 127) return QChar(u'\u2421');
    if (ch >= 0x80 && ch <= 0x9F) return QChar(u'\uFFFD');
    if (ch == 0xAD) return QChar(u'\u2010');
    if (ch == 0x2028 || ch == 0x2029) return QChar(u'\u2424');
    if (ch == 0xFDD0 || ch == 0xFDD1) return QChar(u'\uFFFD');
    return QChar(ch);
}

bool IsHigh(char16_t ch) { return ch >= 0xD800 && ch <= 0xDBFF; }
bool IsLow(char16_t ch) { return ch >= 0xDC00 && ch <= 0xDFFF; }

// Greek letters and ASCII: a character set of a window's own.
bool GreekAndAscii(char32_t ch) { return ch < 0x80 || (ch >= 0x370 && ch <= 0x3FF); }

// The blocks of the screen, joined by "|".
QString Screen(const app::Memo& memo) {
    QStringList blocks;
    for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) blocks << b.text();
    return blocks.join(QLatin1Char('|'));
}

// The screen shows the text: every character in its place, a block break
// for each line break and each fold, and no block too long to edit quickly.
void VerifyScreenShowsText(const app::Memo& memo) {
    const std::u16string text = memo.Text();
    const std::vector<std::size_t> folds = memo.Folds();
    QString expected;
    std::size_t fold = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (fold < folds.size() && folds[fold] == i) {
            expected += QLatin1Char('|');
            ++fold;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            expected += QLatin1Char('|');
            ++i;
        } else {
            expected += Visible(text[i]);
        }
    }
    QCOMPARE(fold, folds.size());
    for (const std::size_t at : folds) QVERIFY(!(IsHigh(text[at - 1]) && IsLow(text[at])));
    QCOMPARE(Screen(memo), expected);
    for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) QVERIFY(b.length() <= 8193);
}

// A line of `count` distinct-looking characters without spaces, folded.
std::u16string LongLine(std::size_t count) {
    std::u16string line;
    for (std::size_t i = 0; i < count; ++i) line += static_cast<char16_t>(u'a' + i % 26);
    return line;
}

// The caret at the end of the block before the first fold: the same text
// offset as the start of the block after it, but on the first line.
void CaretAtEndOfFirstBlock(app::Memo& memo) {
    QTextCursor cursor(memo.document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    memo.setTextCursor(cursor);
}

void Paste(app::Memo& memo, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&memo, Qt::Key_Insert, Qt::ShiftModifier);
}

// `data` dragged from another program and dropped at the top left.
void Drop(app::Memo& memo, const QMimeData& data) {
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &drop);
}

// Runs `act` on the context menu once it is showing.
void OnContextMenu(std::function<void(QMenu*)> act) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        poll->stop();
        poll->deleteLater();
        act(menu);
        menu->close();
    });
    poll->start(10);
}

QAction* MenuAction(QMenu* menu, const char* name) {
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String(name)) return action;
    return nullptr;
}

// What a screen reader reads of a memo.
QAccessibleTextInterface* Reader(app::Memo* memo) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(memo);
    return accessible ? accessible->textInterface() : nullptr;
}

// The piece of the text a screen reader gets at an offset, as "start:end:text".
QString PieceAt(QAccessibleTextInterface* reader, int offset, QAccessible::TextBoundaryType boundary,
                int which = 0) {
    int start = 0;
    int end = 0;
    const QString text = which < 0   ? reader->textBeforeOffset(offset, boundary, &start, &end)
                         : which > 0 ? reader->textAfterOffset(offset, boundary, &start, &end)
                                     : reader->textAtOffset(offset, boundary, &start, &end);
    return QStringLiteral("%1:%2:%3").arg(start).arg(end).arg(text);
}

// The text changes told to a screen reader while alive, as
// "insert|remove|update at: removed -> inserted".
class ToldChanges {
public:
    ToldChanges() {
        told().clear();
        QAccessible::installUpdateHandler(&Record);
    }
    ~ToldChanges() { QAccessible::installUpdateHandler(nullptr); }
    ToldChanges(const ToldChanges&) = delete;
    ToldChanges& operator=(const ToldChanges&) = delete;
    static QStringList& told() {
        static QStringList list;
        return list;
    }

private:
    static void Record(QAccessibleEvent* event) {
        const auto line = [](const char* kind, int at, const QString& removed, const QString& inserted) {
            told() << QStringLiteral("%1 %2: %3 -> %4").arg(QLatin1String(kind)).arg(at).arg(removed, inserted);
        };
        switch (event->type()) {
        case QAccessible::TextInserted: {
            const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
            line("insert", e->changePosition(), {}, e->textInserted());
            break;
        }
        case QAccessible::TextRemoved: {
            const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
            line("remove", e->changePosition(), e->textRemoved(), {});
            break;
        }
        case QAccessible::TextUpdated: {
            const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
            line("update", e->changePosition(), e->textRemoved(), e->textInserted());
            break;
        }
        default: break;
        }
    }
};

} // namespace

class MemoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        memo = new app::Memo(window.get(), "Memo1", {0, 0, 400, 300}, {});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        memo->setFocus();
    }
    void cleanup() { window.reset(); }

    void everyCodeSurvivesSettingAndCopying() {
        const std::u16string all = EveryCode() + u"\r\n" + EveryCode();
        memo->SetText(all);
        QCOMPARE(memo->Text(), all);
        VerifyScreenShowsText(*memo);
        QCOMPARE(memo->document()->blockCount(), 2);

        // Copied and pasted back, within the program, nothing changes.
        memo->selectAll();
        memo->copy();
        memo->Clear();
        QCOMPARE(memo->Text(), u""s);
        QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(memo->Text(), all);
        // Other programs get each line break as a line break of theirs.
        QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("\r\n")));
        QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 3);
    }

    void lineBreaksAndControlCodesOnScreen_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("screen");
        QTest::newRow("CR LF breaks the line") << QByteArray("a\r\nb") << "a|b";
        QTest::newRow("lone CR") << QByteArray("a\rb") << "a\u240Db";
        QTest::newRow("lone LF") << QByteArray("a\nb") << "a\u240Ab";
        QTest::newRow("LF then CR") << QByteArray("a\n\rb") << "a\u240A\u240Db";
        QTest::newRow("LF before CR LF") << QByteArray("a\n\r\nb") << "a\u240A|b";
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << "a\u240D|b";
        QTest::newRow("break at both ends") << QByteArray("\r\nx\r\n") << "|x|";
        QTest::newRow("tab as it is") << QByteArray("a\tb") << "a\tb";
        QTest::newRow("control codes") << QByteArray("\x01\x1b\x7f") << "\u2401\u241B\u2421";
        QTest::newRow("byte without a character") << QByteArray("\x98") << "\uFFFD";
        QTest::newRow("soft hyphen") << QByteArray("\xAD") << "\u2010";
        QTest::newRow("NUL ends the text") << QByteArray("A\0B", 3) << "A";
    }

    void lineBreaksAndControlCodesOnScreen() {
        QFETCH(QByteArray, text);
        QFETCH(QString, screen);
        // The text as a Windows-1251 file gives it.
        const std::u16string held = engine::cp1251::Decode({text.constData(), static_cast<std::size_t>(text.size())});
        memo->SetText(held);
        QCOMPARE(Screen(*memo), screen);
        QCOMPARE(memo->Text(), held.substr(0, held.find(u'\0')));
    }

    void enterAndTypedCharacters_data() {
        QTest::addColumn<bool>("lineBreaks");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("enter breaks the line") << true << "a\rb" << "a\r\nb";
        QTest::newRow("enter does nothing") << false << "a\rb" << "ab";
        QTest::newRow("backspace takes the whole line break") << true << "a\r\b" << "a";
        QTest::newRow("outside the code page") << true << "Жé中€" << "Ж??€";
        QTest::newRow("control keys type nothing") << true << "a\x01\x03z" << "z";
    }

    void enterAndTypedCharacters() {
        QFETCH(bool, lineBreaks);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        app::Memo field(window.get(), "Memo2", {0, 0, 200, 50}, {.lineBreaks = lineBreaks});
        field.show();
        field.setFocus();
        for (const QChar key : keys) {
            if (key == QLatin1Char('\r')) QTest::keyClick(&field, Qt::Key_Return);
            else testsupport::TypeKeys(&field, QString(key));
        }
        QCOMPARE(field.Text(), Chars(text));
    }

    void pastedText_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::newRow("every line break becomes CR LF") << "x\ny\r\nz\rw" << "x\r\ny\r\nz\r\nw";
        QTest::newRow("outside the code page") << "Да, 中 \U0001F600!" << "Да, ? ?!";
        QTest::newRow("NUL ends it") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << "ab";
        QTest::newRow("tab stays") << "a\tb" << "a\tb";
    }

    void pastedText() {
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        Paste(*memo, clipboard);
        QCOMPARE(memo->Text(), Chars(text));
        VerifyScreenShowsText(*memo);
    }

    // A read-only memo takes no paste, by the keys, past a key filter or
    // from a screen reader.
    void readOnlyTakesNoPaste() {
        memo->SetText(u"kept");
        memo->setReadOnly(true);
        Paste(*memo, QStringLiteral("x"));
        testsupport::TypeControl(memo, 'V');
        app::OnKeyPress(memo, [](char&) {});
        Paste(*memo, QStringLiteral("x"));
        QAccessible::queryAccessibleInterface(memo)->editableTextInterface()->insertText(0, QStringLiteral("x"));
        QCOMPARE(memo->Text(), u"kept"s);
    }

    // Characters Windows-1251 lacks, set by the program, are held and shown
    // as they are; those the widget would show as nothing, or take for a
    // break of its blocks, are shown by stand-ins.
    void charactersOutsideTheCodePageOnScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("screen");
        QTest::newRow("Greek, Chinese, box drawing") << "αΩ中╬" << "αΩ中╬";
        QTest::newRow("beyond the first 65,536") << "a\U0001F600b" << "a\U0001F600b";
        QTest::newRow("C1 controls") << "\u0080\u0085\u009F" << "\uFFFD\uFFFD\uFFFD";
        QTest::newRow("line and paragraph separators") << "a\u2028b\u2029c" << "a\u2424b\u2424c";
        QTest::newRow("the document's frame marks") << "\uFDD0x\uFDD1" << "\uFFFDx\uFFFD";
        const QString lone = QString::fromUtf16(u"a\xD800" u"b");
        QTest::newRow("a lone half of a pair") << lone << lone;
    }

    void charactersOutsideTheCodePageOnScreen() {
        QFETCH(QString, text);
        QFETCH(QString, screen);
        memo->SetText(Chars(text));
        QCOMPARE(Screen(*memo), screen);
        QCOMPARE(memo->Text(), Chars(text));
        QCOMPARE(memo->document()->blockCount(), 1);
        VerifyScreenShowsText(*memo);
    }

    // Whichever way characters come in, the character set keeps its own and
    // puts "?" for each other one, a surrogate pair as one character.
    void characterSetDecidesWhatComesIn_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        const QString mixed = QStringLiteral("Жα中\U0001F600.");
        for (const char* way : {"typed", "input method", "pasted", "dropped", "the widget's own insert"}) {
            QTest::addRow("Windows-1251, %s", way) << "Windows-1251" << way << mixed << "Ж???.";
            QTest::addRow("every character, %s", way) << "every" << way << mixed << mixed;
            QTest::addRow("Greek and ASCII, %s", way) << "Greek" << way << mixed << "?α??.";
        }
        // Several lines: each "?" for a pair moves the lines after it.
        for (const char* way : {"pasted", "dropped", "the widget's own insert"}) {
            QTest::addRow("lines, Windows-1251, %s", way)
                << "Windows-1251" << way << "\U0001F600\nab\U0001F601\n\nЖ" << "?\r\nab?\r\n\r\nЖ";
        }
    }

    void characterSetDecidesWhatComesIn() {
        QFETCH(QString, set);
        QFETCH(QString, way);
        QFETCH(QString, input);
        QFETCH(QString, text);
        if (set == QLatin1String("every")) memo->SetCharacterSet(nullptr);
        if (set == QLatin1String("Greek")) memo->SetCharacterSet(GreekAndAscii);
        if (way == QLatin1String("typed")) {
            testsupport::TypeText(memo, input);
        } else if (way == QLatin1String("input method")) {
            QInputMethodEvent commit;
            commit.setCommitString(input);
            QApplication::sendEvent(memo, &commit);
        } else if (way == QLatin1String("pasted")) {
            Paste(*memo, input);
        } else if (way == QLatin1String("dropped")) {
            QMimeData dropped;
            dropped.setText(input);
            Drop(*memo, dropped);
        } else {
            memo->insertPlainText(input);
        }
        QCOMPARE(memo->Text(), Chars(text));
        QTest::qWait(0);
        VerifyScreenShowsText(*memo);
    }

    // A window's Unicode key handler sees typed characters themselves and
    // may replace one; what it leaves or puts reaches the memo, whose set
    // then decides.
    void charHandlerBeforeTheCharacterSet() {
        QList<char32_t> seen;
        app::OnCharPress(memo, [&](char32_t& ch) {
            seen << ch;
            if (ch == U'中') ch = U'Ж';
        });
        testsupport::TypeText(memo, QStringLiteral("中Ω\U0001F600a"));
        QCOMPARE(seen, (QList<char32_t>{U'中', U'Ω', 0x1F600, U'a'}));
        QCOMPARE(memo->Text(), u"Ж??a"s);
        memo->SetCharacterSet(GreekAndAscii);
        testsupport::TypeText(memo, QStringLiteral("Ω中"));
        QCOMPARE(memo->Text(), u"Ж??aΩ?"s);
    }

    // Copied from a memo holding characters Windows-1251 lacks, lone CR and
    // LF among them, the text pastes into a memo of every character exactly
    // as it was, and into one of Windows-1251 with "?" for each character
    // that lacks; other programs get the characters themselves.
    void copiedCharactersPasteAsTheyWere() {
        const std::u16string text = u"αβ\U0001F600\r\nx\ry\nЖ\u0085";
        memo->SetText(text);
        QCOMPARE(memo->Text(), text);
        memo->selectAll();
        memo->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("αβ\U0001F600\nx\ry\nЖ\u0085"));
        app::Memo every(window.get(), "Memo2", {0, 0, 200, 50}, {});
        every.SetCharacterSet(nullptr);
        every.show();
        every.setFocus();
        QTest::keyClick(&every, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(every.Text(), text);
        memo->Clear();
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(memo->Text(), u"???\r\nx\ry\nЖ?"s);
        VerifyScreenShowsText(*memo);
    }

    // A long line of surrogate pairs is folded between pairs; Backspace and
    // Delete take a pair whole, at a fold too, and the undo history gives
    // every character back.
    void surrogatePairsAtAFoldAndInTheHistory() {
        memo->SetCharacterSet(nullptr);
        std::u16string line = u"x";
        while (line.size() < 6000) line += u"\U0001F600";
        memo->SetText(line);
        QCOMPARE(memo->Folds(), std::vector<std::size_t>{4095});
        VerifyScreenShowsText(*memo);
        const std::u16string original = line;

        memo->SetCaretOffset(4095);
        testsupport::TypeBackspace(memo);
        line.erase(4093, 2);
        QCOMPARE(memo->Text(), line);
        QCOMPARE(memo->CaretOffset(), std::size_t{4093});
        QTest::keyClick(memo, Qt::Key_Delete);
        line.erase(4093, 2);
        QCOMPARE(memo->Text(), line);
        QTest::keyClick(memo, Qt::Key_Right);
        QCOMPARE(memo->CaretOffset(), std::size_t{4095});
        testsupport::TypeText(memo, QStringLiteral("Ω\U0001F601"));
        line.insert(4095, u"Ω\U0001F601");
        QCOMPARE(memo->Text(), line);
        VerifyScreenShowsText(*memo);

        const std::u16string typed = line;
        for (int step = 0; step < 3; ++step) testsupport::TypeControl(memo, 'Z');
        QCOMPARE(memo->Text(), original);
        for (int step = 0; step < 3; ++step) testsupport::TypeControl(memo, 'Y');
        QCOMPARE(memo->Text(), typed);
        VerifyScreenShowsText(*memo);
    }

    // The text held with its gap reads, copies and changes as a plain
    // string would, wherever the gap happens to be.
    // Taken over with room to spare or without.
    void gapTextActsAsAPlainString_data() {
        QTest::addColumn<int>("room");
        QTest::newRow("no room") << 0;
        QTest::newRow("room for a few edits") << 100;
    }
    void gapTextActsAsAPlainString() {
        QFETCH(int, room);
        std::mt19937 random(11);
        const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
        app::GapText text;
        std::u16string model = u"start";
        std::u16string taken;
        taken.reserve(model.size() + static_cast<std::size_t>(room));
        taken = model;
        text.Assign(std::move(taken));
        for (int step = 0; step < 3000; ++step) {
            const std::size_t from = pick(model.size());
            const std::size_t count = pick(std::min<std::size_t>(model.size() - from, 40));
            switch (pick(4)) {
            case 0:
            case 1: {
                std::u16string chars(pick(step % 100 == 0 ? 5000 : 30), u'\0');
                for (char16_t& c : chars) c = static_cast<char16_t>(u'a' + pick(25));
                text.Replace(from, count, chars);
                model.replace(from, count, chars);
                // The characters on either side of the gap, now at the new ones' end.
                const std::size_t end = from + chars.size();
                for (std::size_t at = from > 0 ? from - 1 : 0; at < std::min(model.size(), end + 2); ++at)
                    QCOMPARE(text[at], model[at]);
                break;
            }
            case 2: QCOMPARE(text.View(from, count), std::u16string_view(model).substr(from, count)); break;
            case 3: QCOMPARE(text.Copy(from, count), model.substr(from, count)); break;
            default: QCOMPARE(text.Whole(), model);
            }
            QCOMPARE(text.size(), model.size());
            if (!model.empty()) {
                const std::size_t at = pick(model.size() - 1);
                QCOMPARE(text[at], model[at]);
            }
        }
        QCOMPARE(text.Whole(), model);
    }

    void tooLongATextIsRefused() {
        memo->SetText(u"keep");
        const std::u16string huge(app::kMemoCapacity + 1, u'x');
        try {
            memo->SetText(huge);
            QFAIL("accepted");
        } catch (const app::Error& e) {
            QCOMPARE(e.text(), QStringLiteral("Text exceeds memo capacity"));
        }
        QCOMPARE(memo->Text(), u"keep"s);
        // Characters after a NUL are not held, so they do not count.
        std::u16string cut = u"ab"s + u'\0' + huge;
        memo->SetText(cut);
        QCOMPARE(memo->Text(), u"ab"s);
    }

    void foldsStayOutOfTheText() {
        std::u16string code;
        for (int i = 0; i < 5000; ++i) code += Chars(QString::number(100 + i % 156)) + u' ';
        memo->SetText(code);
        QVERIFY(memo->document()->blockCount() > 3);
        QCOMPARE(memo->Text(), code);
        VerifyScreenShowsText(*memo);
        for (const std::size_t fold : memo->Folds()) QCOMPARE(code[fold - 1], u' '); // between codes
        memo->selectAll();
        memo->copy();
        QCOMPARE(Chars(QGuiApplication::clipboard()->text()), code);

        // Without spaces, a line is folded every 4096 characters.
        memo->SetText(LongLine(10000));
        QCOMPARE(memo->Folds(), (std::vector<std::size_t>{4096, 8192}));
    }

    // Keys at a fold act on the characters on either side of it, from the
    // start of the later block or from the end of the earlier one.
    void keysCrossAFold_data() {
        QTest::addColumn<bool>("fromEndOfBlock");
        QTest::addColumn<QString>("keys"); // ← → Shift+← (⇠), ⌫ Backspace, ⌦ Delete, letters typed
        QTest::addColumn<int>("removeAt");   // relative to the fold
        QTest::addColumn<int>("removeCount");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<int>("caret"); // relative to the fold

        QTest::newRow("backspace from the next block") << false << "⌫" << -1 << 1 << "" << -1;
        QTest::newRow("backspace from the block end") << true << "⌫" << -1 << 1 << "" << -1;
        QTest::newRow("delete from the block end") << true << "⌦" << 0 << 1 << "" << 0;
        QTest::newRow("delete from the next block") << false << "⌦" << 0 << 1 << "" << 0;
        QTest::newRow("left from the next block") << false << "←" << 0 << 0 << "" << -1;
        QTest::newRow("right from the block end") << true << "→" << 0 << 0 << "" << 1;
        QTest::newRow("right then left") << true << "→←←" << 0 << 0 << "" << -1;
        QTest::newRow("typing at the block end") << true << "XY" << 0 << 0 << "XY" << 2;
        QTest::newRow("selecting across and typing") << false << "→⇠⇠Z" << -1 << 2 << "Z" << 0;
    }

    void keysCrossAFold() {
        QFETCH(bool, fromEndOfBlock);
        QFETCH(QString, keys);
        QFETCH(int, removeAt);
        QFETCH(int, removeCount);
        QFETCH(QString, inserted);
        QFETCH(int, caret);
        const std::u16string line = LongLine(6000);
        memo->SetText(line);
        const auto fold = static_cast<int>(memo->Folds().at(0));
        if (fromEndOfBlock) CaretAtEndOfFirstBlock(*memo);
        else memo->SetCaretOffset(static_cast<std::size_t>(fold));
        QCOMPARE(memo->CaretOffset(), static_cast<std::size_t>(fold));
        for (const QChar key : keys) {
            switch (key.unicode()) {
            case u'←': QTest::keyClick(memo, Qt::Key_Left); break;
            case u'→': QTest::keyClick(memo, Qt::Key_Right); break;
            case u'⇠': QTest::keyClick(memo, Qt::Key_Left, Qt::ShiftModifier); break;
            case u'⌫': testsupport::TypeBackspace(memo); break;
            case u'⌦': QTest::keyClick(memo, Qt::Key_Delete); break;
            default: testsupport::TypeText(memo, QString(key));
            }
        }
        std::u16string expected = line;
        expected.replace(static_cast<std::size_t>(fold + removeAt), static_cast<std::size_t>(removeCount),
                         Chars(inserted));
        QCOMPARE(memo->Text(), expected);
        QCOMPARE(memo->CaretOffset(), static_cast<std::size_t>(fold + caret));
        VerifyScreenShowsText(*memo);
    }

    // A one-line memo shows its text however it was pasted: after a pasted
    // line end, after a line of thousands of characters, after several
    // lines; and once emptied, what is typed next.
    void oneLineMemoAlwaysShowsItsText_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown"); // the end of the line the view shows
        QTest::addColumn<QString>("held");
        QTest::newRow("a line with its line end") << QStringLiteral("Привет\r\n") << QStringLiteral("Привет␍␊")
                                                  << QStringLiteral("Привет\r\n");
        QTest::newRow("a line with the desktop's line end") << QStringLiteral("Привет\n") << QStringLiteral("Привет␍␊")
                                                            << QStringLiteral("Привет\r\n");
        QTest::newRow("9,000 characters, then a word") << QString(9000, QLatin1Char('x')) + QStringLiteral("Привет")
                                                        << QStringLiteral("xxxПривет")
                                                        << QString(9000, QLatin1Char('x')) + QStringLiteral("Привет");
        QTest::newRow("codes on several lines") << QStringLiteral("207 240\n232 226\n229 242\n")
                                                << QStringLiteral("226␍␊229 242␍␊")
                                                << QStringLiteral("207 240\r\n232 226\r\n229 242\r\n");
    }
    void oneLineMemoAlwaysShowsItsText() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, held);
        app::Memo one(window.get(), "Memo1", {16, 32, 185, 41},
                      {.lineBreaks = false, .wordWrap = false, .horizontalScrollBar = true});
        one.SetCharacterSet(nullptr);
        one.show();
        one.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Paste(one, pasted);
        QApplication::processEvents();
        QCOMPARE(one.Text(), Chars(held));
        QVERIFY2(testsupport::ShownInView(one).endsWith(shown), qPrintable(testsupport::ShownInView(one)));
        // The caret steps over a line break as one character.
        if (held.endsWith(QLatin1Char('\n'))) {
            QTest::keyClick(&one, Qt::Key_Left);
            QCOMPARE(one.CaretOffset(), one.Length() - 2);
            QTest::keyClick(&one, Qt::Key_Right);
            QCOMPARE(one.CaretOffset(), one.Length());
        }
        // Emptied and typed into, it shows what is typed.
        one.Clear();
        testsupport::TypeText(&one, QStringLiteral("abc"));
        QApplication::processEvents();
        QCOMPARE(testsupport::ShownInView(one), QStringLiteral("abc"));
        Paste(one, QStringLiteral("Привет"));
        QApplication::processEvents();
        QCOMPARE(testsupport::ShownInView(one), QStringLiteral("abcПривет"));
    }

    // In a one-line memo, Home and End go to the ends of its one line, folds
    // and line breaks unseen, and Shift selects as they go; Up, Down and the
    // pages find no other line and leave the caret where it is.
    void oneLineMemoKeys_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("anchorAfter");
        QTest::addColumn<int>("caretAfter");
        // A folded line of 10,000 characters, a line break, "short": one
        // line of 10,007 characters on the screen.
        QTest::newRow("End crosses the folds and the line break") << 100 << int(Qt::Key_End) << false << 10007 << 10007;
        QTest::newRow("Home crosses the folds") << 9000 << int(Qt::Key_Home) << false << 0 << 0;
        QTest::newRow("Home from after the line break") << 10004 << int(Qt::Key_Home) << false << 0 << 0;
        QTest::newRow("Shift+End selects to the end") << 100 << int(Qt::Key_End) << true << 100 << 10007;
        QTest::newRow("Down stays") << 3 << int(Qt::Key_Down) << false << 3 << 3;
        QTest::newRow("Down from the end stays") << 10004 << int(Qt::Key_Down) << false << 10004 << 10004;
        QTest::newRow("Up stays") << 10004 << int(Qt::Key_Up) << false << 10004 << 10004;
        QTest::newRow("Page Up stays") << 4500 << int(Qt::Key_PageUp) << false << 4500 << 4500;
    }

    void oneLineMemoKeys() {
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(int, anchorAfter);
        QFETCH(int, caretAfter);
        app::Memo one(window.get(), "Memo2", {0, 0, 185, 41},
                      {.lineBreaks = false, .wordWrap = false, .horizontalScrollBar = true});
        one.show();
        one.setFocus();
        one.SetText(LongLine(10000) + u"\r\nshort");
        one.SetCaretOffset(static_cast<std::size_t>(caret));
        QTest::keyClick(&one, static_cast<Qt::Key>(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(one.AnchorOffset(), static_cast<std::size_t>(anchorAfter));
        QCOMPARE(one.CaretOffset(), static_cast<std::size_t>(caretAfter));
    }

    void pastingIntoALongLineFoldsItAnew() {
        memo->SetText(LongLine(6000));
        memo->SetCaretOffset(100);
        const QString chunk = app::FromChars(LongLine(9000)).toUpper();
        Paste(*memo, chunk);
        std::u16string expected = LongLine(6000);
        expected.insert(100, Chars(chunk));
        QCOMPARE(memo->Text(), expected);
        QCOMPARE(memo->CaretOffset(), std::size_t{9100});
        VerifyScreenShowsText(*memo);
    }

    void undoAndRedo() {
        testsupport::TypeText(memo, QStringLiteral("abc"));
        testsupport::TypeBackspace(memo);
        Paste(*memo, QStringLiteral("XY"));
        QCOMPARE(memo->Text(), u"abXY"s);
        const std::vector<std::u16string> steps = {u"ab", u"abc", u""};
        for (const std::u16string& step : steps) {
            testsupport::TypeControl(memo, 'Z');
            QCOMPARE(memo->Text(), step);
        }
        testsupport::TypeControl(memo, 'Y');
        QCOMPARE(memo->Text(), u"abc"s);
        testsupport::TypeControl(memo, 'Y');
        QCOMPARE(memo->Text(), u"ab"s);
        // A new edit forgets what could have been redone.
        testsupport::TypeText(memo, QStringLiteral("!"));
        QVERIFY(!memo->CanRedo());
        memo->SetText(u"new");
        QVERIFY(!memo->CanUndo());
    }

    // A screen reader reads the text the memo holds: folds unseen, every
    // character as it is, a surrogate pair one character, and the caret at
    // the end of a text of n characters at n.
    void screenReaderReadsTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("everyCharacter");
        QTest::newRow("a line of 10,000 characters, folded twice") << app::FromChars(LongLine(10000)) << false;
        QTest::newRow("lines, a lone CR and LF, control codes")
            << QStringLiteral("ab\r\ncd\re\nf\x01\x1b\x7f\u0098\t") << false;
        QTest::newRow("surrogate pairs, a pair at a fold")
            << QStringLiteral("x") + QString(QStringLiteral("\U0001F600")).repeated(3000) << true;
    }

    void screenReaderReadsTheText() {
        QFETCH(QString, text);
        QFETCH(bool, everyCharacter);
        if (everyCharacter) memo->SetCharacterSet(nullptr);
        memo->SetText(Chars(text));
        QAccessibleTextInterface* reader = Reader(memo);
        QVERIFY(reader);
        const int characters = static_cast<int>(text.toUcs4().size());
        QCOMPARE(reader->characterCount(), characters);
        QCOMPARE(reader->text(0, characters), text);
        memo->moveCursor(QTextCursor::End);
        QCOMPARE(reader->cursorPosition(), characters);
        // Character by character, the reader's pieces make up the text.
        QString read;
        for (int at = 0; at < characters;) {
            int start = 0;
            int end = 0;
            read += reader->textAtOffset(at, QAccessible::CharBoundary, &start, &end);
            QCOMPARE(start, at);
            QVERIFY(end > at);
            at = end;
        }
        QCOMPARE(read, text);
        // The caret set by the reader is where the text says.
        reader->setCursorPosition(characters - 1);
        const char32_t last = text.toUcs4().back();
        QCOMPARE(app::FromChars(memo->Text().substr(memo->CaretOffset())), QString::fromUcs4(&last, 1));
    }

    // Lines as a screen reader reads them: a line of the text where nothing
    // wraps, however folded; a line of the screen where words wrap, never
    // ended by a fold; a paragraph is a line of the text, its line break
    // included.
    void screenReaderLines() {
        const std::u16string line = LongLine(10000);
        memo->SetText(line + u"\r\nend");
        QAccessibleTextInterface* reader = Reader(memo);
        QCOMPARE(PieceAt(reader, 4096, QAccessible::ParagraphBoundary),
                 QStringLiteral("0:10002:") + app::FromChars(line) + QStringLiteral("\r\n"));
        QCOMPARE(PieceAt(reader, 5, QAccessible::ParagraphBoundary, +1), QStringLiteral("10002:10005:end"));
        QCOMPARE(PieceAt(reader, 10003, QAccessible::ParagraphBoundary, -1).section(QLatin1Char(':'), 0, 1),
                 QStringLiteral("0:10002"));

        // Word wrap: the lines of the screen cover the text once, and none
        // stops short at a fold.
        QString walked;
        int shortest = 1 << 30;
        int first = -1;
        for (int at = 0; at < 10002;) {
            int start = 0;
            int end = 0;
            walked += reader->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
            QCOMPARE(start, at);
            QVERIFY(end > at);
            if (first < 0) first = end - start;
            if (end < 10000) shortest = std::min(shortest, end - start);
            at = end;
        }
        QCOMPARE(walked, app::FromChars(line) + QStringLiteral("\r\n"));
        QVERIFY2(first < 1000 && shortest >= first - 3, qPrintable(QStringLiteral("%1 %2").arg(first).arg(shortest)));

        // Without word wrap a line of the screen is a line of the text.
        app::Memo one(window.get(), "Memo2", {0, 0, 200, 41}, {.lineBreaks = false, .wordWrap = false});
        one.SetText(line);
        QCOMPARE(PieceAt(Reader(&one), 9000, QAccessible::LineBoundary), QStringLiteral("0:10000:") + app::FromChars(line));
    }

    // Words and sentences near an offset, across a fold as anywhere.
    void screenReaderWords() {
        std::u16string text;
        while (text.size() < 4090) text += u"слово ";
        text += u"через сгиб. Дальше";
        memo->SetText(text);
        QVERIFY(!memo->Folds().empty());
        QAccessibleTextInterface* reader = Reader(memo);
        const int across = static_cast<int>(text.find(u"через"));
        QCOMPARE(PieceAt(reader, across + 2, QAccessible::WordBoundary),
                 QStringLiteral("%1:%2:через").arg(across).arg(across + 5));
        QCOMPARE(PieceAt(reader, across + 2, QAccessible::WordBoundary, +1),
                 QStringLiteral("%1:%2: ").arg(across + 5).arg(across + 6));
        QCOMPARE(PieceAt(reader, across, QAccessible::WordBoundary, -1),
                 QStringLiteral("%1:%2: ").arg(across - 1).arg(across));
        QCOMPARE(PieceAt(reader, static_cast<int>(text.size()) - 2, QAccessible::SentenceBoundary).section(QLatin1Char(':'), 2),
                 QStringLiteral("Дальше"));
    }

    // Each change is told with the piece that changed, at its offset in
    // characters: never the whole of a long text, nor a fold.
    void changesToldToAScreenReader() {
        if (!QAccessible::isActive()) QSKIP("no accessibility bridge on this platform: the X11 run has one");
        memo->SetCharacterSet(nullptr);
        memo->SetText(LongLine(6000));
        const ToldChanges changes;
        memo->SetCaretOffset(4096);
        testsupport::TypeText(memo, QStringLiteral("\U0001F600"));
        testsupport::TypeText(memo, QStringLiteral("Ж"));
        testsupport::TypeBackspace(memo);
        testsupport::TypeControl(memo, 'Z');
        memo->SetCaretOffset(0);
        Paste(*memo, QStringLiteral("a\nb"));
        memo->Select(1, 3);
        QTest::keyClick(memo, Qt::Key_Delete);
        memo->SetText(u"short");
        QCOMPARE(ToldChanges::told(), (QStringList{
                                          QStringLiteral("insert 4096:  -> \U0001F600"),
                                          QStringLiteral("insert 4097:  -> Ж"),
                                          QStringLiteral("remove 4097: Ж -> "),
                                          QStringLiteral("insert 4097:  -> Ж"),
                                          QStringLiteral("insert 0:  -> a\r\nb"),
                                          QStringLiteral("remove 1: \r\n -> "),
                                          QStringLiteral("update 0: ab") + app::FromChars(LongLine(4094)) +
                                              QStringLiteral(" -> short"),
                                      }));
        // A text of megabytes set anew is told by its start.
        ToldChanges::told().clear();
        memo->SetText(LongLine(1 << 20));
        QCOMPARE(ToldChanges::told(), QStringList{QStringLiteral("update 0: short -> ") + app::FromChars(LongLine(4096))});
        // However the widget's store is made ready for it, the screen shows
        // the text and the history starts empty.
        VerifyScreenShowsText(*memo);
        QVERIFY(!memo->CanUndo());
    }

    // A screen reader's edits are the memo's own: the character set, the
    // line breaks and the history apply.
    void editsByAScreenReader() {
        memo->SetText(LongLine(5000));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(memo);
        QAccessibleEditableTextInterface* editor = accessible->editableTextInterface();
        QVERIFY(editor);
        editor->insertText(4096, QStringLiteral("Ж中\n"));
        std::u16string expected = LongLine(5000);
        expected.insert(4096, u"Ж?\r\n");
        QCOMPARE(memo->Text(), expected);
        editor->deleteText(0, 2);
        expected.erase(0, 2);
        QCOMPARE(memo->Text(), expected);
        editor->replaceText(0, 1, QStringLiteral("XY"));
        expected.replace(0, 1, u"XY");
        QCOMPARE(memo->Text(), expected);
        VerifyScreenShowsText(*memo);
        for (int step = 0; step < 3; ++step) testsupport::TypeControl(memo, 'Z');
        QCOMPARE(memo->Text(), LongLine(5000));
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().editable && accessible->state().multiLine);
    }

    // Undo and redo answer to the keys of every desktop, whatever the
    // platform's theme binds: Ctrl+Z and Alt+Backspace, Ctrl+Y and
    // Ctrl+Shift+Z, each with the text X11 gives it.
    void undoAndRedoKeys_data() {
        QTest::addColumn<int>("undoKey");
        QTest::addColumn<int>("undoModifiers");
        QTest::addColumn<int>("redoKey");
        QTest::addColumn<int>("redoModifiers");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+Z, Ctrl+Y") << int(Qt::Key_Z) << ctrl << int(Qt::Key_Y) << ctrl;
        QTest::newRow("Alt+Backspace, Ctrl+Shift+Z")
            << int(Qt::Key_Backspace) << int(Qt::AltModifier) << int(Qt::Key_Z) << int(ctrl | Qt::ShiftModifier);
    }

    void undoAndRedoKeys() {
        QFETCH(int, undoKey);
        QFETCH(int, undoModifiers);
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        const auto press = [&](int key, int modifiers) {
            const QString text = key == Qt::Key_Backspace ? QStringLiteral("\b")
                                                          : QString(QChar(key - Qt::Key_A + 1));
            QTest::sendKeyEvent(QTest::Click, memo, static_cast<Qt::Key>(key), text,
                                Qt::KeyboardModifiers(modifiers));
        };
        testsupport::TypeText(memo, QStringLiteral("ab"));
        press(undoKey, undoModifiers);
        QCOMPARE(memo->Text(), u""s);
        press(redoKey, redoModifiers);
        QCOMPARE(memo->Text(), u"ab"s);
        press(undoKey, undoModifiers);
        QCOMPARE(memo->Text(), u""s);
    }

    // A step undone or redone is closed: what is typed next is a step of its
    // own, as after any other command. "ab" typed, "cd" typed after a
    // command, then the steps undone one by one.
    void typingAfterUndoOrRedoStartsAStep_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("after a redo, then Backspace")
            << "redo" << QStringList{QStringLiteral("abcd"), QStringLiteral("ab"), QString()};
        QTest::newRow("after an undo of a paste") << "undo" << QStringList{QStringLiteral("ab"), QString()};
    }

    void typingAfterUndoOrRedoStartsAStep() {
        QFETCH(QString, command);
        QFETCH(QStringList, steps);
        testsupport::TypeText(memo, QStringLiteral("ab"));
        if (command == QLatin1String("redo")) {
            testsupport::TypeControl(memo, 'Z');
            QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_Z, QStringLiteral("\x1a"),
                                Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(memo->Text(), u"ab"s);
            testsupport::TypeText(memo, QStringLiteral("cd"));
            testsupport::TypeBackspace(memo);
            QCOMPARE(memo->Text(), u"abc"s);
        } else {
            // The undone paste leaves the caret where typing "ab" ended.
            Paste(*memo, QStringLiteral("X"));
            testsupport::TypeControl(memo, 'Z');
            testsupport::TypeText(memo, QStringLiteral("cd"));
            QCOMPARE(memo->Text(), u"abcd"s);
        }
        for (const QString& step : steps) {
            testsupport::TypeControl(memo, 'Z');
            QCOMPARE(memo->Text(), Chars(step));
        }
    }

    // Edits the memo does not type itself (the widget's own cut and insert,
    // the context menu, a drop) reach the text as well.
    void theWidgetsOwnEdits() {
        const std::u16string line = LongLine(6000);
        memo->SetText(line);
        const std::size_t fold = memo->Folds().at(0);
        memo->Select(fold - 2, fold + 3);
        memo->QPlainTextEdit::cut();
        std::u16string expected = line;
        expected.erase(fold - 2, 5);
        QCOMPARE(memo->Text(), expected);
        QCOMPARE(Chars(QGuiApplication::clipboard()->text()), line.substr(fold - 2, 5));
        QTest::qWait(0);
        VerifyScreenShowsText(*memo);

        memo->SetCaretOffset(0);
        memo->insertPlainText(QStringLiteral("Да\nй"));
        expected.insert(0, Chars(QStringLiteral("Да\r\nй")));
        QCOMPARE(memo->Text(), expected);
        VerifyScreenShowsText(*memo);

        memo->Select(0, 2);
        OnContextMenu([](QMenu* menu) { MenuAction(menu, "edit-delete")->trigger(); });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), memo->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(memo->viewport(), &menuEvent);
        expected.erase(0, 2);
        QCOMPARE(memo->Text(), expected);
        OnContextMenu([](QMenu* menu) {
            QVERIFY(MenuAction(menu, "edit-undo")->isEnabled());
            MenuAction(menu, "edit-undo")->trigger();
        });
        QApplication::sendEvent(memo->viewport(), &menuEvent);
        expected.insert(0, Chars(QStringLiteral("Да")));
        QCOMPARE(memo->Text(), expected);

        QMimeData dropped;
        dropped.setText(QStringLiteral("€\n"));
        Drop(*memo, dropped);
        expected.insert(0, Chars(QStringLiteral("€\r\n")));
        QCOMPARE(memo->Text(), expected);
        VerifyScreenShowsText(*memo);
    }

    // Random keys, selections and pastes over a text with long lines, lone
    // CRs and LFs, and surrogate pairs in a memo of every character: the
    // text changes exactly where the caret is, and the screen always shows
    // the text.
    void randomEditsKeepTextAndScreenTogether_data() {
        QTest::addColumn<bool>("everyCharacter");
        QTest::newRow("Windows-1251") << false;
        QTest::newRow("every character, surrogate pairs among them") << true;
    }

    void randomEditsKeepTextAndScreenTogether() {
        QFETCH(bool, everyCharacter);
        std::mt19937 random(7);
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        std::u16string model = LongLine(9000) + u"\r\nab\rc\nd\r\n" + LongLine(5000) + u"\r";
        QStringList pastes = {QStringLiteral("q"), QStringLiteral("1\n2"), QStringLiteral("\r"),
                              app::FromChars(LongLine(5000))};
        QString typed = QStringLiteral("Ж");
        if (everyCharacter) {
            memo->SetCharacterSet(nullptr);
            std::u16string pairs;
            while (pairs.size() < 5000) pairs += u"\U0001F600";
            model.insert(4090, pairs);
            pastes << QStringLiteral("α\U0001F600β") << app::FromChars(u"y" + pairs);
            typed = QStringLiteral("\U0001F601");
        }
        memo->SetText(model);
        // Whether a surrogate pair ends or starts at `at`: a pair is one character.
        const auto pairBefore = [&](std::size_t at) { return at >= 2 && IsHigh(model[at - 2]) && IsLow(model[at - 1]); };
        const auto pairAfter = [&](std::size_t at) { return at + 1 < model.size() && IsHigh(model[at]) && IsLow(model[at + 1]); };
        for (int step = 0; step < 600; ++step) {
            const std::size_t from = std::min(memo->AnchorOffset(), memo->CaretOffset());
            const std::size_t to = std::max(memo->AnchorOffset(), memo->CaretOffset());
            switch (pick(10)) {
            case 0:
                QTest::keyClick(memo, pick(2) ? Qt::Key_Left : Qt::Key_Right, pick(3) ? Qt::NoModifier : Qt::ShiftModifier);
                break;
            case 1: QTest::keyClick(memo, pick(2) ? Qt::Key_Up : Qt::Key_Down); break;
            case 2: QTest::keyClick(memo, pick(2) ? Qt::Key_Home : Qt::Key_End); break;
            case 3: {
                auto at = static_cast<std::size_t>(pick(static_cast<int>(model.size()) + 1));
                auto end = std::min(model.size(), at + static_cast<std::size_t>(pick(20)));
                // Both ends between characters, as the keys and the mouse put them.
                if (at > 0 && at < model.size() && IsLow(model[at]) && IsHigh(model[at - 1])) --at;
                if (end > 0 && end < model.size() && IsLow(model[end]) && IsHigh(model[end - 1])) ++end;
                memo->Select(at, end);
                break;
            }
            case 4: {
                testsupport::TypeText(memo, typed);
                model.replace(from, to - from, Chars(typed));
                break;
            }
            case 5: {
                testsupport::TypeBackspace(memo);
                if (from != to) model.erase(from, to - from);
                else if (from >= 2 && (model.compare(from - 2, 2, u"\r\n") == 0 || pairBefore(from))) model.erase(from - 2, 2);
                else if (from > 0) model.erase(from - 1, 1);
                break;
            }
            case 6: {
                QTest::keyClick(memo, Qt::Key_Delete);
                if (from != to) model.erase(from, to - from);
                else if (model.compare(from, 2, u"\r\n") == 0 || pairAfter(from)) model.erase(from, 2);
                else if (from < model.size()) model.erase(from, 1);
                break;
            }
            case 7: {
                const QString text = pastes[pick(static_cast<int>(pastes.size()))];
                Paste(*memo, text);
                std::u16string lines;
                for (const char16_t c : Chars(text)) lines += c == u'\n' || c == u'\r' ? u"\r\n"s : std::u16string(1, c);
                model.replace(from, to - from, lines);
                break;
            }
            case 8:
                // The widget's own cut, past the memo's typing.
                memo->QPlainTextEdit::cut();
                QCoreApplication::processEvents();
                model.erase(from, to - from);
                break;
            default:
                QTest::keyClick(memo, Qt::Key_Return);
                model.replace(from, to - from, u"\r\n");
            }
            QCOMPARE(memo->Text(), model);
            VerifyScreenShowsText(*memo);
        }
    }

private:
    std::unique_ptr<QWidget> window;
    app::Memo* memo = nullptr;
};

QTEST_MAIN(MemoTest)
#include "memo_test.moc"
