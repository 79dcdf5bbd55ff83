#pragma once
// The code tables of the text topic's lists, in the lists' order: what each
// item is called, the table and notation it stands for, and the name of its
// table as messages and the help page write it. The first item is the
// program's first table, Windows-1251 in decimal read back by poisk.

#include "engine/codetable.h"

#include <QString>

#include <vector>

class QComboBox;

namespace app {

struct CodeTableItem {
    QString caption;   // "КОИ-8Р (шестн.)"
    engine::CodeTable table;
    QString tableName; // "КОИ-8Р"
};

const std::vector<CodeTableItem>& CodeTableItems();

// The item of a list's index; the first for an index out of range.
const CodeTableItem& CodeTableItemAt(int index);

// Puts the items into a list and selects the first.
void FillCodeTableList(QComboBox* list);

} // namespace app
