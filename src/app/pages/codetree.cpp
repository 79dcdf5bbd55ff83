// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/codetree.h"

#include "app/pages/page.h"
#include "app/widgets/look.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace app::artwork {

namespace {

// The fills tell the states of a code word apart: plain, broken and newly added. Grey is kept for
// free branches, which are also dashed, so they differ from real edges by more than colour.
const QColor kWordFill(210, 228, 255);
const QColor kBrokenFill(255, 200, 200);
const QColor kNewFill(200, 240, 200);
const QColor kFreeLine(128, 128, 128);
const QColor kEdge(60, 60, 60);

QString Bits(const std::string& path) { return QString::fromLatin1(path); }

// The rows of a node are indexes into the code, so the tree and the code passed together must
// belong to each other. Several rows give a list with commas, and no rows give an empty string.
QString SymbolsOf(const engine::CodeTreeNode& node, const engine::PrefixCode& code) {
    QStringList symbols;
    for (std::size_t row : node.rows)
        symbols << SymbolText(code[row].symbol);
    return symbols.join(QStringLiteral(", "));
}

} // namespace

// A space would be invisible in a node or under a bracket, so it is spelled out as a word. Other
// symbols are converted from a full code point, and one above U+FFFF becomes two QChars; the
// result may not be taken for a single character.
QString SymbolText(char32_t symbol) {
    if (symbol == U' ')
        return QStringLiteral("пробел");
    return QString::fromUcs4(&symbol, 1);
}

// The tree is walked depth first to number the leaves from left to right, then the same order is
// run backwards to place the parents. Positions are stored by node index, so centres[k] belongs to
// tree.nodes[k]. An empty tree gives no centres.
TreeLayout LayOutCodeTree(const engine::CodeTree& tree, const QRectF& area) {
    TreeLayout layout;
    layout.centres.resize(tree.nodes.size());
    if (tree.nodes.empty())
        return layout;
    // Leaves take equal slots from the left, in the order of their paths;
    // a parent stands above the middle of its children.
    std::vector<std::size_t> leaves;
    std::vector<std::size_t> order; // depth first, 0 before 1
    // The walk starts at index 0, so the root has to be the first node.
    std::vector<std::size_t> stack{0};
    while (!stack.empty()) {
        const std::size_t at = stack.back();
        stack.pop_back();
        order.push_back(at);
        const auto& node = tree.nodes[at];
        // A leaf here is a node without children, whatever its kind, so a free branch with nothing
        // below it gets a slot of its own too.
        if (!node.child[0] && !node.child[1])
            leaves.push_back(at);
        // The stack gives back the last node pushed, so child 1 goes in first and child 0 comes
        // out first. The other order would mirror the tree.
        for (int bit = 1; bit >= 0; --bit)
            if (node.child[bit])
                stack.push_back(*node.child[bit]);
    }
    const qreal slot = area.width() / static_cast<qreal>(std::max<std::size_t>(leaves.size(), 1));
    // A tree of depth 3 has four levels, so an area 200 high gives 50 to each: the root is centred
    // at 25 and the deepest nodes at 175. A lone root counts as depth 1 and stands at a quarter of
    // the height.
    const qreal level = area.height() / static_cast<qreal>(std::max<std::size_t>(tree.depth, 1) + 1);
    // At 0.38 of the smaller pitch two neighbouring circles leave a gap between them. The lower
    // limit of 4 keeps nodes visible in a crowded tree, where circles may then overlap once a slot
    // is narrower than 8.
    layout.radius = std::clamp(std::min(slot, level) * 0.38, 4.0, 13.0);
    for (std::size_t k = 0; k < leaves.size(); ++k)
        layout.centres[leaves[k]].setX(area.left() + slot * (static_cast<qreal>(k) + 0.5));
    // Running the walk backwards reaches children before their parent, so their x is ready to be
    // averaged.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const auto& node = tree.nodes[*it];
        if (node.child[0] || node.child[1]) {
            qreal sum = 0;
            int count = 0;
            for (const auto& child : node.child)
                if (child) {
                    sum += layout.centres[*child].x();
                    ++count;
                }
            // With slots of 100 and the leaves 0, 10 and 11 at 50, 150 and 250, node 1 comes to
            // 200 and the root to (50 + 200) / 2 = 125. A parent with one child stands straight
            // above it.
            layout.centres[*it].setX(sum / count);
        }
        layout.centres[*it].setY(area.top() + level * (static_cast<qreal>(node.path.size()) + 0.5));
    }
    return layout;
}

