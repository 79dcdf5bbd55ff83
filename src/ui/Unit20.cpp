// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit20.h"

#include "app/pages/page.h"
#include "app/text.h"
#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "app/widgets/stringgrid.h"
#include "app/widgets/registry.h"
#include "ui/windows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace {

using app::artwork::SymbolText;

// Keeps a table of symbols and code words and shows what follows from it: whether one word begins
// another, the tree, the coding of a word and the cutting of a bit string. Handlers that change
// code_ call ShowCode, which redraws table and tree and drops the last decoding, because cuts
// refer to rows by number. ReadString decodes the field into bits_ and decoding_; BitBtn4Click
// then shows all cuts and BitBtn5Click one more at a time, both through ShowReading. reading_ says
// which reading is shown and shown_ how many of its cuts.
struct StartingTable {
    const char16_t* name;
    const char* text;
};

// Dots are 0 and dashes 1 in the Morse table; without the pauses between
// letters its words run together and break the condition.
const StartingTable kTables[] = {
    {u"Равномерный код", "А 00, Б 01, В 10, Г 11"},
    {u"Префиксный код", "А 00, Б 01, В 100, Г 101, Д 110"},
    {u"Код без условия Фано", "А 0, Б 01, В 10, Г 11"},
    {u"Азбука Морзе",
     "А 01, Б 1000, В 011, Г 110, Д 100, Е 0, Ж 0001, З 1100, И 00, Й 0111, К 101, Л 0100, М 11, Н 10, О 111, "
     "П 0110, Р 010, С 000, Т 1, У 001, Ф 0010, Х 0000, Ц 1010, Ч 1110, Ш 1111, Щ 1101, Ъ 11011, Ы 1011, "
     "Ь 1001, Э 00100, Ю 0011, Я 0101"},
};

// kBrokenRow marks the two rows of the first broken pair, kNewRow the rows added by the last
// completion of the code.
const QColor kBrokenRow(255, 200, 200);
const QColor kNewRow(200, 240, 200);

QString Word(const std::string& bits) { return QString::fromLatin1(bits); }

// "«А» (0)"
QString Entry(const engine::CodeEntry& e) {
    return QStringLiteral("«") + SymbolText(e.symbol) + QStringLiteral("» (") + Word(e.word) + QLatin1Char(')');
}

// A cut names a row of the table and not a symbol, so a reading makes sense only with the code it
// was decoded from.
QString Symbols(const engine::PrefixCode& code, const engine::Reading& reading) {
    QString text;
    for (const engine::Cut& cut : reading) text += SymbolText(code[cut.row].symbol);
    return text;
}

// "110 0 10": the string with a space at each cut.
QString CutText(const engine::PrefixCode& code, const engine::Reading& reading, std::size_t shown) {
    // shown may exceed the number of cuts and is then limited to it. For 10000110101 over the
    // second starting table, 2 cuts give "100 00" and all of them "100 00 110 101".
    QStringList pieces;
    for (std::size_t k = 0; k < std::min(shown, reading.size()); ++k) pieces << Word(code[reading[k].row].word);
    return pieces.join(QLatin1Char(' '));
}

// A node of the drawn tree as a screen reader meets it: a label whose text
// is what the node is, drawn by the tree under it and not by itself.
class NodeMark : public QLabel {
public:
    NodeMark(const QString& name, QWidget* parent) : QLabel(name, parent) {}

protected:
    // Left empty so that the label's text is not painted over the node drawn by the parent; the
    // label is there for its text and its place.
    void paintEvent(QPaintEvent*) override {}
};

QLabel* MakeResult(QWidget* parent, const char* name, QRect geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(app::Font(12));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    app::SetFontColor(label, app::clBlue);
    return label;
}

} // namespace

CodeTreeView::CodeTreeView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Tree1"));
    app::SetAccessibleName(this, QStringLiteral("Дерево кода"));
}

