// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer: key filtering, boxes, the error boundary, pictures,
// link labels and the window base.

#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/form.h"
#include "app/widgets/keypress.h"
#include "app/widgets/labels.h"
#include "app/textarea/memo.h"
#include "app/widgets/pictures.h"
#include "app/widgets/registry.h"
#include "app/text.h"
#include "engine/errors.h"
#include "layersupport.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

using testsupport::RecordedBoxes;

namespace {

// The handlers the windows use, in miniature.
void DigitsOnly(char& key) {
    // Setting the key to 0 is how a handler refuses it. Code 8, Backspace, is let through so that
    // erasing still works; 13 from Enter and 22 from Ctrl+V are zeroed with the letters.
    if ((key < '0' || key > '9') && key != 8) key = 0;
}
// Replaces keys and refuses none: 'b' becomes 'B', while digits, codes above 127 and control codes
// such as 22 stay as they are. That is why Ctrl+V still pastes under this handler.
void UpperCase(char& key) {
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
}
// Latin letters become Greek ones, which Windows-1251 lacks; a character
// beyond the first 65,536 is refused.
void Greek(char32_t& ch) {
    // The offset from 'a' is carried over to α, so the letters follow the order of the Unicode
    // block, not their sound: 'b' gives β and 'c' gives γ. Even 'z', 25 places on, stays below
    // 0xFFFF, so the next line refuses no letter made here.
    if (ch >= U'a' && ch <= U'z') ch = U'α' + (ch - U'a');
    if (ch > 0xFFFF) ch = 0;
}

// One step of a typing script. The text matters for Text, which types all of it, and for Control,
// which uses its first character; the other kinds leave it empty.
struct Key {
    enum Kind { Text, Control, Backspace, Left, Home, Delete, ShiftInsert, SelectAll } kind;
    QString text;
};
using Keys = QList<Key>;

// Plays one step on the field. Control needs a non-empty text, because its first character is read
// without a check.
void Press(QWidget* field, const Key& k) {
    switch (k.kind) {
    case Key::Text: testsupport::TypeText(field, k.text); break;
    case Key::Control: testsupport::TypeControl(field, k.text.at(0).toLatin1()); break;
    case Key::Backspace: testsupport::TypeBackspace(field); break;
    case Key::Left: QTest::keyClick(field, Qt::Key_Left); break;
    case Key::Home: QTest::keyClick(field, Qt::Key_Home); break;
    case Key::Delete: QTest::keyClick(field, Qt::Key_Delete); break;
    case Key::ShiftInsert: QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier); break;
    // The cast holds only for a QLineEdit, so a script with SelectAll must not be played on
    // another widget. The selection is made by a direct call, and no key event passes through the
    // filter for it.
    case Key::SelectAll: static_cast<QLineEdit*>(field)->selectAll(); break;
    }
}

// A standard editing shortcut by its name, with the text X11 gives the key.
void PressShortcut(QWidget* field, const QString& name) {
    // The text is kept beside the key because a handler works on character codes: Ctrl+V has to
    // arrive with code 22, while the Insert shortcuts carry no text at all.
    struct Shortcut {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    static const Shortcut shortcuts[] = {
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03"},     {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier, ""},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01"},     {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "\x18"},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, "\x7f"}, {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16"},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, ""},
    };
    for (const Shortcut& s : shortcuts) {
        if (name != QLatin1String(s.name)) continue;
        // The text from the table is passed explicitly, so the event carries the control character
        // and not whatever text the key alone would give.
        QTest::sendKeyEvent(QTest::Click, field, s.key, QLatin1String(s.text), s.modifiers);
        return;
    }
    // A misspelt name fails the test here instead of passing as a shortcut that did nothing. The
    // macro returns from this helper alone; the calling test runs on to its own checks.
    QFAIL(qPrintable(name));
}

