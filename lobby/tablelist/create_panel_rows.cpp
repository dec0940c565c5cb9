#include "lobby/tablelist/create_panel_rows.h"

#include "engine/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "lobby/tablelist/table_list_layout.h"

namespace lobby::tablelist {

namespace {

engine::Node* ancestor(engine::Node* node, int levels)
{
    for (int i = 0; i < levels && node; ++i)
        node = node->parent();
    return node;
}

} // namespace

CreateRow createRowOf(const QString& gameKey)
{
    if (gameKey == u"0" || gameKey == u"blackjack")
        return {3, GroupShow::Hidden, false};
    if (gameKey == u"1")
        return {8, GroupShow::Shown, false};
    if (gameKey == u"xocdia")
        return {100, GroupShow::Hidden, false};
    if (gameKey == u"maubinh")
        return {9, GroupShow::Hidden, false};
    if (sendsMaxBet(gameKey))
        return {1, GroupShow::Hidden, true};
    return {};
}

bool sendsMaxBet(const QString& gameKey)
{
    return gameKey == u"xito" || gameKey == u"poker";
}

engine::Node* createPanelOf(const TableListLayout& layout)
{
    return layout.slider[0] ? ancestor(layout.slider[0]->node(), 4) : nullptr;
}

engine::Node* playersGroupOf(const TableListLayout& layout)
{
    return layout.tog[0] ? ancestor(layout.tog[0]->node(), 2) : nullptr;
}

} // namespace lobby::tablelist