void CodeTreeView::Show(const engine::PrefixCode& code, const app::artwork::TreeMarks& marks) {
    // Copies are kept because paintEvent runs later and repeatedly, when the caller's objects may
    // be gone.
    code_ = code;
    marks_ = marks;
    tree_ = engine::BuildCodeTree(code);
    // The old marks are deleted and not just hidden, as each call makes a new set; the list is
    // emptied straight after, so no dead pointer stays in it.
    for (QLabel* node : nodes_) delete node;
    nodes_.clear();
    // Must use the same inset of 4 as paintEvent, or the marks would no longer lie over the drawn
    // nodes.
    const app::artwork::TreeLayout layout = app::artwork::LayOutCodeTree(tree_, QRectF(rect()).adjusted(4, 4, -4, -4));
    // Leaves and free branches first: they are what a reader looks for.
    std::vector<std::size_t> order;
    // Pass 0 takes the nodes that are not inner, pass 1 the inner ones, each in the order of
    // tree_.nodes. The marks are then created in that order, so it is also their order among the
    // children.
    for (std::size_t pass = 0; pass < 2; ++pass)
        for (std::size_t k = 0; k < tree_.nodes.size(); ++k) {
            const bool inner = tree_.nodes[k].kind == engine::CodeTreeNode::Kind::Inner;
            if (inner == (pass == 1)) order.push_back(k);
        }
    for (std::size_t k : order) {
        auto* node = new NodeMark(app::artwork::NodeName(tree_.nodes[k], code_), this);
        node->setObjectName(QStringLiteral("Node_") + QString::fromLatin1(tree_.nodes[k].path));
        const int r = static_cast<int>(layout.radius);
        // setGeometry wants the corner, so the radius is taken off the centre: a centre at 100, 50
        // with radius 12 gives a square of 24 at 88, 38.
        node->setGeometry(static_cast<int>(layout.centres[k].x()) - r, static_cast<int>(layout.centres[k].y()) - r,
                          2 * r, 2 * r);
        node->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A child created after its parent is on screen stays hidden until it is shown.
        node->show();
        nodes_.push_back(node);
    }
    update();
}

void CodeTreeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), app::artwork::LightColor);
    painter.setPen(app::artwork::ShadowColor);
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, so it is
    // shrunk by 1 to stay inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    app::artwork::DrawCodeTree(painter, tree_, code_, QRectF(rect()).adjusted(4, 4, -4, -4), marks_);
}

CutsView::CutsView(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Cuts1")); }

void CutsView::Show(const engine::PrefixCode& code, const std::string& bits, const engine::Reading& reading,
                    std::size_t shown) {
    // Kept by copy, since ShowCode passes temporaries for the string and the reading, and painting
    // comes later.
    code_ = code;
    bits_ = bits;
    reading_ = reading;
    shown_ = shown;
    // A painted picture says nothing to a screen reader, so the cuts shown so far are put into the
    // accessible name.
    app::SetAccessibleName(this, QStringLiteral("Разрезы строки: ") +
                                     (shown == 0 ? QStringLiteral("ещё нет") : CutText(code, reading, shown)));
    update();
}

void CutsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Also keeps the division below from meeting a length of zero.
    if (bits_.empty()) return;
    // Shares the width among the bits but keeps a cell between 7 and 22 wide. In 386 pixels, 11
    // bits would get 34.7 each and are held to 22, while 40 bits get 9.55.
    const qreal cell = std::clamp(static_cast<qreal>(width() - 4) / static_cast<qreal>(bits_.size()), 7.0, 22.0);
    app::artwork::DrawCuts(painter, {2, 2}, cell, bits_, reading_, shown_, code_);
}

