// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's class results: every result file of a folder read, each
// answer checked again against the variant's own tasks, one row a student
// with the mark on the five-point scale, the share of right answers per
// task and per topic below, the table saved as CSV or printed. A file that
// is no result file, or is damaged, is listed with the reason.

#include "app/widgets/form.h"
#include "engine/results.h"

#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
namespace app {
class FileDialog;
}

class TForm14 : public app::Form {
    Q_OBJECT
public:
    TForm14();

    QLabel* StaticText1;
    QPushButton* BitBtn1; // "Открыть…"
    QLabel* Label1;
    QSpinBox* SpinEdit1; // the least share for a 5
    QSpinBox* SpinEdit2; // for a 4
    QSpinBox* SpinEdit3; // for a 3
    QTableWidget* StringGrid1;
    QLabel* Label2; // shares per task
    QLabel* Label3; // shares per topic
    QLabel* Label4;
    QListWidget* ListBox1; // files not read, with the reason
    QPushButton* BitBtn2;  // "Сохранить таблицу"
    QPushButton* BitBtn3;  // "Печать"
    QPushButton* BitBtn4;  // "Закрыть"
    app::FileDialog* OpenDialog1;
    app::FileDialog* SaveDialog1;

    // Reads these files (every result file of a folder, for a folder).
    void OpenFiles(const QStringList& names);
    // The table as the CSV file holds it, header first.
    std::vector<std::vector<std::string>> TableRows() const;

private:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Fill();

    struct Student {
        QString file;
        engine::results::ResultRecord record;
        engine::results::Rechecked checked;
    };
    std::vector<Student> students_;
    int sortColumn_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};
