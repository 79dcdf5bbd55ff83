// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawings of codes of unequal length, on any painter: the binary tree
// of a code (0 to the left, 1 to the right; a word's symbol at its node,
// free branches dashed, a clash of the Fano condition in red, new words in
// green), and a bit string cut into words with each word's symbol under it.
// The codes window, its help page and the self-check's solutions draw them
// alike.

#include "engine/prefixcode.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <set>
#include <vector>

class QPainter;

namespace app::artwork {

struct TreeMarks {
    std::set<std::size_t> brokenRows; // the rows of a pair that breaks the condition
    std::set<std::size_t> newRows;    // the rows a completion has just added
};

// Where each node of the tree stands inside `area` (centres, in the order of
// tree.nodes), and the radius of its circle.
struct TreeLayout {
    std::vector<QPointF> centres;
    qreal radius = 10;
};
TreeLayout LayOutCodeTree(const engine::CodeTree& tree, const QRectF& area);

void DrawCodeTree(QPainter& painter, const engine::CodeTree& tree, const engine::PrefixCode& code,
                  const QRectF& area, const TreeMarks& marks = {});

// What a node is, as a screen reader says it: "Корень", "Узел 01",
// "Лист 010: А", "Свободная ветвь 011", "Узел 1: Б, с него начинается другое
// кодовое слово".
QString NodeName(const engine::CodeTreeNode& node, const engine::PrefixCode& code);

// The symbol of a code row as text.
QString SymbolText(char32_t symbol);

// A bit string in boxes of `cell` pixels from `topLeft`, the first `shown`
// cuts of `reading` bracketed under it with their symbols. Returns the
// height drawn.
qreal DrawCuts(QPainter& painter, QPointF topLeft, qreal cell, const std::string& bits,
               const engine::Reading& reading, std::size_t shown, const engine::PrefixCode& code);

} // namespace app::artwork