TForm20::TForm20()
    : app::Form({.caption = QStringLiteral("Неравномерные коды"), .client = {800, 610}, .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form20"));
    StaticText1 = app::MakeHeading(this, "StaticText1", {0, 0, 800, 24}, QStringLiteral("Неравномерные коды"),
                                   app::Font(16, true));
    app::SetFontColor(StaticText1, app::HeadingColor);

    // The table and its editing, on the left.
    Label10 = app::MakeLabel(this, "Label10", {10, 34}, QStringLiteral("Начальная таблица"), app::Font(12, true));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(10, 54, 250, 26);
    ComboBox1->setFont(app::Font(12));
    for (const StartingTable& t : kTables) ComboBox1->addItem(QString::fromUtf16(t.name));
    app::SetAccessibleName(ComboBox1, QStringLiteral("Начальная таблица"));
    StringGrid1 = new app::StringGrid(this, "StringGrid1", {10, 88, 250, 260},
                                      {.columns = 2, .rows = 2, .columnWidth = 110, .rowHeight = 22, .lineWidth = 1, .fixedRows = 1,
                                       .color = app::artwork::LightColor, .verticalLines = app::clSilver,
                                       .horizontalLines = app::clSilver, .verticalScrollBar = true,
                                       .currentCellLook = true});
    StringGrid1->setFont(app::Font(13));
    StringGrid1->SetCell(0, 0, QStringLiteral("Символ"));
    StringGrid1->SetCell(1, 0, QStringLiteral("Кодовое слово"));
    app::SetAccessibleName(StringGrid1, QStringLiteral("Таблица кода: символы и их кодовые слова"));
    Label11 = app::MakeLabel(this, "Label11", {10, 356}, QStringLiteral("Символ"), app::Font(12, true));
    Edit1 = app::MakeLabelledEdit(this, "Edit1", {10, 376, 60, 26}, Label11, 1);
    Label12 = app::MakeLabel(this, "Label12", {80, 356}, QStringLiteral("Кодовое слово"), app::Font(12, true));
    Edit2 = app::MakeLabelledEdit(this, "Edit2", {80, 376, 180, 26}, Label12, static_cast<int>(engine::kMaxWordBits) + 8);
    BitBtn1 = app::MakeButton(this, "BitBtn1", {10, 408, 120, 25}, QStringLiteral("Записать"));
    BitBtn2 = app::MakeButton(this, "BitBtn2", {140, 408, 120, 25}, QStringLiteral("Удалить"));
    Label1 = MakeResult(this, "Label1", {10, 440, 250, 124});

    // The tree and the work with the code, on the right.
    Tree1 = new CodeTreeView(this);
    Tree1->setGeometry(272, 34, 518, 236);
    Label13 = app::MakeLabel(this, "Label13", {272, 278}, QStringLiteral("Слово"), app::Font(12, true));
    Edit3 = app::MakeLabelledEdit(this, "Edit3", {272, 298, 250, 26}, Label13, 64);
    BitBtn3 = app::MakeButton(this, "BitBtn3", {530, 298, 130, 26}, QStringLiteral("Закодировать"));
    Label2 = MakeResult(this, "Label2", {272, 328, 518, 20});
    Label14 = app::MakeLabel(this, "Label14", {272, 352}, QStringLiteral("Битовая строка"), app::Font(12, true));
    Edit4 = app::MakeLabelledEdit(this, "Edit4", {272, 372, 386, 26}, Label14, 320);
    BitBtn4 = app::MakeButton(this, "BitBtn4", {664, 372, 126, 26}, QStringLiteral("Раскодировать"));
    BitBtn5 = app::MakeButton(this, "BitBtn5", {664, 404, 126, 26}, QStringLiteral("Шаг"));
    Cuts1 = new CutsView(this);
    Cuts1->setGeometry(272, 404, 386, 56);
    Label3 = MakeResult(this, "Label3", {272, 462, 518, 36});
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(272, 498, 250, 70);
    ListBox1->setFont(app::Font(12));
    app::SetAccessibleName(ListBox1, QStringLiteral("Прочтения строки"));
    // Shown only for a string that reads in more than one way.
    ListBox1->hide();
    Label15 = app::MakeLabel(this, "Label15", {530, 500}, QStringLiteral("Новые символы"), app::Font(12, true));
    Edit5 = app::MakeLabelledEdit(this, "Edit5", {530, 520, 120, 26}, Label15, 16);
    BitBtn6 = app::MakeButton(this, "BitBtn6", {656, 520, 134, 26}, QStringLiteral("Дополнить код"));
    Label4 = MakeResult(this, "Label4", {530, 550, 260, 50});
    Label4->setFont(app::Font(11));

    BitBtn7 = app::MakeButton(this, "BitBtn7", {10, 578, 90, 25}, QStringLiteral("Выход"));
    BitBtn8 = app::MakeButton(this, "BitBtn8", {110, 578, 90, 25}, QStringLiteral("Справка"));

    // Leaves each key alone: these fields are checked as a whole when their button is pressed, so
    // pasted and typed text are treated alike.
    const auto any = [](char&) {};
    app::OnKeyPressWithEnter(Edit2, BitBtn1, any);
    app::OnKeyPressWithEnter(Edit3, BitBtn3, any);
    app::OnKeyPressWithEnter(Edit4, BitBtn4, any);
    app::OnKeyPressWithEnter(Edit5, BitBtn6, any);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, app::Handler(this, &TForm20::ComboBox1Change));
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { app::Guard([&] { GridSelect(row); }); });
    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm20::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm20::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, app::Handler(this, &TForm20::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, app::Handler(this, &TForm20::BitBtn4Click));
    connect(BitBtn5, &QPushButton::clicked, this, app::Handler(this, &TForm20::BitBtn5Click));
    connect(BitBtn6, &QPushButton::clicked, this, app::Handler(this, &TForm20::BitBtn6Click));
    connect(BitBtn7, &QPushButton::clicked, this, app::Handler(this, &TForm20::BitBtn7Click));
    connect(BitBtn8, &QPushButton::clicked, this, app::Handler(this, &TForm20::BitBtn8Click));
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing the list can report row -1, and ReadString clears it after setting reading_ and
        // shown_, so such a call must leave both as they are.
        if (row < 0 || static_cast<std::size_t>(row) >= decoding_.readings.size()) return;
        reading_ = static_cast<std::size_t>(row);
        // Choosing a reading shows all its cuts; the next press of the step button starts that
        // reading from its first cut.
        shown_ = decoding_.readings[reading_].size();
        Cuts1->Show(code_, bits_, decoding_.readings[reading_], shown_);
    });

    // Index 1 is the prefix code А 00, Б 01, В 100, Г 101, Д 110. The example string splits over
    // it as 100 00 110 101, which reads ВАДГ, and 111 is its only free branch, left for the new
    // symbol Е.
    LoadTable(1);
    Edit3->setText(QStringLiteral("ВАБ"));
    Edit4->setText(QStringLiteral("10000110101"));
    Edit5->setText(QStringLiteral("Е"));
}

