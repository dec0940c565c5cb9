/*
 * Adds rows to a list by cloning a template node, and removes them while sparing the template,
 * which is recognised by its pointer. Each clone is attached to the parent before it is activated.
 */
#include "engine/widgets/list_template.h"

#include "engine/log.h"
#include "engine/node.h"

#include <QDebug>
#include <vector>

namespace engine {

Node* cloneFromTemplate(Node* templ, Node* parent)
{
    if (!templ) {
        qCWarning(lcEngine) << "engine: cloneFromTemplate without a template";
        return nullptr;
    }
    if (!parent)
        parent = templ->parent();
    if (!parent) {
        qCWarning(lcEngine) << "engine: cloneFromTemplate: the template" << templ->name() << "has no parent";
        return nullptr;
    }
    Node* row = parent->addChild(templ->clone());
    row->setActive(true);
    return row;
}

void clearExceptTemplate(Node* parent, const Node* templ, bool now)
{
    if (!parent)
        return;
    if (!now) {
        parent->destroyChildren(templ);
        return;
    }
    // Collected first, because detaching changes the child list being walked. With a null templ
    // every child is taken.
    std::vector<Node*> rows;
    for (const auto& child : parent->children())
        if (child.get() != templ)
            rows.push_back(child.get());
    for (Node* row : rows)
        row->detach(); // the returned owner drops it here
}

} // namespace engine
