// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Codes of unequal length: a table of symbols and their code words that the
// student edits, the verdict of the Fano condition with the pair that breaks
// it, the code's tree, a word encoded, a bit string decoded cut by cut (every
// reading listed when there are several), and the code completed with the
// shortest words for new symbols.

#include "app/pages/codetree.h"
#include "app/pages/helpwindow.h"
#include "app/widgets/form.h"

#include <QPointer>
#include "engine/prefixcode.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace app {
class StringGrid;
}

// The code's tree, drawn; each node is also a small label of its own, named
// for a screen reader ("Лист 010: А", "Свободная ветвь 11").
class CodeTreeView : public QWidget {
public:
    explicit CodeTreeView(QWidget* parent);
    void Show(const engine::PrefixCode& code, const app::artwork::TreeMarks& marks);
    const std::vector<QLabel*>& Nodes() const { return nodes_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    engine::PrefixCode code_;
    engine::CodeTree tree_;
    app::artwork::TreeMarks marks_;
    std::vector<QLabel*> nodes_;
};

// A bit string with the cuts made so far drawn under it.
class CutsView : public QWidget {
public:
    explicit CutsView(QWidget* parent);
    void Show(const engine::PrefixCode& code, const std::string& bits, const engine::Reading& reading,
              std::size_t shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    engine::PrefixCode code_;
    std::string bits_;
    engine::Reading reading_;
    std::size_t shown_ = 0;
};

// The topic's help: its page, and a link to the page of the other topic of
// measuring and codes.
class THelp20 : public app::HelpWindow {
    Q_OBJECT
public:
    THelp20();
};

class TForm20 : public app::Form {
    Q_OBJECT
public:
    TForm20();

    QLabel* StaticText1;
    QLabel* Label10;
    QComboBox* ComboBox1;   // the starting tables
    app::StringGrid* StringGrid1; // the code: symbols and their words
    QLabel* Label11;
    QLineEdit* Edit1;       // "Символ"
    QLabel* Label12;
    QLineEdit* Edit2;       // "Кодовое слово"
    QPushButton* BitBtn1;   // "Записать"
    QPushButton* BitBtn2;   // "Удалить"
    QLabel* Label1;         // the verdict
    CodeTreeView* Tree1;
    QLabel* Label13;
    QLineEdit* Edit3;       // "Слово"
    QPushButton* BitBtn3;   // "Закодировать"
    QLabel* Label2;
    QLabel* Label14;
    QLineEdit* Edit4;       // "Битовая строка"
    QPushButton* BitBtn4;   // "Раскодировать"
    QPushButton* BitBtn5;   // "Шаг"
    CutsView* Cuts1;
    QLabel* Label3;
    QListWidget* ListBox1;  // every reading of the string
    QLabel* Label15;
    QLineEdit* Edit5;       // "Новые символы"
    QPushButton* BitBtn6;   // "Дополнить код"
    QLabel* Label4;
    QPushButton* BitBtn7;   // "Выход"
    QPushButton* BitBtn8;   // "Справка"

    const engine::PrefixCode& Code() const { return code_; }
    void LoadTable(int index);

protected:
    void FormClose() override;

private:
    QPointer<THelp20> help_;
    void ShowCode();
    void ShowReading();
    void ComboBox1Change();
    void GridSelect(int row);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    bool ReadString();

    engine::PrefixCode code_;
    std::vector<std::size_t> newRows_;
    // The string being decoded, its readings and how many cuts are shown.
    std::string bits_;
    engine::Decoding decoding_;
    std::size_t reading_ = 0;
    std::size_t shown_ = 0;
    bool decoded_ = false;
};
