// The text area: its text is the program's single-byte text exactly, whatever
// the widget shows, however it was typed, pasted or set, and long lines are
// folded on the screen only.

#include "app/errors.h"
#include "app/memo.h"
#include "app/text.h"
#include "engine/cp1251.h"
#include "layersupport.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTimer>

#include <memory>
#include <random>

namespace {

std::string Bytes(const QString& text) { return app::ToBytes(text); }

// The bytes 1 to 255, each once.
std::string EveryCode() {
    // Counting starts at 1 because a NUL would end the text. The counter is an int, as an unsigned
    // char could never reach 256. LF (10) comes before CR (13) here, so the two stay lone
    // characters and never form a line break.
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    return all;
}

// What the screen should show for a byte; block breaks are not characters.
QChar Visible(char byte) {
    // Plain char may be signed, and 0x98 would then be negative and pass the test for control
    // codes below 32.
    const auto b = static_cast<unsigned char>(byte);
    if (b == '\t') return QChar(u'\t');
    // Control codes map to the control pictures by a fixed offset: CR, 0x0D, becomes U+240D. The
    // tab has to be taken out before this line.
    if (b < 32) return QChar(static_cast<char16_t>(0x2400 + b));
    if (b == 127) return QChar(u'\u2421');
    if (b == 0x98) return QChar(u'\uFFFD');
    if (b == 0xAD) return QChar(u'\u2010');
    return QChar(engine::cp1251::ToUnicode(b));
}

// The blocks of the screen, joined by "|".
QString Screen(const app::Memo& memo) {
    QStringList blocks;
    // Line breaks and folds both end a block, so both come out as "|" and this string alone cannot
    // tell them apart. CR LF in "a\r\nb" gives "a|b".
    for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) blocks << b.text();
    return blocks.join(QLatin1Char('|'));
}

// The screen shows the text: every character in its place, a block break
// for each line break and each fold, and no block too long to edit quickly.
void VerifyScreenShowsText(const app::Memo& memo) {
    const std::string text = memo.Text();
    const std::vector<std::size_t> folds = memo.Folds();
    QString expected;
    std::size_t fold = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A fold is the offset of the first byte after it, so its "|" goes in before that byte.
        // One index walks the folds along with the text, which relies on their being in ascending
        // order.
        if (fold < folds.size() && folds[fold] == i) {
            expected += QLatin1Char('|');
            ++fold;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            expected += QLatin1Char('|');
            // Both bytes of the pair make one block break. A fold placed between CR and LF would
            // be stepped over here and then caught by the count below.
            ++i;
        } else {
            expected += Visible(text[i]);
        }
    }
    // Folds left over mean one was out of order, inside a CR LF, or at or past the end of the
    // text.
    QCOMPARE(fold, folds.size());
    QCOMPARE(Screen(memo), expected);
    // QTextBlock::length() counts the block separator too, so 8193 allows 8192 characters. A
    // failed check returns from this helper only, not from the test that called it.
    for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) QVERIFY(b.length() <= 8193);
}

// A line of `count` distinct-looking characters without spaces, folded.
std::string LongLine(std::size_t count) {
    std::string line;
    // Neighbouring letters differ, so an edit that lands one byte off changes the result. The
    // pattern repeats every 26 bytes, and an error of exactly that distance could go unnoticed.
    for (std::size_t i = 0; i < count; ++i) line += static_cast<char>('a' + i % 26);
    return line;
}

// The caret at the end of the block before the first fold: the same text
// offset as the start of the block after it, but on the first line.
void CaretAtEndOfFirstBlock(app::Memo& memo) {
    QTextCursor cursor(memo.document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    // textCursor positions are copies, so the moved cursor takes effect only once it is handed
    // back to the widget.
    memo.setTextCursor(cursor);
}

// Goes through the clipboard and the real Shift+Insert key, so the memo's own key handling is
// exercised. Whatever the clipboard held before is lost.
void Paste(app::Memo& memo, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&memo, Qt::Key_Insert, Qt::ShiftModifier);
}

// Runs `act` on the context menu once it is showing.
void OnContextMenu(std::function<void(QMenu*)> act) {
    // Call this before sending the event that opens the menu: the timer then fires while the menu
    // is up. The lambda holds `poll` and `act` by value because this function has returned by the
    // time it runs.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        // The timer is stopped before `act` runs, so that events processed inside `act` cannot
        // start it a second time.
        poll->stop();
        poll->deleteLater();
        act(menu);
        // Triggering an action from code does not hide the menu, so it is closed explicitly.
        menu->close();
    });
    poll->start(10);
}

