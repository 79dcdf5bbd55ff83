// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit21.h"

#include "app/files/codetables.h"
#include "app/text.h"
#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/look.h"
#include "engine/codepage.h"
#include "engine/utf16.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <array>
#include <vector>

namespace {

// Shows one string in seven encodings side by side, with a row for each entry of kCompared and a
// column for each character after a leading volume column. Compare passes the text and notation to
// CompareModel, which splits the text into characters up front but works out a cell only when the
// view asks for it. A change in the combo box goes through ComboBox1Change to SetNotation and then
// to the column widths, leaving the text alone. Row numbers index kCompared directly, while column
// numbers are one ahead of characters_.
struct Compared {
    QString name;
    engine::CodeUnit unit;
    const engine::CodePage* page;
};

// The tables side by side, as the help page shows them.
const std::array<Compared, 7> kCompared = {{
    {QStringLiteral("Windows-1251"), engine::CodeUnit::Byte, &engine::kWindows1251},
    {QStringLiteral("КОИ-8Р"), engine::CodeUnit::Byte, &engine::kKoi8R},
    {QStringLiteral("CP866"), engine::CodeUnit::Byte, &engine::kCp866},
    {QStringLiteral("ISO 8859-5"), engine::CodeUnit::Byte, &engine::kIso8859_5},
    {QStringLiteral("Unicode"), engine::CodeUnit::CodePoint, nullptr},
    {QStringLiteral("UTF-8"), engine::CodeUnit::Utf8Byte, nullptr},
    {QStringLiteral("UTF-16"), engine::CodeUnit::Utf16Unit, nullptr},
}};

// The order must follow the values of engine::Notation, because the combo box index is cast to
// that type and back.
const QStringList kNotations = {QStringLiteral("десятичная"), QStringLiteral("шестнадцатеричная"),
                                QStringLiteral("двоичная")};

// A character as a column heading shows it: itself, or its code point when
// it shows as nothing.
QString Heading(char32_t ch) {
    // The space, the no-break space (0xA0) and the soft hyphen (0xAD) would leave a heading that
    // looks empty, so they go on to the code point form.
    if (engine::IsPrintable(ch) && ch != U' ' && ch != 0xA0 && ch != 0xAD) return QString::fromUcs4(&ch, 1);
    // Pads to at least four hexadecimal digits and raises them to capitals, so a space is headed
    // U+0020.
    return QStringLiteral("U+%1").arg(static_cast<uint>(ch), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// The comparison's cells, each made when it is asked for: a line of a
// thousand characters shows at once, whatever is out of sight.
class CompareModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Set(std::u16string_view text, engine::Notation notation) {
        // A full reset is needed because a new text changes the number of columns, not just the
        // contents of the cells.
        beginResetModel();
        // Keeps a copy, since the view passed in may not outlive the call while cells are computed
        // later.
        text_.assign(text);
        characters_.clear();
        std::size_t units = 1;
        // The step is the number of UTF-16 units the character took, so a surrogate pair fills one
        // column instead of two.
        for (std::size_t i = 0; i < text.size(); i += units) characters_.push_back(engine::utf16::CharacterAt(text, i, units));
        notation_ = notation;
        endResetModel();
    }
    void SetNotation(engine::Notation notation) {
        notation_ = notation;
        // The number of columns stays the same, so a change signal over the whole grid is enough;
        // with no roles listed, texts, tooltips and colours are all refreshed.
        if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(kCompared.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        // The extra column holds the volume, so an empty text still gives one column.
        return parent.isValid() ? 0 : static_cast<int>(characters_.size()) + 1;
    }

    QVariant data(const QModelIndex& at, int role) const override {
        if (!at.isValid()) return {};
        const Compared& compared = kCompared[static_cast<std::size_t>(at.row())];
        const engine::CodeTable table = TableOf(compared);
        if (at.column() == 0) {
            // One missing character is enough to replace the row's volume with a red note naming
            // that character.
            const char32_t* lacked = FirstLacked(table);
            if (role == Qt::DisplayRole)
                return lacked ? QStringLiteral("нет %1").arg(Quoted(*lacked))
                              : app::VolumeText(engine::InformationVolume(text_, table)).section(QStringLiteral(", "), 1);
            if (role == Qt::ToolTipRole && lacked)
                return QStringLiteral("Символа %1 нет в таблице %2").arg(app::NameOfCharacter(*lacked), compared.name);
            if (role == Qt::ForegroundRole) return lacked ? QColor(app::clRed) : QColor(app::clBlack);
            return {};
        }
        const char32_t ch = characters_[static_cast<std::size_t>(at.column() - 1)];
        // An empty code means that the table has no such character; the text, the tooltip and the
        // colour below all depend on this.
        const std::string code = engine::CodeOfCharacter(ch, table);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return code.empty() ? QStringLiteral("нет") : QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
        case Qt::ToolTipRole:
            return code.empty() ? QStringLiteral("Символа %1 нет в таблице %2").arg(app::NameOfCharacter(ch), compared.name)
                                : QStringLiteral("%1 в %2: %3").arg(app::NameOfCharacter(ch), compared.name,
                                                                    QString::fromLatin1(code.data()));
        case Qt::ForegroundRole: return code.empty() ? QColor(app::clRed) : QColor(app::clMaroon);
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
        // Rows are handled before the test for section 0, otherwise the first table would be
        // headed as the volume column.
        if (orientation == Qt::Vertical) return kCompared[static_cast<std::size_t>(section)].name;
        if (section == 0) return QStringLiteral("Объём");
        return Heading(characters_[static_cast<std::size_t>(section - 1)]);
    }

    // The width a code column needs in the notation: UTF-8's four bytes at
    // most, or one code of a single-byte table.
    int CodeWidth() const {
        switch (notation_) {
        case engine::Notation::Decimal: return 96;
        case engine::Notation::Hexadecimal: return 84;
        case engine::Notation::Binary: return 290;
        }
        // Reached only when notation_ holds a value outside the three cases, which the cast from a
        // combo box index does not rule out.
        return 96;
    }

private:
    engine::CodeTable TableOf(const Compared& compared) const {
        engine::CodeTable table{.unit = compared.unit, .notation = notation_};
        // Rows without a page keep the default one of CodeTable.
        if (compared.page) table.page = compared.page;
        return table;
    }
    // The first character the table lacks, if any.
    const char32_t* FirstLacked(const engine::CodeTable& table) const {
        // Iterates by reference because the address of the element is returned; a copy would be
        // gone by then. The pointer holds until Set next refills characters_.
        for (const char32_t& ch : characters_) {
            if (engine::CodeOfCharacter(ch, table).empty()) return &ch;
        }
        return nullptr;
    }
    static QString Quoted(char32_t ch) {
        const QString name = app::NameOfCharacter(ch);
        // Cuts a name that opens with a quotation mark at its first space, leaving the quoted
        // character; other names stay whole.
        return name.startsWith(u'«') ? name.section(u' ', 0, 0) : name;
    }

    // Kept beside characters_ because the volume is computed from the UTF-16 text, while the
    // columns need whole characters.
    std::u16string text_;
    std::vector<char32_t> characters_;
    engine::Notation notation_ = engine::Notation::Decimal;
};

TForm21::TForm21()
    : app::Form({.caption = QStringLiteral("Сравнение кодовых таблиц"), .client = {640, 330}, .maximiseButton = true,
                 .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form21"));
    StaticText1 = app::MakeHeading(this, "StaticText1", {1, 1, 638, 24}, QStringLiteral("Сравнение кодовых таблиц"),
                                   app::Font(16, true));
    Label1 = app::MakeLabel(this, "Label1", {12, 36}, QStringLiteral("Запись кодов:"), app::Font(11, true));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(120, 32, 160, 21);
    ComboBox1->addItems(kNotations);
    app::NameByLabel(ComboBox1, Label1);
    // The number of characters, the same in every table.
    Label2 = app::MakeLabel(this, "Label2", {300, 36}, QString(), app::Font(11, true));

    model_ = new CompareModel(this);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(12, 62, 616, 224);
    StringGrid1->setModel(model_);
    StringGrid1->setFont(app::Font(13, true));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setWordWrap(false);
    // Fixed sizes: nothing is measured over a line of a thousand characters.
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultSectionSize(26);
    StringGrid1->horizontalHeader()->setFont(app::Font(16, true));
    app::SetFontColor(StringGrid1->horizontalHeader(), app::clBlue);
    app::SetAccessibleName(StringGrid1, QStringLiteral("Коды символов в кодовых таблицах"));

    BitBtn1 = app::MakeButton(this, "BitBtn1", {282, 296, 75, 25}, QStringLiteral("Закрыть"));

    // Connected after the list is filled and the model exists: adding the first items already
    // changes the current index, and the handler uses model_.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, app::Handler(this, &TForm21::ComboBox1Change));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TForm21::FormActivate() {
    for (QLabel* heading : {StaticText1, Label1, Label2}) app::SetFontColor(heading, app::HeadingColor);
}

void TForm21::Compare(std::u16string_view text, engine::Notation notation) {
    model_->Set(text, notation);
    // Leaves out the volume column, so this counts characters and not UTF-16 units. It must be
    // read after Set.
    const auto characters = static_cast<unsigned long long>(model_->columnCount() - 1);
    Label2->setText(QStringLiteral("В строке %1 %2").arg(characters).arg(app::Plural(characters, QStringLiteral("символ"), QStringLiteral("символа"), QStringLiteral("символов"))));
    Label2->adjustSize();
    ComboBox1->setCurrentIndex(static_cast<int>(notation));
    // Called directly because setCurrentIndex sends no signal when the index stays the same, yet
    // the reset in Set has dropped the column widths. When the index does change, the second run
    // repeats the same settings.
    ComboBox1Change();
}

void TForm21::ComboBox1Change() {
    model_->SetNotation(static_cast<engine::Notation>(ComboBox1->currentIndex()));
    StringGrid1->horizontalHeader()->setDefaultSectionSize(model_->CodeWidth());
    // Set last, since changing the default size also resizes the sections already there, the
    // volume column included.
    StringGrid1->setColumnWidth(0, 140);
}