void TForm20::FormClose() { ui::ReturnToTopics(this); }

void TForm20::LoadTable(int index) {
    // Without the blocker setCurrentIndex could fire ComboBox1Change and load the table a second
    // time from inside this call.
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->setCurrentIndex(index);
    code_ = engine::ReadCode(kTables[index].text);
    // newRows_ holds row numbers of the old table, which mean nothing in the new one.
    newRows_.clear();
    ShowCode();
}

void TForm20::ComboBox1Change() { LoadTable(std::max(0, ComboBox1->currentIndex())); }

// The table, the verdict and the tree, each time the code changes.
void TForm20::ShowCode() {
    // One row more than the code has, for the headings, so the entry at row in code_ is at row + 1
    // in the grid.
    StringGrid1->SetRowCount(static_cast<int>(code_.size()) + 1);
    const auto breaks = engine::FanoBreaks(code_);
    std::set<std::size_t> broken;
    // Only the first pair is coloured and named; with more than one the verdict adds their number.
    if (!breaks.empty()) broken = {breaks.front().prefixRow, breaks.front().longerRow};
    for (std::size_t row = 0; row < code_.size(); ++row) {
        const int r = static_cast<int>(row) + 1;
        StringGrid1->SetCell(0, r, SymbolText(code_[row].symbol));
        StringGrid1->SetCell(1, r, Word(code_[row].word));
        const bool added = std::find(newRows_.begin(), newRows_.end(), row) != newRows_.end();
        // Broken wins over new. The colour is set on each pass, also to an empty one, as the same
        // row may have been marked for an earlier table.
        StringGrid1->SetRowColor(r, broken.count(row) ? kBrokenRow : added ? kNewRow : QColor());
    }
    StringGrid1->viewport()->update();

    QString verdict;
    if (code_.empty()) {
        verdict = QStringLiteral("Таблица пуста: запишите символ и его кодовое слово.");
    } else if (breaks.empty()) {
        verdict = QStringLiteral("Условие Фано выполняется: ни одно кодовое слово не служит началом другого, "
                                 "и любая битовая строка раскодируется не более чем одним способом.");
        verdict += engine::IsUniform(code_) ? QStringLiteral(" Код равномерный.") : QStringLiteral(" Код неравномерный.");
    } else {
        const engine::FanoBreak& b = breaks.front();
        // Two equal words break the condition too and get their own wording, since neither is
        // merely the beginning of the other. In the third starting table the pair is А 0 and Б 01.
        verdict = code_[b.prefixRow].word == code_[b.longerRow].word
                      ? QStringLiteral("Условие Фано не выполняется: у символов ") + Entry(code_[b.prefixRow]) +
                            QStringLiteral(" и ") + Entry(code_[b.longerRow]) + QStringLiteral(" одно кодовое слово.")
                      : QStringLiteral("Условие Фано не выполняется: код ") + Entry(code_[b.prefixRow]) +
                            QStringLiteral(" — начало кода ") + Entry(code_[b.longerRow]) + QLatin1Char('.');
        if (breaks.size() > 1)
            verdict += QStringLiteral(" Таких пар: ") + QString::number(breaks.size()) + QLatin1Char('.');
    }
    Label1->setText(verdict);
    app::SetFontColor(Label1, breaks.empty() ? app::clBlue : app::clRed);

    app::artwork::TreeMarks marks;
    marks.brokenRows = broken;
    marks.newRows = {newRows_.begin(), newRows_.end()};
    Tree1->Show(code_, marks);
    // Makes the next step decode again: cuts keep row numbers, and those may now point to other
    // rows or past the end.
    decoded_ = false;
    ListBox1->clear();
    ListBox1->hide();
    Cuts1->Show(code_, {}, {}, 0);
    Label3->clear();
    Label4->clear();
}