// Encodes a one-coloured picture in memory. The colour is the one loadPicture looks for in the
// loaded pixel, so the two must change together.
QByteArray BitmapBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The folder must exist already, since opening a file for writing does not create it; callers run
// mkpath first. A failed check leaves this helper and marks the test as failed, but does not stop
// the caller.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A small window that counts how often the base class calls its two hooks. The caption and the 200
// by 100 client size are compared again in formStyle.
class CountingForm : public app::Form {
public:
    explicit CountingForm(bool escapeCloses = false)
        : app::Form({.caption = QStringLiteral("Проба"), .client = {200, 100}, .escapeCloses = escapeCloses}) {}
    int activations = 0;
    int closes = 0;

protected:
    void FormActivate() override { ++activations; }
    void FormClose() override { ++closes; }
};

} // namespace

// Lets the test tables hold a column of type Keys. The macro has to stand at global scope, which
// is why it follows the unnamed namespace and is not inside it.
Q_DECLARE_METATYPE(Keys)

class LayerTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this once before the first test, so every test below runs in the prepared
    // application.
    void initTestCase() { testsupport::PrepareApplication(); }

    // Each row is a fresh field, a handler by name, a length limit, the keys to play and the text
    // that must remain. The paste rows rely on keyFilter putting "x9" on the clipboard.
    void keyFilter_data() {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("expected");

        const Key bs{Key::Backspace, {}};
        // 'a' and 'Я' are zeroed and leave no gap: "1a2Я3" ends as "123". 'Я' is 223 in
        // Windows-1251, which falls outside '0' to '9' whether char is signed or not.
        QTest::newRow("digits pass, letters refused") << "digits" << 10 << Keys{{Key::Text, "1a2Я3"}} << "123";
        QTest::newRow("backspace passes") << "digits" << 10 << Keys{{Key::Text, "12"}, bs} << "1";
        QTest::newRow("ctrl+v refused pastes nothing") << "digits" << 10 << Keys{{Key::Control, "V"}} << "";
        // The digits handler would have refused the "x", so finding the whole of "x9" shows that
        // the pasted text was not put to it.
        QTest::newRow("shift+insert pastes past the handler") << "digits" << 10 << Keys{{Key::ShiftInsert, {}}} << "x9";
        // The pasted "x" stays small although the handler raises letters: it was given code 22 for
        // the key, not the characters of the clipboard.
        QTest::newRow("ctrl+v passed by a handler pastes") << "upper" << 10 << Keys{{Key::Control, "V"}} << "x9";
        QTest::newRow("replacement reaches the field") << "upper" << 10 << Keys{{Key::Text, "a1b"}} << "A1B";
        QTest::newRow("cyrillic unchanged by latin rule") << "upper" << 10 << Keys{{Key::Text, "ж"}} << "ж";
        // The single-byte handler gets "?" for the first two characters and leaves it alone, so
        // the characters themselves are inserted, not question marks. The last letter is changed
        // as usual, "a" to "A".
        QTest::newRow("outside the code page, unchanged, reaches the field")
            << "upper" << 10 << Keys{{Key::Text, "中\U0001F600a"}} << "中\U0001F600A";
        QTest::newRow("replaced by a character outside the code page") << "greek" << 10 << Keys{{Key::Text, "ab1"}} << "αβ1";
        // The emoji is two UTF-16 units but one call of the handler. Zeroing it must drop both
        // units; a lone half between α and β would fail the comparison.
        QTest::newRow("a surrogate pair refused whole") << "greek" << 10 << Keys{{Key::Text, "a\U0001F600b"}} << "αβ";
        // All four digits satisfy the handler; the fourth is stopped by the field's maximum length
        // of 3.
        QTest::newRow("full field refuses") << "digits" << 3 << Keys{{Key::Text, "1234"}} << "123";
        // With "123" selected in a field of three, "7" takes the place of the selection and does
        // not count as a fourth character.
        QTest::newRow("full field replaces a selection")
            << "digits" << 3 << Keys{{Key::Text, "123"}, {Key::SelectAll, {}}, {Key::Text, "7"}} << "7";
        // After Home the new "1" goes in front of "10" and gives "110"; a filter that appended its
        // character at the end would give "101".
        QTest::newRow("typing at the caret")
            << "digits" << 10 << Keys{{Key::Text, "10"}, {Key::Home, {}}, {Key::Text, "1"}} << "110";
        // Left puts the caret between "1" and "2", and Delete removes the "2". This handler zeroes
        // every code but 8 and the digits, so a Delete put to it would have been refused and "12"
        // would remain.
        QTest::newRow("delete never reaches the handler")
            << "digits" << 10 << Keys{{Key::Text, "12"}, {Key::Left, {}}, {Key::Delete, {}}} << "1";
    }

    void keyFilter() {
        QFETCH(QString, handler);
        QFETCH(int, maxLength);
        QFETCH(Keys, keys);
        QFETCH(QString, expected);
        // Set anew for each row, because the clipboard is shared by the whole program and other
        // tests change it.
        QGuiApplication::clipboard()->setText(QStringLiteral("x9"));
        QLineEdit field;
        field.setMaxLength(maxLength);
        // The Greek handler works on whole code points and goes through OnCharPress; the other two
        // take single-byte codes through OnKeyPress. A name that is neither "greek" nor "digits"
        // means UpperCase.
        if (handler == QLatin1String("greek")) app::OnCharPress(&field, Greek);
        else app::OnKeyPress(&field, handler == QLatin1String("digits") ? app::KeyPressHandler(DigitsOnly)
                                                                        : app::KeyPressHandler(UpperCase));
        for (const Key& k : keys) Press(&field, k);
        QCOMPARE(field.text(), expected);
    }

    // The editing shortcuts in a field and a text area, under handlers that
    // take digits and Backspace, refuse every key, or take every key. "1234"
    // with "23" selected, "x9" on the clipboard.
    void keyFilterShortcuts_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QList<int>>("seen"); // what the handler saw
        // Two widgets, three handlers and seven shortcuts make 42 rows. The expected results do
        // not depend on the widget: a field and a text area must behave alike.
        for (const char* widget : {"field", "memo"}) {
            for (const char* handler : {"digits", "refuses", "every"}) {
                const bool refuses = QLatin1String(handler) == QLatin1String("refuses");
                const bool digits = QLatin1String(handler) == QLatin1String("digits");
                // Names the row after its three parts, so that a failure tells the widget, handler
                // and shortcut at once.
                const auto row = [&](const char* shortcut, const char* text, const char* clipboard, QList<int> seen) {
                    QTest::addRow("%s, %s, %s", widget, handler, shortcut)
                        << widget << handler << shortcut << text << clipboard << seen;
                };
                // Copying and selecting change nothing: no handler sees them.
                row("Ctrl+C", "1234", "23", {});
                row("Ctrl+Insert", "1234", "23", {});
                // The clipboard column holds "1234" because the test presses Ctrl+C after Ctrl+A:
                // the copy shows that the whole text was selected, not just "23".
                row("Ctrl+A", "1234", "1234", {});
                // A cut erases by Backspace: refused, it neither cuts nor copies.
                row("Ctrl+X", refuses ? "1234" : "14", refuses ? "x9" : "23", {8});
                // Cutting "23" out of "1234" leaves "14" and puts "23" on the clipboard. The
                // digits handler lets code 8 through, so it allows the cut as well.
                row("Shift+Delete", refuses ? "1234" : "14", refuses ? "x9" : "23", {8});
                // Ctrl+V is its character; Shift+Insert pastes past the handler.
                row("Ctrl+V", refuses || digits ? "1234" : "1x94", "x9", {22});
                // The pasted text replaces the selected "23", so "1234" becomes "1x94" under all
                // three handlers, even the one that refuses every key.
                row("Shift+Insert", "1x94", "x9", {});
            }
        }
    }

    void keyFilterShortcuts() {
        QFETCH(QString, widget);
        QFETCH(QString, handler);
        QFETCH(QString, shortcut);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(QList<int>, seen);
        QWidget window;
        QLineEdit* field = nullptr;
        app::Memo* memo = nullptr;
        QWidget* control = nullptr;
        if (widget == QLatin1String("field")) {
            control = field = new QLineEdit(QStringLiteral("1234"), &window);
            // The second number is a length here, but an end position in the memo's Select below:
            // (1, 2) and (1, 3) both select "23".
            field->setSelection(1, 2);
        } else {
            control = memo = new app::Memo(&window, "Memo1", {0, 0, 200, 50}, {});
            memo->SetText(u"1234");
            memo->Select(1, 3);
        }
        QList<int> saw;
        app::OnKeyPress(control, [&](char& key) {
            // Recorded before the key is changed, so the list holds what arrived and not what the
            // handler made of it.
            saw << key;
            if (handler == QLatin1String("refuses")) key = 0;
            if (handler == QLatin1String("digits")) DigitsOnly(key);
        });
        window.show();
        control->setFocus();
        // Put on the clipboard just before the shortcut, so that "x9" found there afterwards means
        // nothing was copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("x9"));
        PressShortcut(control, shortcut);
        // A selection leaves no trace in the text, so it is copied and checked through the
        // clipboard.
        if (shortcut == QLatin1String("Ctrl+A")) PressShortcut(control, QStringLiteral("Ctrl+C"));
        QCOMPARE(field ? field->text() : app::FromChars(memo->Chars()), text);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(saw, seen);
    }

    // The handler sees single-byte codes; keys that type nothing never reach it.
    void keyFilterSeesCodes() {
        QPlainTextEdit memo;
        QList<int> seen;
        // Without the cast a code above 127 would be negative where char is signed: 'я' would be
        // recorded as -1, not 255.
        app::OnKeyPress(&memo, [&](char& key) { seen << static_cast<unsigned char>(key); });
        testsupport::TypeText(&memo, QStringLiteral("AяЁ"));
        testsupport::TypeBackspace(&memo);
        QTest::keyClick(&memo, Qt::Key_Return);
        testsupport::TypeControl(&memo, 'V');
        QTest::keyClick(&memo, Qt::Key_Delete);
        QTest::keyClick(&memo, Qt::Key_Left);
        QTest::keyClick(&memo, Qt::Key_Tab);
        // In Windows-1251 'A' is 65, 'я' 255 and 'Ё' 0xA8. Then come Backspace 8, Enter 13 and
        // Ctrl+V 22; the last three keys, Delete, Left and Tab, add nothing.
        QCOMPARE(seen, (QList<int>{65, 255, 0xA8, 8, 13, 22}));
    }

    // The same keys, and characters outside the code page: the single-byte
    // handler sees "?" for each, a surrogate pair once; the Unicode handler
    // sees the characters themselves.
    void keyFilterSeesCharacters() {
        QPlainTextEdit memo;
        QList<int> codes;
        QList<char32_t> characters;
        // Handlers of both kinds sit on one widget. Neither changes its argument, so the two lists
        // describe the same key presses and can be compared place by place.
        app::OnKeyPress(&memo, [&](char& key) { codes << static_cast<unsigned char>(key); });
        app::OnCharPress(&memo, [&](char32_t& ch) { characters << ch; });
        testsupport::TypeText(&memo, QStringLiteral("Aя中\U0001F600"));
        testsupport::TypeBackspace(&memo);
        QTest::keyClick(&memo, Qt::Key_Return);
        testsupport::TypeControl(&memo, 'V');
        QTest::keyClick(&memo, Qt::Key_Delete);
        QCOMPARE(codes, (QList<int>{65, 255, '?', '?', 8, 13, 22}));
        // Seven entries, as in the single-byte list: the emoji is one code point, 0x1F600, and not
        // two surrogates. Control keys have the same numbers in both lists.
        QCOMPARE(characters, (QList<char32_t>{U'A', U'я', U'中', 0x1F600, 8, 13, 22}));
    }

    // Enter presses the button after the handler has had it, only an
    // enabled button, and once for a held Enter; other keys press nothing.
    void enterPressesTheButtonAfterTheHandler() {
        QLineEdit field;
        QPushButton button;
        QStringList seen;
        QObject::connect(&button, &QPushButton::clicked, [&] { seen << QStringLiteral("click"); });
        // The handler records first and then applies DigitsOnly, which zeroes 13. The click must
        // come all the same: refusing Enter does not keep the button from being pressed.
        app::OnKeyPressWithEnter(&field, &button, [&](char& key) {
            seen << QString::number(key);
            DigitsOnly(key);
        });
        testsupport::TypeText(&field, QStringLiteral("5"));
        QTest::keyClick(&field, Qt::Key_Return);
        QTest::keyClick(&field, Qt::Key_Enter, Qt::KeypadModifier);
        // A press without its release, then a second press marked as auto-repeat by the last
        // argument of QKeyEvent: together they are one held Enter. The release comes after both.
        QTest::sendKeyEvent(QTest::Press, &field, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(&field, &held);
        QTest::sendKeyEvent(QTest::Release, &field, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        button.setEnabled(false);
        QTest::keyClick(&field, Qt::Key_Return);
        // "53" is the digit 5. Return, keypad Enter and the first press of the held key each give
        // "13" and a click. The repeat and the Return under a disabled button give "13" alone.
        QCOMPARE(seen, (QStringList{"53", "13", "click", "13", "click", "13", "click", "13", "13"}));
        QCOMPARE(field.text(), QStringLiteral("5"));
    }

    // At the end of a run every window goes, one its owner takes along too:
    // none is deleted a second time (the sanitizer build sees it).
    void allWindowsDestroyedOnce() {
        // Both windows are on the heap because DestroyAllWindows deletes them; a window on the
        // stack would be destroyed again at the end of the test.
        auto* owner = new CountingForm;
        auto* owned = new CountingForm;
        // The flags are passed along because setParent without them would turn the window into an
        // ordinary child widget. The owner now deletes it as well, which is the case under test.
        owned->setParent(owner, owned->windowFlags());
        // The guarded pointer turns null when the window is deleted, so the check below does not
        // touch freed memory.
        const QPointer<app::Form> ownedLeft(owned);
        app::DestroyAllWindows();
        QVERIFY(!ownedLeft);
        QVERIFY(app::AllForms().isEmpty());
    }

    // Escape closes a window that asks for it as the close box does, even
    // from a field whose key handler refuses every key; others stay open.
    void escapeClosesAsTheCloseBox() {
        for (const bool escapeCloses : {true, false}) {
            CountingForm form(escapeCloses);
            auto* field = new QLineEdit(&form);
            // The handler zeroes every key it gets. If closing depended on the key getting past
            // it, the first round would leave the window open.
            app::OnKeyPress(field, [](char& key) { key = 0; });
            form.show();
            // Keyboard focus goes to a field in an active window, so the test waits before it sets
            // the focus.
            QVERIFY(QTest::qWaitForWindowActive(&form));
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Escape);
            QCOMPARE(form.isVisible(), !escapeCloses);
            QCOMPARE(form.closes, escapeCloses ? 1 : 0);
        }
    }

    void errorInKeyHandlerIsShownAndRefusesTheKey() {
        // Collects the texts of the boxes, so no modal box stops the test while it waits for a
        // click.
        RecordedBoxes boxes;
        QLineEdit field;
        app::OnKeyPress(&field, [](char&) { throw engine::ConversionError("7z"); });
        testsupport::TypeText(&field, QStringLiteral("7"));
        // The handler never zeroed the "7"; the exception alone has to keep it out of the field.
        // The box quotes "7z" from the exception, not the key typed.
        QCOMPARE(field.text(), QString());
        QCOMPARE(boxes.errors, QStringList{QStringLiteral("'7z' is not a valid integer value.")});
    }

    void errorBoxText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Only the last character decides. After a letter, a digit or a slash a full stop is
        // added; a full stop, an exclamation mark, a closing parenthesis or an apostrophe ends the
        // text as it is. The quotes inside "'x' is" therefore do not matter.
        QTest::newRow("letter") << "Bitmap image is not valid" << "Bitmap image is not valid.";
        QTest::newRow("digit") << "code 12" << "code 12.";
        QTest::newRow("cyrillic") << "Ошибка" << "Ошибка.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("exclamation") << "Стоп!!!" << "Стоп!!!";
        QTest::newRow("closing paren") << "(15)" << "(15)";
        QTest::newRow("quote") << "'x' is" << "'x' is.";
        QTest::newRow("apostrophe") << "'12'" << "'12'";
        QTest::newRow("slash") << "a/" << "a/.";
        // An empty text has no last character to look at and must stay empty, not become a lone
        // full stop.
        QTest::newRow("empty") << "" << "";
    }

    void errorBoxText() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(app::ErrorBoxText(text), shown);
    }

    void guardShowsEachKindOfError() {
        RecordedBoxes boxes;
        app::Guard([] { throw engine::ConversionError("1,5"); });
        app::Guard([] { throw app::Error(QStringLiteral("Cannot open file img\\x.bmp")); });
        // A function that throws nothing must show nothing: three calls leave two entries in the
        // list.
        app::Guard([] {});
        QCOMPARE(boxes.errors, (QStringList{QStringLiteral("'1,5' is not a valid integer value."),
                                            QStringLiteral("Cannot open file img\\x.bmp.")}));
        QVERIFY(boxes.messages.isEmpty());
    }

    void loadPicture_data() {
        QTest::addColumn<QString>("file");     // what is on disk, relative to the current folder
        QTest::addColumn<QByteArray>("bytes"); // its content
        QTest::addColumn<QString>("path");     // what the window asks for
        QTest::addColumn<QString>("error");    // empty: loads

        const QByteArray bmp = BitmapBytes(7, 5);
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImage(7, 5, QImage::Format_RGB32).save(&buffer, "PNG");
        }
        QTest::newRow("backslash path") << "img/a.bmp" << bmp << "img\\a.bmp" << "";
        QTest::newRow("slash path") << "img/a.bmp" << bmp << "img/a.bmp" << "";
        // The message repeats the path as the window asked for it, backslash included, and not the
        // form used to open the file.
        QTest::newRow("missing file") << "img/a.bmp" << bmp << "img\\b.bmp" << "Cannot open file img\\b.bmp";
        QTest::newRow("missing folder") << "other/a.bmp" << bmp << "img/a.bmp" << "Cannot open file img/a.bmp";
        // The file can be opened, but its content is judged and not its name: a sound PNG called
        // a.bmp is still refused.
        QTest::newRow("png under a bmp name") << "img/a.bmp" << png << "img/a.bmp" << "Bitmap image is not valid";
        QTest::newRow("truncated pixels") << "img/a.bmp" << bmp.left(bmp.size() - 10) << "img/a.bmp"
                                          << "Bitmap image is not valid";
        // A BMP file begins with a 14-byte file header and a longer information header, so 20
        // bytes break off inside the second one.
        QTest::newRow("header only") << "img/a.bmp" << bmp.left(20) << "img/a.bmp" << "Bitmap image is not valid";
        QTest::newRow("empty file") << "img/a.bmp" << QByteArray() << "img/a.bmp" << "Bitmap image is not valid";
    }

    void loadPicture() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, path);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(file).path()));
        WriteFile(dir.filePath(file), bytes);
        const QString previous = QDir::currentPath();
        // The paths in the table are relative, so the temporary folder becomes the current one.
        // That setting belongs to the whole process and is put back before the first comparison,
        // since a failed comparison leaves the function at once.
        QDir::setCurrent(dir.path());

        app::Image image(nullptr, 0, 0, 17, 17);
        // A red 3 by 3 picture that no file in the table can produce. Finding it after a failed
        // load proves the label was left alone.
        QPixmap before(3, 3);
        before.fill(Qt::red);
        image.setPixmap(before);
        QPushButton button;
        QString thrown;
        try {
            app::LoadPicture(&image, path);
            // Reached only when the label has loaded its picture, so the button is checked in the
            // successful rows alone.
            app::LoadPicture(&button, path);
        } catch (const app::Error& e) {
            thrown = e.text();
        }
        QDir::setCurrent(previous);
        QCOMPARE(thrown, error);
        if (error.isEmpty()) {
            QCOMPARE(image.pixmap().size(), QSize(7, 5));
            QCOMPARE(image.pixmap().toImage().pixelColor(0, 0), QColor(10, 200, 30));
            QCOMPARE(button.iconSize(), QSize(7, 5));
        } else {
            QCOMPARE(image.pixmap().size(), QSize(3, 3)); // keeps what it showed
        }
    }

    // The installed program started where there is no img folder reads its
    // own; wherever there is one, the program reads that, as always.
    void pictureFolder_data() {
        QTest::addColumn<QStringList>("here");      // files of the current folder
        QTest::addColumn<QStringList>("installed"); // files of the installed data folder
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("read");            // 7x5 from here, 9x4 installed; empty: error
        QTest::addColumn<QString>("error");

        const QStringList picture{"img/a.bmp"};
        QTest::newRow("img here") << picture << picture << "img/a.bmp" << QSize(7, 5) << "";
        // The choice is made by folder, not by picture: an img folder here rules out the installed
        // one even when it lacks the file.
        QTest::newRow("img here, picture missing")
            << QStringList{"img/other.bmp"} << picture << "img\\a.bmp" << QSize() << "Cannot open file img\\a.bmp";
        QTest::newRow("no img here") << QStringList{"a.bmp"} << picture << "img\\a.bmp" << QSize(9, 4) << "";
        // A plain file called img does not count as the folder, so the installed picture, 9 by 4,
        // is read.
        QTest::newRow("a file named img here") << QStringList{"img"} << picture << "img/a.bmp" << QSize(9, 4) << "";
        QTest::newRow("installed picture missing")
            << QStringList() << QStringList{"img/other.bmp"} << "img/a.bmp" << QSize() << "Cannot open file img/a.bmp";
        QTest::newRow("no img anywhere")
            << QStringList() << QStringList{"a.bmp"} << "img/a.bmp" << QSize() << "Cannot open file img/a.bmp";
        // An empty list stands for a program without a data folder; the test then passes an empty
        // path to PictureFolderFor.
        QTest::newRow("no installed folder")
            << QStringList() << QStringList() << "img/a.bmp" << QSize() << "Cannot open file img/a.bmp";
    }

    void pictureFolder() {
        QFETCH(QStringList, here);
        QFETCH(QStringList, installed);
        QFETCH(QString, path);
        QFETCH(QSize, read);
        QFETCH(QString, error);
        QTemporaryDir current;
        QTemporaryDir data;
        const auto put = [](const QTemporaryDir& folder, const QStringList& files, QSize size) {
            for (const QString& file : files) {
                QDir(folder.path()).mkpath(QFileInfo(file).path());
                WriteFile(folder.filePath(file), BitmapBytes(size.width(), size.height()));
            }
        };
        // The same file name gets a different size in each folder, so the size read back tells
        // which of the two was used.
        put(current, here, {7, 5});
        put(data, installed, {9, 4});
        const QString previous = QDir::currentPath();
        QDir::setCurrent(current.path());
        // The current folder is switched before this, because whether it has an img folder decides
        // the outcome.
        app::SetPictureFolder(app::PictureFolderFor(installed.isEmpty() ? QString() : data.path()));
        // Stays at the invalid default size when reading throws, which equals the QSize() in the
        // error rows.
        QSize size;
        QString thrown;
        try {
            size = app::ReadBitmap(path).size();
        } catch (const app::Error& e) {
            thrown = e.text();
        }
        // The picture folder outlasts the test, so it is cleared before any comparison can leave
        // the function early.
        app::SetPictureFolder(QString());
        QDir::setCurrent(previous);
        QCOMPARE(size, read);
        QCOMPARE(thrown, error);
    }

    // One look at the real boxes: caption, text, icon and the single button.
    void realBoxes_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("shown");
        QTest::newRow("message") << false << "Число введено не полностью!!!" << int(QMessageBox::NoIcon)
                                 << "Число введено не полностью!!!";
        QTest::newRow("error") << true << "Bitmap image is not valid" << int(QMessageBox::Critical)
                               << "Bitmap image is not valid.";
    }

    void realBoxes() {
        QFETCH(bool, error);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(QString, shown);
        QString title, boxText, button;
        // No icon has the value -1, so a callback that never ran cannot pass for NoIcon, which is
        // 0.
        int boxIcon = -1;
        int buttons = 0;
        // Queued before the box opens, because the call that shows it returns only once it is
        // closed. The callback runs in the box's own event loop, reads what is shown and clicks
        // the button, which lets the test go on.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            boxText = box->text();
            boxIcon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            button = box->buttons().value(0)->text();
            QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
        });
        if (error) app::ShowError(text);
        else app::ShowMessage(text);
        QCOMPARE(title, QStringLiteral("ZELA"));
        QCOMPARE(boxText, shown);
        QCOMPARE(boxIcon, icon);
        QCOMPARE(buttons, 1);
        QCOMPARE(button, QStringLiteral("OK"));
    }

    // Qt's own texts are Russian: the file dialogs' buttons and labels, and
    // the standard buttons; only the boxes' button keeps "OK" (above).
    void qtTextsInRussian() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm")))
            QSKIP("Qt's translations are not installed (qt6-translations-l10n): its texts stay English");
        QFileDialog dialog(nullptr, QString(), QDir::currentPath(), QStringLiteral("*.txt"));
        // The dialog has to be Qt's own: a native one has no child widgets in which the buttons
        // and labels could be found.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QStringList texts;
        for (QAbstractButton* button : buttons->buttons()) texts << button->text();
        // Buttons and labels go into one list, which is also printed on failure to show the texts
        // that were there.
        for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
        QVERIFY2(texts.contains(QStringLiteral("&Сохранить")) && texts.contains(QStringLiteral("Отмена")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QDialogButtonBox standard(QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(standard.button(QDialogButtonBox::No)->text(), QStringLiteral("&Нет"));
    }

    void linkLabelFollowsTheMouse() {
        QWidget window;
        auto* link = new app::LinkLabel(QStringLiteral("Ссылка"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(app::FontColor(link), app::HeadingColor);
        QVERIFY(link->font().bold());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(link, link->rect().center());
        // The move reaches the label through the event loop, hence the repeated check. Leave is
        // sent directly below, so its effect can be compared at once.
        QTRY_COMPARE(app::FontColor(link), app::HoverColor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        QCOMPARE(app::FontColor(link), app::HeadingColor);
        int clicks = 0;
        connect(link, &app::LinkLabel::clicked, this, [&] { ++clicks; });
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // Gives the label the hover colour without any mouse event, so that only ResetLinkLabels
        // can bring the normal colour back.
        app::SetFontColor(link, app::HoverColor);
        app::ResetLinkLabels(&window);
        QCOMPARE(app::FontColor(link), app::HeadingColor);
    }

    void formStyle() {
        CountingForm form;
        QCOMPARE(form.size(), QSize(200, 100));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.windowTitle(), QStringLiteral("Проба"));
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QCOMPARE(form.font().pixelSize(), 11);
        // The icon comes with the first paint of the first window shown.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(!form.windowIcon().isNull());
    }

    // Activation runs on each showing, not when a box or modal child closes.
    void activation() {
        RecordedBoxes boxes;
        CountingForm opener;
        opener.show();
        QCOMPARE(opener.activations, 1);
        app::ShowMessage(QStringLiteral("!!!"));
        CountingForm child;
        // Queued before ShowModal, which does not return until the window is closed; the callback
        // runs in its event loop and ends it.
        QTimer::singleShot(0, &child, [&] { child.close(); });
        child.ShowModal();
        QCOMPARE(child.activations, 1);
        QCOMPARE(child.closes, 1);
        QVERIFY(!child.isVisible());
        // Still 1 after a message and a modal child have come and gone. Hiding and showing the
        // window again is what raises it to 2.
        QCOMPARE(opener.activations, 1);
        opener.hide();
        opener.show();
        QCOMPARE(opener.activations, 2);
    }

    // Windows leave the stay-on-top level while another program is active.
    void stayOnTopOnlyWhileActive() {
        CountingForm form;
        form.show();
        QVERIFY(form.windowHandle());
        SimulateApplicationState(Qt::ApplicationInactive);
        // The flag is read from the native window's handle, which exists once the form has been
        // shown.
        QVERIFY(!(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        // Changing flags through QWidget::setWindowFlags hides a window, so the test also makes
        // sure that the form stayed on screen.
        QVERIFY(form.isVisible());
        SimulateApplicationState(Qt::ApplicationActive);
        QVERIFY(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    }

private:
    // Emitting the signal tells the listeners the new state but does not change what
    // QGuiApplication::applicationState() returns, so this works only for code that goes by the
    // signal's argument.
    static void SimulateApplicationState(Qt::ApplicationState state) {
        // The state change signal is what the layer listens to.
        emit qApp->applicationStateChanged(state);
    }
};

// Supplies main, with a QApplication made before the tests run. The moc output is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(LayerTest)
#include "layer_test.moc"