void DrawCodeTree(QPainter& painter, const engine::CodeTree& tree, const engine::PrefixCode& code,
                  const QRectF& area, const TreeMarks& marks) {
    const TreeLayout layout = LayOutCodeTree(tree, area);
    const qreal r = layout.radius;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = Font(std::max(9, static_cast<int>(r * 1.1)));
    QFont symbolFont = Font(std::max(9, static_cast<int>(r * 1.25)), true);
    // The edges with their bits, then the nodes over them.
    for (std::size_t k = 0; k < tree.nodes.size(); ++k) {
        const auto& node = tree.nodes[k];
        // The root has no edge. Skipping it also keeps path.back() below from being called on its
        // empty path.
        if (!node.parent)
            continue;
        const QPointF from = layout.centres[*node.parent];
        const QPointF to = layout.centres[k];
        const bool free = node.kind == engine::CodeTreeNode::Kind::Free;
        painter.setPen(QPen(free ? kFreeLine : kEdge, free ? 1.0 : 1.6, free ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(from, to);
        const QPointF middle = (from + to) / 2;
        painter.setFont(small);
        painter.setPen(free ? kFreeLine : clBlue);
        // The bit is the last character of the path to the lower node. Zero is written left of the
        // edge and one right of it, shifted by 0.9 of the radius so that the line does not cross
        // the digit.
        const qreal side = node.path.back() == '0' ? -1 : 1;
        painter.drawText(QRectF(middle.x() + side * r * 0.9 - r, middle.y() - r * 1.6, 2 * r, 2 * r), Qt::AlignCenter,
                         QString(QLatin1Char(node.path.back())));
    }
    for (std::size_t k = 0; k < tree.nodes.size(); ++k) {
        const auto& node = tree.nodes[k];
        const QPointF c = layout.centres[k];
        using Kind = engine::CodeTreeNode::Kind;
        // A node is broken if its word begins another one, if several symbols share it, or if the
        // caller has marked one of its rows.
        bool broken = node.kind == Kind::Clash || node.rows.size() > 1;
        bool added = false;
        for (std::size_t row : node.rows) {
            broken = broken || marks.brokenRows.count(row) != 0;
            added = added || marks.newRows.count(row) != 0;
        }
        switch (node.kind) {
        case Kind::Inner:
            painter.setPen(QPen(kEdge, 1.2));
            painter.setBrush(LightColor);
            painter.drawEllipse(c, r * 0.45, r * 0.45);
            break;
        case Kind::Free:
            painter.setPen(QPen(kFreeLine, 1.0, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(c, r * 0.8, r * 0.8);
            break;
        case Kind::Word:
        case Kind::Clash:
            // Broken is tested before added, so a new word that spoils the code is shown in red,
            // not green.
            painter.setPen(QPen(broken ? clRed : added ? QColor(0, 120, 0) : kEdge, broken || added ? 2.0 : 1.2));
            painter.setBrush(broken ? kBrokenFill : added ? kNewFill : kWordFill);
            painter.drawEllipse(c, r, r);
            painter.setFont(symbolFont);
            painter.setPen(InkColor);
            // The text box is twice as wide as the circle, which lets a list of symbols or the
            // word for a space run over its edge.
            painter.drawText(QRectF(c.x() - 2 * r, c.y() - r, 4 * r, 2 * r), Qt::AlignCenter, SymbolsOf(node, code));
            break;
        }
    }
    painter.restore();
}

QString NodeName(const engine::CodeTreeNode& node, const engine::PrefixCode& code) {
    using Kind = engine::CodeTreeNode::Kind;
    switch (node.kind) {
    case Kind::Inner:
        // The root is known by its empty path, as there are no bits to name it by.
        return node.path.empty() ? QStringLiteral("Корень") : QStringLiteral("Узел ") + Bits(node.path);
    case Kind::Free: return QStringLiteral("Свободная ветвь ") + Bits(node.path);
    case Kind::Word:
        // Several rows on one leaf mean that the same code word was given to different symbols,
        // which the name says in addition to listing them.
        if (node.rows.size() > 1)
            return QStringLiteral("Лист ") + Bits(node.path) + QStringLiteral(": ") + SymbolsOf(node, code) +
                   QStringLiteral(", одно кодовое слово у нескольких символов");
        return QStringLiteral("Лист ") + Bits(node.path) + QStringLiteral(": ") + SymbolsOf(node, code);
    case Kind::Clash:
        return QStringLiteral("Узел ") + Bits(node.path) + QStringLiteral(": ") + SymbolsOf(node, code) +
               QStringLiteral(", с него начинается другое кодовое слово");
    }
    return {};
}

// The bits stand in a row of square cells, and under them a bracket with its symbol marks each of
// the first cuts. The start of a cut is an index into bits, and its row is an index into code.
qreal DrawCuts(QPainter& painter, QPointF topLeft, qreal cell, const std::string& bits,
               const engine::Reading& reading, std::size_t shown, const engine::PrefixCode& code) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont digits = Font(static_cast<int>(cell * 0.7), true);
    const QFont symbols = Font(static_cast<int>(cell * 0.7), true);
    painter.setFont(digits);
    for (std::size_t k = 0; k < bits.size(); ++k) {
        const QRectF box(topLeft.x() + cell * static_cast<qreal>(k), topLeft.y(), cell, cell);
        painter.setPen(QPen(ShadowColor, 1));
        painter.setBrush(LightColor);
        painter.drawRect(box);
        painter.setPen(InkColor);
        painter.drawText(box, Qt::AlignCenter, QString(QLatin1Char(bits[k])));
    }
    const qreal under = topLeft.y() + cell + 4;
    // The caller may ask for more cuts than the reading has; the smaller number is used, and zero
    // draws the bits alone.
    for (std::size_t k = 0; k < std::min(shown, reading.size()); ++k) {
        const engine::Cut& cut = reading[k];
        const qreal left = topLeft.x() + cell * static_cast<qreal>(cut.start) + 2;
        // The length of a cut is that of its code word. With cells of 20, a cut from bit 3 with a
        // word of 3 bits runs from 62 to 118; the inset of 2 at both ends keeps adjoining brackets
        // apart.
        const qreal right = topLeft.x() + cell * static_cast<qreal>(cut.start + code[cut.row].word.size()) - 2;
        // The last cut shown is red and those before it blue, so the red one moves on as shown
        // grows.
        const bool last = k + 1 == std::min(shown, reading.size());
        painter.setPen(QPen(last ? clRed : clBlue, 1.6));
        QPainterPath bracket;
        bracket.moveTo(left, under);
        bracket.lineTo(left, under + cell * 0.3);
        bracket.lineTo(right, under + cell * 0.3);
        bracket.lineTo(right, under);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(bracket);
        painter.setFont(symbols);
        // The box is a cell wider than the bracket on both sides, so that a long label fits under
        // a short word. It takes the colour of the bracket, as the pen is still the same.
        painter.drawText(QRectF(left - cell, under + cell * 0.35, right - left + 2 * cell, cell), Qt::AlignCenter,
                         SymbolText(code[cut.row].symbol));
    }
    painter.restore();
    // The labels end at 2.35 cells plus 4, just within this height: with cells of 20 they end at
    // 51 and 52 is returned. The height does not depend on shown, so what the caller puts below
    // stays in place.
    return cell * 2.4 + 4;
}

} // namespace app::artwork