void TForm20::GridSelect(int row) {
    // Row 0 is the heading and -1 means no current cell; neither has an entry in code_.
    if (row < 1 || static_cast<std::size_t>(row) > code_.size()) return;
    const engine::CodeEntry& e = code_[static_cast<std::size_t>(row) - 1];
    // A space is written by SymbolText as the word пробел. It is turned back into one character,
    // or BitBtn1Click would refuse it as more than one symbol.
    Edit1->setText(SymbolText(e.symbol) == QStringLiteral("пробел") ? QStringLiteral(" ") : SymbolText(e.symbol));
    Edit2->setText(Word(e.word));
}

// "Записать": the symbol's word replaced, or a new row.
void TForm20::BitBtn1Click() {
    // Counted in code points, because a character outside the basic plane takes two QChars but is
    // one symbol.
    const QList<uint> symbol = Edit1->text().toUcs4();
    if (symbol.size() != 1) {
        app::ShowMessage(QStringLiteral("Введите символ: одну букву, цифру или знак."));
        Edit1->setFocus();
        return;
    }
    const QString word = Edit2->text().trimmed();
    if (word.isEmpty() || word.contains(QRegularExpression(QStringLiteral("[^01]")))) {
        app::ShowMessage(QStringLiteral("Кодовое слово состоит только из нулей и единиц: «") + Edit2->text() +
                         QStringLiteral("» не подходит."));
        Edit2->setFocus();
        Edit2->selectAll();
        return;
    }
    if (word.size() > static_cast<qsizetype>(engine::kMaxWordBits)) {
        app::ShowMessage(QStringLiteral("Кодовое слово — не длиннее %1 бит.").arg(engine::kMaxWordBits));
        Edit2->setFocus();
        return;
    }
    const char32_t ch = symbol.front();
    const auto at = std::find_if(code_.begin(), code_.end(), [&](const engine::CodeEntry& e) { return e.symbol == ch; });
    if (at != code_.end()) {
        // The word is replaced in place, so the symbol keeps its row. A word that breaks the
        // condition is accepted here and reported by ShowCode.
        at->word = word.toStdString();
    } else {
        // The limit applies to new symbols only; a word in a full table can still be replaced.
        if (code_.size() >= engine::kMaxSymbols) {
            app::ShowMessage(QStringLiteral("В таблице не больше %1 символов.").arg(engine::kMaxSymbols));
            return;
        }
        code_.push_back({ch, word.toStdString()});
    }
    newRows_.clear();
    ShowCode();
    Edit1->clear();
    Edit2->clear();
    Edit1->setFocus();
}

