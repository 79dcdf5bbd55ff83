// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Self-check: a variant of tasks on the chosen topics, one task at a time,
// each answer checked and its worked solution shown on request, the result
// at the end with the time taken, saved as a UTF-8 text file that the class
// results window (Unit14, opened from here) checks again. The same variant
// is the same list of tasks on every machine, and the teacher prints
// variants with their answers from here. A run, or a result not saved, is
// never lost without a question. The window is written in pieces: the
// start (Unit12.cpp), the run (Unit12run.cpp), the result and its saving
// (Unit12result.cpp), the worksheets (Unit12print.cpp).

#include "app/widgets/form.h"
#include "engine/practice.h"
#include "engine/results.h"

#include <functional>
#include <optional>

#include <QElapsedTimer>
#include <QString>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
namespace app {
class FileDialog;
class Image;
class UpDown;
}

class TForm12 : public app::Form {
    Q_OBJECT
public:
    TForm12();

    QLabel* StaticText1;

    // The start: who, which variant, which topics, how many tasks.
    QFrame* Panel1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Label3;
    QComboBox* ComboBox1;
    QLabel* Label4;
    QLineEdit* Edit3;
    app::UpDown* UpDown1;
    QGroupBox* GroupBox1;
    std::vector<QCheckBox*> CheckBoxes; // one a kind of task, in the order of the kinds
    std::vector<QCheckBox*> GroupBoxes; // one a topic: ticks its kinds (a topic of one kind: that kind's box)
    QPushButton* BitBtn1;
    QLabel* Label5;
    QLineEdit* Edit4;
    QLabel* Label12;
    QLineEdit* Edit5;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn12; // "Результаты класса"

    // One task.
    QFrame* Panel2;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLineEdit* Edit6;
    QPushButton* BitBtn5;
    QLabel* Label9;
    QLabel* Label13; // what the answer takes, after a refused key
    app::Image* Image1;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;

    // The result.
    QFrame* Panel3;
    QLabel* Label10;
    QLabel* Label11;
    QTableWidget* StringGrid1;
    QPushButton* BitBtn10;
    QPushButton* BitBtn11;

    QFrame* Panel4;
    QPushButton* BitBtn4;

    app::FileDialog* SaveDialog1;
    app::FileDialog* SaveDialog2;

    // The run under way: its variant and tasks, the answers given so far.
    int Variant() const { return variant_; }
    const std::vector<engine::practice::Task>& Tasks() const { return tasks_; }
    // The result as the saved file holds it, before its encoding.
    QString ResultText() const;
    engine::results::ResultRecord ResultRecord() const;

protected:
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose() override;

private:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void Edit6KeyPress(char& key);

    // What the start page asks for, checked; a message and no value when
    // something is missing.
    int MakeTopicsChoice();
    bool ReadChoice(std::vector<std::string>& topics, int& count);
    bool ReadVariants(int& first, int& last);
    void ShowPage(QFrame* page);
    void ShowTask();
    void ShowResult();
    std::optional<QString> SaveName(app::FileDialog* dialog, const QString& proposed, const QString& extension);
    bool SaveBytes(const QString& name, const std::function<void()>& save);

    struct Given {
        QString answer;
        bool right = false;
    };

    std::vector<std::string> kindOfBox_; // the kind of each of CheckBoxes
    int variant_ = 0;
    std::vector<std::string> kinds_; // of each task
    std::vector<engine::practice::Task> tasks_;
    std::vector<Given> given_;
    std::size_t current_ = 0;
    bool checked_ = false;
    QElapsedTimer clock_;
    qint64 seconds_ = 0;
    QString finishedAt_;
    bool saved_ = false;
};
