/*
 * Turns nodes into script paths and back, and writes the active part of a tree as text.
 * scriptPathOf climbs from a node through its parents, and findScriptPath walks down one part at a
 * time; both count like-named siblings from 1 in child order, so the two must change together. The
 * text dump goes depth first and builds each line from that path, a kind and a screen rect.
 * Nothing is kept between calls.
 */
#include "engine/node_paths.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace engine {

namespace {

// The `ordinal`-th child (from 1) named `name`.
Node* nthChild(const Node& parent, QStringView name, int ordinal)
{
    int seen = 0;
    for (const auto& child : parent.children())
        if (child->name() == name && ++seen == ordinal)
            return child.get();
    return nullptr;
}

// Hidden siblings count too, so a number does not shift when a card is hidden. With children Card,
// Back, Card the last gives "Card#2" and the first "Card#1"; Back stays plain.
QString partOf(const Node& node)
{
    const Node* parent = node.parent();
    if (!parent)
        return node.name();
    int ordinal = 0;
    int count = 0;
    for (const auto& sibling : parent->children())
        if (sibling->name() == node.name()) {
            ++count;
            if (sibling.get() == &node)
                ordinal = count;
        }
    return count > 1 ? QStringLiteral("%1#%2").arg(node.name()).arg(ordinal) : node.name();
}

// The first match wins, so the order matters: a node with both a Button and an Image is a
// "button".
QString kindOf(const Node& node)
{
    if (node.getComponent<InputField>())
        return QStringLiteral("input");
    if (node.getComponent<Toggle>())
        return QStringLiteral("toggle");
    if (node.getComponent<Slider>())
        return QStringLiteral("slider");
    if (node.getComponent<Button>())
        return QStringLiteral("button");
    if (node.getComponent<ScrollView>())
        return QStringLiteral("scroll");
    if (node.getComponent<Text>())
        return QStringLiteral("text");
    if (node.getComponent<Image>())
        return QStringLiteral("image");
    return QStringLiteral("node");
}

QString rectOf(const Node& node)
{
    const QRectF r = node.rect();
    const std::array corners{r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
    // All four corners are measured because a turned node's extremes may lie at any of them.
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const QPointF& corner : corners) {
        const QPointF w = node.localToWorld(corner);
        const double y = Engine::kReferenceHeight - w.y();
        left = std::min(left, w.x());
        right = std::max(right, w.x());
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // The size is rounded from the exact edges: 0.4 to 10.6 gives left 0 and width 10.
    return QStringLiteral("%1,%2 %3x%4")
        .arg(qRound(left)).arg(qRound(top)).arg(qRound(right - left)).arg(qRound(bottom - top));
}

void writeShown(const Node& node, QString& out)
{
    // An inactive node ends the walk here, so its whole subtree is left out.
    if (!node.activeInHierarchy())
        return;
    QString line = scriptPathOf(node) + u' ' + kindOf(node);
    // Line breaks become spaces to keep one line per node.
    if (const auto* text = node.getComponent<Text>(); text && !text->shownText().isEmpty())
        line += QStringLiteral(" \"%1\"").arg(text->shownText().replace(u'\n', u' '));
    // The picture's name tells one card of a hand from another.
    if (const auto* image = node.getComponent<Image>(); image && !image->sprite().isEmpty())
        line += QStringLiteral(" [%1]").arg(image->sprite());
    out += line + u' ' + rectOf(node) + u'\n';
    for (const auto& child : node.children())
        writeShown(*child, out);
}

} // namespace

Node* findScriptPath(const Node& root, QStringView path)
{
    const Node* at = &root;
    // Empty parts are skipped, so "/A//B" reads as "A/B" and an empty path gives the root itself.
    for (QStringView part : path.split(u'/', Qt::SkipEmptyParts)) {
        const qsizetype hash = part.lastIndexOf(u'#');
        if (hash < 0) {
            at = at->findChild(part);
        } else {
            bool ok = false;
            const int ordinal = part.mid(hash + 1).toInt(&ok);
            // "Card#", "Card#x" and "Card#0" all end here as null.
            at = ok && ordinal > 0 ? nthChild(*at, part.left(hash), ordinal) : nullptr;
        }
        if (!at)
            return nullptr;
    }
    return const_cast<Node*>(at);
}

QString scriptPathOf(const Node& node)
{
    QStringList parts;
    // The topmost node has no parent and adds no part, so its own path is empty.
    for (const Node* n = &node; n && n->parent(); n = n->parent())
        parts.prepend(partOf(*n));
    return parts.join(u'/');
}

QString shownNodeTree(const Node& root)
{
    QString out;
    for (const auto& child : root.children())
        writeShown(*child, out);
    return out;
}

} // namespace engine