// "Удалить": the row of the symbol in the field, or else the current row.
void TForm20::BitBtn2Click() {
    const QList<uint> symbol = Edit1->text().toUcs4();
    auto at = code_.end();
    // One symbol in the field decides alone: if the table lacks it, nothing is deleted even when a
    // row is current. Grid rows count from the heading, hence the 1 taken off the current row.
    if (symbol.size() == 1)
        at = std::find_if(code_.begin(), code_.end(),
                          [&](const engine::CodeEntry& e) { return e.symbol == symbol.front(); });
    else if (StringGrid1->currentRow() >= 1 && static_cast<std::size_t>(StringGrid1->currentRow()) <= code_.size())
        at = code_.begin() + (StringGrid1->currentRow() - 1);
    if (at == code_.end()) {
        app::ShowMessage(QStringLiteral("Такого символа в таблице нет."));
        return;
    }
    code_.erase(at);
    // Erasing moves the later rows up, so the remembered numbers would mark the wrong ones.
    newRows_.clear();
    ShowCode();
    Edit1->clear();
    Edit2->clear();
}

// "Закодировать"
void TForm20::BitBtn3Click() {
    // A word pasted from a task brings its line end and spaces round it; a
    // space is kept only where the table codes one.
    const bool codesSpace = std::any_of(code_.begin(), code_.end(), [](const engine::CodeEntry& e) { return e.symbol == U' '; });
    QString typed = Edit3->text();
    typed.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    // Trims the ends only; a space inside the word stays and is left to Encode.
    if (!codesSpace) typed = typed.trimmed();
    const QList<uint> word = typed.toUcs4();
    if (word.isEmpty()) {
        app::ShowMessage(QStringLiteral("Введите слово из символов таблицы."));
        return;
    }
    try {
        // A letter typed in the other case stands for the table's letter
        // when the table has only that one.
        std::u32string symbols(word.begin(), word.end());
        const auto coded = [&](char32_t ch) {
            return std::any_of(code_.begin(), code_.end(), [&](const engine::CodeEntry& e) { return e.symbol == ch; });
        };
        // An exact match is tried first, so a table with both cases keeps them apart; with only А
        // in it, а is changed to А. A letter found in neither case stays as typed for Encode to
        // judge.
        for (char32_t& ch : symbols) {
            if (coded(ch)) continue;
            const auto other = static_cast<char32_t>(QChar::isUpper(ch) ? QChar::toLower(ch) : QChar::toUpper(ch));
            if (coded(other)) ch = other;
        }
        // Encoding comes before any output, so an unknown symbol or a result over the limit leaves
        // Label2 and Edit4 as they were.
        const std::string bits = engine::Encode(code_, symbols);
        // Collects the words one by one for the working: ВАБ over the second starting table gives
        // 100 00 01 = 1000001, 7 bits.
        QStringList pieces;
        for (char32_t ch : symbols)
            for (const engine::CodeEntry& e : code_)
                if (e.symbol == ch) pieces << Word(e.word);
        Label2->setText(typed + QStringLiteral(" → ") + pieces.join(QLatin1Char(' ')) + QStringLiteral(" = ") +
                        Word(bits) + QStringLiteral(" (") + QString::number(bits.size()) + QStringLiteral(" ") +
                        app::Plural(bits.size(), QStringLiteral("бит"), QStringLiteral("бита"), QStringLiteral("бит")) +
                        QLatin1Char(')'));
        app::Announce(Label2, Label2->text());
        // The result is passed on to the decoding field, and the old decoding is marked as out of
        // date.
        Edit4->setText(Word(bits));
        decoded_ = false;
    } catch (const engine::SymbolNotCodedError& e) {
        app::ShowMessage(QStringLiteral("В таблице нет символа «") + SymbolText(e.symbol) + QStringLiteral("»."));
    } catch (const engine::CodeLimitError&) {
        app::ShowMessage(QStringLiteral("Код слова длиннее %1 бит.").arg(engine::kMaxStringBits));
    }
}

