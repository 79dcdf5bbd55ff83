// SPDX-License-Identifier: GPL-3.0-or-later
// The sound tasks as the windows word and solve them, for tasks written out
// here: the data with their units converted, the numbers put in, the powers
// of two gathered, the rounding in words, and the answer, against arithmetic
// done by hand in the comments.

#include "app/pages/markup.h"
#include "app/practice/practice.h"
#include "engine/practice_sound.h"
#include "layersupport.h"

namespace {

using engine::practice::Task;

// Builds the task by hand instead of asking the engine's MakeTask, so the numbers behind every
// expected phrase stay fixed. The meaning of `values` goes by position and depends on the kind:
// the rows below give seven for a volume or a transfer, nine for a factor and four for a remake.
// Nothing here checks their number or order, so a new row must follow the rows of its own kind.
Task Made(std::string_view kind, std::vector<int> values, const char* answer) {
    Task task;
    task.kind = std::string(kind);
    task.values = std::move(values);
    // Widens one byte at a time, which is right for ASCII only. The answers below are plain
    // digits; a Cyrillic letter would arrive as two wrong characters.
    for (const char* c = answer; *c; ++c) task.answer += static_cast<char16_t>(*c);
    return task;
}

// Turns no-break spaces into ordinary ones, so the expected phrases can be typed with plain
// spaces. The text is taken by value because replace() changes the string it is called on.
QString Plain(QString text) { return text.replace(QChar(0x00A0), u' '); }

} // namespace

// Lets a Task travel as a column of the test table. The macro has to stand outside any namespace
// and ahead of the addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(engine::practice::Task)

class SoundKindsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }

    // The wording and solution columns hold fragments that must occur somewhere in the text, in no
    // checked order; only the answer column is a whole string.
    void wordedAndSolved_data() {
        // Qt Test looks columns up by name and type at run time, so these must agree with the
        // QFETCH lines below, and each row must give its values in this order. A mismatch compiles
        // and fails only when run.
        QTest::addColumn<Task>("task");
        QTest::addColumn<QStringList>("wording");
        QTest::addColumn<QStringList>("solution");
        QTest::addColumn<QString>("answer");
        // 44 100 · 16 · 2 · 120 = 169 344 000 бит; 44 100 = 11 025 · 2², 16 = 2⁴,
        // 2 = 2¹, 120 = 15 · 2³: 165 375 · 2¹⁰ бит; in Мбайт (2²³ бит)
        // 165 375 : 2¹³ = 20,187… → 20.
        QTest::newRow("volume in Мбайт, rounded")
            << Made(engine::practice::kSoundVolume, {44100, 16, 2, 120, 1, 1, 2}, "20")
            << QStringList{"Стереозапись (два канала)", "44,1 кГц", "16 бит", "2 минуты", "в Мбайтах", "округлённый до целого"}
            << QStringList{"f = 44,1 кГц = 44 100 Гц", "t = 2 мин = 120 с",
                           "I = f · b · k · t = 44 100 · 16 · 2 · 120 = 169 344 000 бит",
                           "44 100 = 11 025 · 2², 16 = 2⁴, 2 = 2¹, 120 = 15 · 2³", "1 Мбайт = 2²³ бит",
                           "165 375 · 2¹⁰ : 2²³ Мбайт = 165 375 : 2¹³ ≈ 20,19 Мбайт",
                           "20,19 лежит между 20 и 21 и ближе к 20: округляем до 20. Ответ: 20 Мбайт.",
                           "1 Мбайт = 1024 Кбайт"}
            << "20 Мбайт";
        // 8000 · 8 · 1 · 64 = 4 096 000 бит = 512 000 байт = 500 Кбайт exactly.
        QTest::newRow("volume in Кбайт, exact")
            << Made(engine::practice::kSoundVolume, {8000, 8, 1, 64, 0, 0, 1}, "500")
            << QStringList{"Монозапись (один канал)", "8000 Гц", "8 бит", "64 секунды", "в Кбайтах"}
            << QStringList{"8000 · 8 · 1 · 64 = 4 096 000 бит", "= 500 Кбайт.", "Делится без остатка: ответ 500 Кбайт."}
            << "500 Кбайт";
        // 16 000 · 16 · 2 · 64 = 32 768 000 бит = 4000 Кбайт; t = 32 768 000 : 512 000 = 64.
        QTest::newRow("duration from the volume")
            << Made(engine::practice::kSoundFactor, {16000, 16, 2, 64, 1, 0, 0, 4000, 1}, "64")
            << QStringList{"Стереозапись", "16 кГц", "16 бит", "4000 Кбайт", "Сколько секунд"}
            << QStringList{"I = 4000 Кбайт = 4000 · 2¹³ бит = 32 768 000 бит", "t = I : (f · b · k)",
                           "t = 32 768 000 : (16 000 · 16 · 2) = 32 768 000 : 512 000 = 64 с"}
            << "64 с";
        // 8000 · 2 · 30 = 480 000; b = 3 840 000 : 480 000 = 8.
        QTest::newRow("depth from the volume")
            << Made(engine::practice::kSoundFactor, {8000, 8, 2, 30, 0, 0, 1, 480000, 0}, "8")
            << QStringList{"Стереозапись", "8000 Гц", "30 секунд", "480 000 байт", "глубина кодирования в битах"}
            << QStringList{"b = I : (f · k · t)", "b = 3 840 000 : (8000 · 2 · 30) = 3 840 000 : 480 000 = 8 бит"}
            << "8 бит";
        // 6 Мбайт · 3 · 2 : 2 = 18 Мбайт.
        QTest::newRow("made again in stereo")
            << Made(engine::practice::kSoundRemake, {6, 3, 2, 1}, "18")
            << QStringList{"Монозапись", "6 Мбайт", "в стерео",
                           "с глубиной кодирования в 3 раза больше и частотой дискретизации в 2 раза меньше"}
            << QStringList{"I₁ = 6 Мбайт", "b в 3 раза больше, f в 2 раза меньше",
                           "I₂ = 6 · 3 · 2 : 2 = 36 : 2 = 18 Мбайт"}
            << "18 Мбайт";
        // One minute after "длительность", and after "длится".
        QTest::newRow("a minute long")
            << Made(engine::practice::kSoundVolume, {8000, 8, 1, 60, 0, 1, 1}, "469")
            << QStringList{"длительность 1 минута,"} << QStringList{"t = 1 мин = 60 с"} << "469 Кбайт";
        // 480 000 байт are 3 840 000 бит, and 8000 · 1 · 60 = 480 000, so b = 8. The verb needs
        // «минуту» where the row above has «минута».
        QTest::newRow("lasting a minute")
            << Made(engine::practice::kSoundFactor, {8000, 8, 1, 60, 0, 1, 1, 480000, 0}, "8")
            << QStringList{"длится 1 минуту"} << QStringList{"t = 1 мин = 60 с"} << "8 бит";
        // With 0 as the last value the first factor goes to the frequency and the second to the
        // depth, the reverse of the remake row ending in 1. The second doubling in 10 · 2 · 2 : 5
        // is the step from one channel to two. The row also needs «раза» after 2 but «раз» after
        // 5.
        QTest::newRow("made again, five times less")
            << Made(engine::practice::kSoundRemake, {10, 2, 5, 0}, "8")
            << QStringList{"с частотой дискретизации в 2 раза больше и глубиной кодирования в 5 раз меньше"}
            << QStringList{"I₂ = 10 · 2 · 2 : 5 = 40 : 5 = 8 Мбайт"} << "8 Мбайт";
        // 8000 · 8 · 1 · 10 = 640 000 бит : 16 000 бит/с = 40 с.
        QTest::newRow("sent over a channel")
            << Made(engine::practice::kSoundTransfer, {8000, 8, 1, 10, 1, 0, 16000}, "40")
            << QStringList{"8 кГц", "10 секунд", "16 000 бит/с", "За сколько секунд"}
            << QStringList{"v = 16 000 бит/с", "640 000 бит", "T = I : v",
                           // 8000 · 8 · 10 = 625 · 2¹⁰; 16 000 = 125 · 2⁷: 5 · 2³.
                           "T = 625 · 2¹⁰ : (125 · 2⁷) = 5 · 2³ = 640 000 : 16 000 с = 40 с"}
            << "40 с";
    }
    void wordedAndSolved() {
        QFETCH(Task, task);
        QFETCH(QStringList, wording);
        QFETCH(QStringList, solution);
        QFETCH(QString, answer);
        // The wording is markup, so it is made plain first; otherwise a tag inside a phrase would
        // hide it from the search. The solution below is searched as it comes.
        const QString text = Plain(app::artwork::MarkupToPlain(app::practice::TaskMarkup(task)));
        // On failure the message shows the missing phrase and the whole text. QVERIFY2 leaves the
        // function at once, so only the first missing phrase of a row is reported.
        for (const QString& words : wording) QVERIFY2(text.contains(words), qPrintable(words + QStringLiteral("\nnot in\n") + text));
        const QString solved = Plain(app::practice::SolutionText(task));
        for (const QString& words : solution)
            QVERIFY2(solved.contains(words), qPrintable(words + QStringLiteral("\nnot in\n") + solved));
        // Compared whole and with its unit: the task holds just "20", and the expected «20 Мбайт»
        // shows that the unit is added from the kind and the values.
        QCOMPARE(Plain(app::practice::AnswerMarkup(task)), answer);
        // Asks only that a picture exists for each row; what it shows is not compared.
        QVERIFY(!app::practice::SolutionPicture(task).isNull());
    }
};


QTEST_MAIN(SoundKindsTest)
#include "sound_kinds_test.moc"