// Looks actions up by object name, which does not depend on the wording of the menu. Submenus are
// not searched, and the result is null when no action has the name.
QAction* MenuAction(QMenu* menu, const char* name) {
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String(name)) return action;
    return nullptr;
}

} // namespace

// Each test function, and each data row of one, gets a new window and memo from init() and loses
// them in cleanup(), so no text, caret or undo history carries over; the clipboard does. Most
// tests build the expected bytes by hand, compare them with Text(), and then let
// VerifyScreenShowsText() check the blocks against those bytes and the folds.
class MemoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        memo = new app::Memo(window.get(), "Memo1", {0, 0, 400, 300}, {});
        window->show();
        // Keys and focus need a window that is really on the screen. If this fails, Qt Test does
        // not run the test function that would follow.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        memo->setFocus();
    }
    void cleanup() { window.reset(); }

    void everyCodeSurvivesSettingAndCopying() {
        // Each half holds a lone LF and a lone CR besides the CR LF that joins them, yet only the
        // joint may break the line, hence two blocks below.
        const std::string all = EveryCode() + "\r\n" + EveryCode();
        memo->SetText(all);
        QCOMPARE(memo->Text(), all);
        VerifyScreenShowsText(*memo);
        QCOMPARE(memo->document()->blockCount(), 2);

        // Copied and pasted back, within the program, nothing changes.
        memo->selectAll();
        memo->copy();
        memo->Clear();
        // An empty memo here proves that the text compared next came from the clipboard.
        QCOMPARE(memo->Text(), std::string());
        QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(memo->Text(), all);
        // Other programs get each line break as a line break of theirs.
        QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("\r\n")));
        // One lone LF from each half and one for the CR LF between them: 1 + 1 + 1 = 3.
        QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 3);
    }

    void lineBreaksAndControlCodesOnScreen_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("screen");
        // The column holds a QByteArray, so the input is wrapped explicitly; a bare literal would
        // be stored as a QString.
        QTest::newRow("CR LF breaks the line") << QByteArray("a\r\nb") << "a|b";
        QTest::newRow("lone CR") << QByteArray("a\rb") << "a\u240Db";
        QTest::newRow("lone LF") << QByteArray("a\nb") << "a\u240Ab";
        QTest::newRow("LF then CR") << QByteArray("a\n\rb") << "a\u240A\u240Db";
        QTest::newRow("LF before CR LF") << QByteArray("a\n\r\nb") << "a\u240A|b";
        // The first CR is followed by another CR, not by LF, so it stands alone; the second one
        // pairs with the LF.
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << "a\u240D|b";
        QTest::newRow("break at both ends") << QByteArray("\r\nx\r\n") << "|x|";
        QTest::newRow("tab as it is") << QByteArray("a\tb") << "a\tb";
        QTest::newRow("control codes") << QByteArray("\x01\x1b\x7f") << "\u2401\u241B\u2421";
        QTest::newRow("byte without a character") << QByteArray("\x98") << "\uFFFD";
        QTest::newRow("soft hyphen") << QByteArray("\xAD") << "\u2010";
        // The length is given because QByteArray would otherwise stop at the NUL and the B would
        // never reach the memo.
        QTest::newRow("NUL ends the text") << QByteArray("A\0B", 3) << "A";
    }

    void lineBreaksAndControlCodesOnScreen() {
        QFETCH(QByteArray, text);
        QFETCH(QString, screen);
        memo->SetText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        QCOMPARE(Screen(*memo), screen);
        const std::string held(text.constData(), static_cast<std::size_t>(text.size()));
        // Without a NUL, find() returns npos and substr() keeps the whole string, so one line
        // serves every row.
        QCOMPARE(memo->Text(), held.substr(0, held.find('\0')));
    }

    void enterAndTypedCharacters_data() {
        QTest::addColumn<bool>("lineBreaks");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("enter breaks the line") << true << "a\rb" << "a\r\nb";
        QTest::newRow("enter does nothing") << false << "a\rb" << "ab";
        // Return puts in two bytes, CR and LF, and a single Backspace has to remove both.
        QTest::newRow("backspace takes the whole line break") << true << "a\r\b" << "a";
        // Windows-1251 has Ж and € but neither é nor 中, so those two become question marks.
        QTest::newRow("outside the code page") << true << "Жé中€" << "Ж??€";
        // The codes 1 and 3 are typed as Ctrl+A and Ctrl+C: "a" is selected and copied, then "z"
        // replaces the selection. A memo that typed the codes would hold more than "z".
        QTest::newRow("control keys type nothing") << true << "a\x01\x03z" << "z";
    }

    void enterAndTypedCharacters() {
        QFETCH(bool, lineBreaks);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        // The option is given at construction, so this test needs a memo of its own. As a local it
        // is destroyed on return, before cleanup() deletes the parent window.
        app::Memo field(window.get(), "Memo2", {0, 0, 200, 50}, {.lineBreaks = lineBreaks});
        field.show();
        field.setFocus();
        for (const QChar key : keys) {
            // TypeKeys() would send code 13 as Ctrl+M, so Return is pressed here instead. Keys go
            // one UTF-16 unit at a time, which keeps surrogate pairs out of these rows.
            if (key == QLatin1Char('\r')) QTest::keyClick(&field, Qt::Key_Return);
            else testsupport::TypeKeys(&field, QString(key));
        }
        QCOMPARE(field.Text(), Bytes(text));
    }

    void pastedText_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::newRow("every line break becomes CR LF") << "x\ny\r\nz\rw" << "x\r\ny\r\nz\r\nw";
        // The emoji is two UTF-16 units but one character, and must give one question mark, not
        // two.
        QTest::newRow("outside the code page") << "Да, 中 \U0001F600!" << "Да, ? ?!";
        // The NUL is added as a QChar, since a plain literal would end at it and "cd" would be
        // lost before the paste.
        QTest::newRow("NUL ends it") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << "ab";
        QTest::newRow("tab stays") << "a\tb" << "a\tb";
    }

    void pastedText() {
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        Paste(*memo, clipboard);
        QCOMPARE(memo->Text(), Bytes(text));
        VerifyScreenShowsText(*memo);
    }

    void tooLongATextIsRefused() {
        memo->SetText("keep");
        // One byte over the limit, the smallest size that must be refused.
        const std::string huge(app::kMemoCapacity + 1, 'x');
        try {
            memo->SetText(huge);
            QFAIL("accepted");
        } catch (const app::Error& e) {
            QCOMPARE(e.text(), QStringLiteral("Text exceeds memo capacity"));
        }
        // A refused text leaves the earlier one untouched.
        QCOMPARE(memo->Text(), std::string("keep"));
        // Bytes after a NUL are not held, so they do not count.
        std::string cut = "ab" + std::string(1, '\0') + huge;
        memo->SetText(cut);
        QCOMPARE(memo->Text(), std::string("ab"));
    }

    void foldsStayOutOfTheText() {
        std::string code;
        // Every code has three digits and a space, so the text is 5000 × 4 = 20000 bytes without a
        // line break. All blocks after the first therefore come from folds.
        for (int i = 0; i < 5000; ++i) code += std::to_string(100 + i % 156) + ' ';
        memo->SetText(code);
        QVERIFY(memo->document()->blockCount() > 3);
        QCOMPARE(memo->Text(), code);
        VerifyScreenShowsText(*memo);
        for (const std::size_t fold : memo->Folds()) QCOMPARE(code[fold - 1], ' '); // between codes
        memo->selectAll();
        memo->copy();
        QCOMPARE(Bytes(QGuiApplication::clipboard()->text()), code);

        // Without spaces, a line is folded every 4096 characters.
        memo->SetText(LongLine(10000));
        // The 10000 characters split into blocks of 4096, 4096 and 1808.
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
        // The block end and the start of the next block share one text offset. Right must go past
        // a character, from 4096 to 4097, and not merely hop to the other side of the fold.
        QTest::newRow("right from the block end") << true << "→" << 0 << 0 << "" << 1;
        QTest::newRow("right then left") << true << "→←←" << 0 << 0 << "" << -1;
        QTest::newRow("typing at the block end") << true << "XY" << 0 << 0 << "XY" << 2;
        // With the fold at 4096, Right goes to 4097 and two Shift+Lefts select back to 4095. Z
        // replaces the bytes 4095 and 4096, one on each side of the fold, and leaves the caret at
        // 4096.
        QTest::newRow("selecting across and typing") << false << "→⇠⇠Z" << -1 << 2 << "Z" << 0;
    }

    void keysCrossAFold() {
        QFETCH(bool, fromEndOfBlock);
        QFETCH(QString, keys);
        QFETCH(int, removeAt);
        QFETCH(int, removeCount);
        QFETCH(QString, inserted);
        QFETCH(int, caret);
        const std::string line = LongLine(6000);
        memo->SetText(line);
        // Kept as an int because the offsets in the rows may be negative.
        const auto fold = static_cast<int>(memo->Folds().at(0));
        if (fromEndOfBlock) CaretAtEndOfFirstBlock(*memo);
        else memo->SetCaretOffset(static_cast<std::size_t>(fold));
        // Both starting places must report the same offset, though the caret is drawn in different
        // blocks.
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
        std::string expected = line;
        expected.replace(static_cast<std::size_t>(fold + removeAt), static_cast<std::size_t>(removeCount),
                         Bytes(inserted));
        QCOMPARE(memo->Text(), expected);
        QCOMPARE(memo->CaretOffset(), static_cast<std::size_t>(fold + caret));
        VerifyScreenShowsText(*memo);
    }

    void pastingIntoALongLineFoldsItAnew() {
        memo->SetText(LongLine(6000));
        memo->SetCaretOffset(100);
        // Upper case tells the pasted letters from those already in the line.
        const QString chunk = QString::fromLatin1(LongLine(9000).c_str()).toUpper();
        Paste(*memo, chunk);
        std::string expected = LongLine(6000);
        expected.insert(100, Bytes(chunk));
        QCOMPARE(memo->Text(), expected);
        QCOMPARE(memo->CaretOffset(), std::size_t{9100});
        VerifyScreenShowsText(*memo);
    }

    void undoAndRedo() {
        testsupport::TypeText(memo, QStringLiteral("abc"));
        testsupport::TypeBackspace(memo);
        Paste(*memo, QStringLiteral("XY"));
        QCOMPARE(memo->Text(), std::string("abXY"));
        // Undo goes back by whole actions: first the paste, then the Backspace, then the three
        // typed letters together.
        const std::vector<std::string> steps = {"ab", "abc", ""};
        for (const std::string& step : steps) {
            testsupport::TypeControl(memo, 'Z');
            QCOMPARE(memo->Text(), step);
        }
        testsupport::TypeControl(memo, 'Y');
        QCOMPARE(memo->Text(), std::string("abc"));
        // The paste is deliberately left to be redone, so the edit that follows has something to
        // forget.
        testsupport::TypeControl(memo, 'Y');
        QCOMPARE(memo->Text(), std::string("ab"));
        // A new edit forgets what could have been redone.
        testsupport::TypeText(memo, QStringLiteral("!"));
        QVERIFY(!memo->CanRedo());
        memo->SetText("new");
        QVERIFY(!memo->CanUndo());
    }

    // Edits the memo does not type itself (the widget's own cut and insert,
    // the context menu, a drop) reach the text as well.
    void theWidgetsOwnEdits() {
        const std::string line = LongLine(6000);
        memo->SetText(line);
        const std::size_t fold = memo->Folds().at(0);
        memo->Select(fold - 2, fold + 3);
        // The qualified name calls the base class's cut directly, past anything the memo defines
        // under that name. The selection takes two bytes before the fold and three after it.
        memo->QPlainTextEdit::cut();
        std::string expected = line;
        expected.erase(fold - 2, 5);
        QCOMPARE(memo->Text(), expected);
        QCOMPARE(Bytes(QGuiApplication::clipboard()->text()), line.substr(fold - 2, 5));
        // The text must be right at once; the screen is compared only after pending events have
        // run.
        QTest::qWait(0);
        VerifyScreenShowsText(*memo);

        memo->SetCaretOffset(0);
        memo->insertPlainText(QStringLiteral("Да\nй"));
        expected.insert(0, Bytes(QStringLiteral("Да\r\nй")));
        QCOMPARE(memo->Text(), expected);
        VerifyScreenShowsText(*memo);

        memo->Select(0, 2);
        OnContextMenu([](QMenu* menu) { MenuAction(menu, "edit-delete")->trigger(); });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), memo->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(memo->viewport(), &menuEvent);
        // Да is two bytes in the single-byte text, the same two that Select(0, 2) covered.
        expected.erase(0, 2);
        QCOMPARE(memo->Text(), expected);
        OnContextMenu([](QMenu* menu) {
            QVERIFY(MenuAction(menu, "edit-undo")->isEnabled());
            MenuAction(menu, "edit-undo")->trigger();
        });
        QApplication::sendEvent(memo->viewport(), &menuEvent);
        expected.insert(0, Bytes(QStringLiteral("Да")));
        QCOMPARE(memo->Text(), expected);

        QMimeData dropped;
        dropped.setText(QStringLiteral("€\n"));
        // A drop is preceded by a drag entering the widget, as in a real drag. The point (2, 2) is
        // in the top left corner, so the text lands before the first character.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &enter);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &drop);
        expected.insert(0, Bytes(QStringLiteral("€\r\n")));
        QCOMPARE(memo->Text(), expected);
        VerifyScreenShowsText(*memo);
    }

    // Random keys, selections and pastes over a text with long lines, lone
    // CRs and LFs: the text changes exactly where the caret is, and the
    // screen always shows the text.
    void randomEditsKeepTextAndScreenTogether() {
        // The fixed seed repeats the same run each time, so a failure can be reproduced with the
        // same standard library.
        std::mt19937 random(7);
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        // The start has lines long enough to fold, a CR LF, a lone CR and a lone LF inside a line,
        // and a lone CR as the last byte.
        std::string model = LongLine(9000) + "\r\nab\rc\nd\r\n" + LongLine(5000) + "\r";
        memo->SetText(model);
        const QStringList pastes = {QStringLiteral("q"), QStringLiteral("1\n2"), QStringLiteral("\r"),
                                    QString::fromLatin1(LongLine(5000).c_str())};
        for (int step = 0; step < 600; ++step) {
            // Read before the key is sent, because the edit moves the caret. Caret movement is not
            // modelled, so the place of each edit is taken from the memo; the anchor may lie on
            // either side of the caret.
            const std::size_t from = std::min(memo->AnchorOffset(), memo->CaretOffset());
            const std::size_t to = std::max(memo->AnchorOffset(), memo->CaretOffset());
            switch (pick(10)) {
            case 0:
                QTest::keyClick(memo, pick(2) ? Qt::Key_Left : Qt::Key_Right, pick(3) ? Qt::NoModifier : Qt::ShiftModifier);
                break;
            case 1: QTest::keyClick(memo, pick(2) ? Qt::Key_Up : Qt::Key_Down); break;
            case 2: QTest::keyClick(memo, pick(2) ? Qt::Key_Home : Qt::Key_End); break;
            case 3: {
                // The extra 1 lets the very end of the text be chosen.
                const auto at = static_cast<std::size_t>(pick(static_cast<int>(model.size()) + 1));
                memo->Select(at, std::min(model.size(), at + static_cast<std::size_t>(pick(20))));
                break;
            }
            case 4: {
                testsupport::TypeText(memo, QStringLiteral("Ж"));
                model.replace(from, to - from, Bytes(QStringLiteral("Ж")));
                break;
            }
            case 5: {
                testsupport::TypeBackspace(memo);
                // A selection goes first, then a whole CR LF, then one byte; at offset 0 nothing
                // happens. The test for two bytes before the caret keeps `from - 2` from wrapping
                // around.
                if (from != to) model.erase(from, to - from);
                else if (from >= 2 && model.compare(from - 2, 2, "\r\n") == 0) model.erase(from - 2, 2);
                else if (from > 0) model.erase(from - 1, 1);
                break;
            }
            case 6: {
                QTest::keyClick(memo, Qt::Key_Delete);
                // At the end of the text compare() sees an empty piece, which differs from CR LF,
                // and the last test then leaves the model alone.
                if (from != to) model.erase(from, to - from);
                else if (model.compare(from, 2, "\r\n") == 0) model.erase(from, 2);
                else if (from < model.size()) model.erase(from, 1);
                break;
            }
            case 7: {
                const QString text = pastes[pick(static_cast<int>(pastes.size()))];
                Paste(*memo, text);
                std::string bytes = Bytes(text);
                std::string lines;
                // Each CR or LF becomes a CR LF on its own, which is right only while no entry in
                // `pastes` contains the pair; the pair would come out doubled.
                for (const char c : bytes) lines += c == '\n' || c == '\r' ? std::string("\r\n") : std::string(1, c);
                model.replace(from, to - from, lines);
                break;
            }
            case 8:
                // The widget's own cut, past the memo's typing.
                memo->QPlainTextEdit::cut();
                QCoreApplication::processEvents();
                // With nothing selected the cut does nothing, and neither does erasing zero bytes.
                model.erase(from, to - from);
                break;
            default:
                QTest::keyClick(memo, Qt::Key_Return);
                model.replace(from, to - from, "\r\n");
            }
            // Edits can create line breaks by themselves: deleting the c in "\rc\n" leaves CR LF.
            // The model needs no case for it, as it holds plain bytes, and the screen check then
            // expects one break.
            QCOMPARE(memo->Text(), model);
            VerifyScreenShowsText(*memo);
        }
    }

private:
    std::unique_ptr<QWidget> window;
    // Set anew by init() and never deleted here: the memo is a child of `window` and goes with it,
    // so the pointer is not valid between cleanup() and the next init().
    app::Memo* memo = nullptr;
};

QTEST_MAIN(MemoTest)
#include "memo_test.moc"