// The bit string of the field decoded afresh; false after a message.
bool TForm20::ReadString() {
    try {
        // Assigned only if the text can be read, so after an exception the former bits_ remain.
        bits_ = engine::ReadBitString(Edit4->text().toStdString());
    } catch (const engine::BitsError&) {
        app::ShowMessage(QStringLiteral("Битовая строка состоит только из нулей и единиц (пробелы между ними можно)."));
        Edit4->setFocus();
        return false;
    } catch (const engine::CodeLimitError&) {
        app::ShowMessage(QStringLiteral("Битовая строка — не длиннее %1 бит.").arg(engine::kMaxStringBits));
        Edit4->setFocus();
        return false;
    }
    if (bits_.empty()) {
        app::ShowMessage(QStringLiteral("Введите битовую строку."));
        Edit4->setFocus();
        return false;
    }
    if (code_.empty()) {
        app::ShowMessage(QStringLiteral("Сначала заполните таблицу кода."));
        return false;
    }
    // Decoding starts only after all the checks. The counters go back to 0, and the caller decides
    // how many cuts to show.
    decoding_ = engine::Decode(code_, bits_);
    reading_ = 0;
    shown_ = 0;
    decoded_ = true;
    ListBox1->clear();
    // The list is for ambiguous strings only: over the third starting table 010 reads as 0 10, АВ,
    // or as 01 0, БА. Items follow the order of decoding_.readings, as the list's handler uses the
    // row as an index.
    if (decoding_.total > 1) {
        for (const engine::Reading& r : decoding_.readings)
            ListBox1->addItem(Symbols(code_, r) + QStringLiteral(": ") + CutText(code_, r, r.size()));
    }
    ListBox1->setVisible(decoding_.total > 1);
    return true;
}

// What the string reads as, once every cut of the reading is shown.
void TForm20::ShowReading() {
    // With a total of 0 there is no full reading to index, so the partial one is shown.
    const engine::Reading& shownReading = decoding_.total == 0 ? decoding_.partial : decoding_.readings[reading_];
    Cuts1->Show(code_, bits_, shownReading, shown_);
    QString text;
    // A step is described only while cuts remain; the last one brings the verdict instead. shown_
    // must be at least 1 in this branch, as shown_ - 1 is the newest cut, and both callers see to
    // that.
    if (shown_ < shownReading.size()) {
        const engine::Cut& cut = shownReading[shown_ - 1];
        // start counts from 0 and the text from 1: the third cut of 100 00 110 101 starts at 5 and
        // is announced as bit 6.
        text = QStringLiteral("Шаг %1: с бита %2 читается %3 — символ «%4».")
                   .arg(shown_)
                   .arg(cut.start + 1)
                   .arg(Word(code_[cut.row].word), SymbolText(code_[cut.row].symbol));
    } else if (decoding_.total == 0) {
        // Over the second starting table no word begins 111, while 00111 can be cut after bit 2
        // and no further.
        text = QStringLiteral("Строку нельзя разрезать на кодовые слова: ") +
               (decoding_.decodedUpTo == 0 ? QStringLiteral("ни одно слово не начинает её.")
                                           : QStringLiteral("после бита %1 («%2») ни одно слово не подходит.")
                                                 .arg(decoding_.decodedUpTo)
                                                 .arg(Symbols(code_, decoding_.partial)));
    } else if (decoding_.total == 1) {
        text = CutText(code_, shownReading, shown_) + QStringLiteral(" → ") + Symbols(code_, shownReading) +
               QStringLiteral(": строка раскодируется однозначно.");
    } else {
        // Plural picks the form with %1 still in it, and arg then puts the number in. A capped
        // total is no exact count, so it gets words and not a figure.
        const QString count = decoding_.totalCapped ? QStringLiteral("больше 18 квинтиллионов")
                                                    : app::Plural(decoding_.total, QStringLiteral("%1 способ"),
                                                                  QStringLiteral("%1 способа"),
                                                                  QStringLiteral("%1 способов"))
                                                          .arg(decoding_.total);
        text = QStringLiteral("Строка читается не однозначно: ") + count +
               (decoding_.readings.size() < decoding_.total
                    ? QStringLiteral(", в списке первые %1.").arg(decoding_.readings.size())
                    : QStringLiteral(", все в списке."));
    }
    Label3->setText(text);
    app::Announce(Label3, text);
}

// "Раскодировать": every cut at once.
void TForm20::BitBtn4Click() {
    if (!ReadString()) return;
    // A string that cannot be read to its end still shows all cuts of the partial reading, so the
    // student sees how far it goes.
    shown_ = decoding_.total == 0 ? decoding_.partial.size() : decoding_.readings[0].size();
    // Selecting the row runs the list's handler, which sets reading_ and shown_ to the values they
    // already have, so ShowReading is not disturbed.
    if (decoding_.total > 1) ListBox1->setCurrentRow(0);
    ShowReading();
}

// "Шаг": one more cut of the reading; the string is read afresh once the
// field changed or the reading is done.
void TForm20::BitBtn5Click() {
    // The bits are compared and not the texts, so a space added between digits does not start the
    // string afresh.
    const bool fresh = !decoded_ || bits_ != engine::ReadBitString(Edit4->text().toStdString());
    if (fresh && !ReadString()) return;
    const engine::Reading& r = decoding_.total == 0 ? decoding_.partial : decoding_.readings[reading_];
    // A finished reading starts over: with 4 of 4 cuts shown, shown_ goes to 0 and then to 1.
    if (shown_ >= r.size()) shown_ = 0;
    ++shown_;
    // An empty reading has no cut to show, so the count goes back to 0 and ShowReading gives the
    // verdict.
    if (r.empty()) shown_ = 0;
    ShowReading();
}

// "Дополнить код": the shortest words for the symbols of the field.
void TForm20::BitBtn6Click() {
    const QList<uint> typed = Edit5->text().toUcs4();
    std::vector<char32_t> symbols;
    for (uint ch : typed) {
        // Spaces and commas only separate, so "Е, Ж" asks for two words.
        if (ch == U' ' || ch == U',') continue;
        const bool coded = std::any_of(code_.begin(), code_.end(), [&](const auto& e) { return e.symbol == ch; });
        // Checked before anything is added, so a repeated symbol leaves the table untouched.
        if (coded || std::find(symbols.begin(), symbols.end(), ch) != symbols.end()) {
            app::ShowMessage(QStringLiteral("Символ «") + SymbolText(ch) +
                             QStringLiteral("» уже есть: новые символы не повторяют старых и друг друга."));
            return;
        }
        symbols.push_back(ch);
    }
    if (symbols.empty()) {
        app::ShowMessage(QStringLiteral("Введите символы, которым нужны кодовые слова."));
        return;
    }
    try {
        // Called before code_ is touched, so an exception leaves the table as it was. Word k goes
        // to symbol k.
        const std::vector<std::string> words = engine::CompleteCode(code_, symbols.size());
        newRows_.clear();
        QStringList added;
        std::size_t total = 0;
        for (std::size_t k = 0; k < words.size(); ++k) {
            // The size before push_back is the number of the row about to be added: with five
            // entries the new one is row 5 of code_.
            newRows_.push_back(code_.size());
            code_.push_back({symbols[k], words[k]});
            added << SymbolText(symbols[k]) + QStringLiteral(" — ") + Word(words[k]);
            total += words[k].size();
        }
        ShowCode();
        // Written after ShowCode, because that clears Label4. For Е over the second starting table
        // the word is 111 and the total length 3.
        Label4->setText(added.join(QStringLiteral(", ")) + QStringLiteral("; суммарная длина ") +
                        QString::number(total) + QLatin1Char('.'));
        app::Announce(Label4, Label4->text());
    } catch (const engine::CompletionError& e) {
        app::ShowMessage(e.reason == engine::CompletionError::Reason::NotPrefixFree
                             ? QStringLiteral("Код не удовлетворяет условию Фано: сначала исправьте таблицу.")
                             : QStringLiteral("Свободных ветвей нет: любое новое слово нарушит условие Фано."));
    } catch (const engine::CodeLimitError&) {
        app::ShowMessage(QStringLiteral("Столько символов не поместится: в таблице не больше %1 символов и слова "
                                        "не длиннее %2 бит.")
                             .arg(engine::kMaxSymbols)
                             .arg(engine::kMaxWordBits));
    }
}

void TForm20::BitBtn7Click() { ui::ReturnToTopics(this); }

void TForm20::BitBtn8Click() { app::CreateInto(help_)->ShowModal(); }

// The 26 pixels added to the height hold the two links above the picture.
THelp20::THelp20()
    : app::HelpWindow({.client = {app::artwork::kMeasuringHelpArea.width(), app::artwork::kMeasuringHelpArea.height() + 26}},
                      app::artwork::HelpPage::PrefixCodes) {
    setObjectName(QStringLiteral("Help20"));
    AddLink(this, "Label1", {12, 5}, QStringLiteral("Неравномерные коды"), app::artwork::HelpPage::PrefixCodes);
    AddLink(this, "Label2", {240, 5}, QStringLiteral("Измерение информации"), app::artwork::HelpPage::Measuring);
    AddPicture(this, {0, 26});
}
