/*
 * Turns a game's catalog row into what the create panel offers, and finds two panel nodes by
 * climbing a fixed number of parents from a slider or a toggle. An unknown game or an absent
 * widget gives a neutral result: a default row, false or null.
 */
#include "lobby/tablelist/create_panel_rows.h"

#include "engine/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "entry/game_catalog.h"
#include "lobby/tablelist/table_list_layout.h"

namespace lobby::tablelist {

namespace {

engine::Node* ancestor(engine::Node* node, int levels)
{
    // A chain shorter than `levels` ends in null, not in the topmost node.
    for (int i = 0; i < levels && node; ++i)
        node = node->parent();
    return node;
}

} // namespace

CreateRow createRowOf(const QString& gameKey)
{
    const entry::TableGameFacts* game = entry::GameCatalog::instance().tableGame(gameKey);
    // The default row has divisor 0, so limitOf returns 0 for any number of chips.
    if (!game)
        return {};
    using Players = entry::CreateTableFacts::Players;
    const Players players = game->create.players;
    const GroupShow show = players == Players::Shown    ? GroupShow::Shown
                           : players == Players::Hidden ? GroupShow::Hidden
                                                        : GroupShow::Unchanged;
    return {game->create.levelDivisor, show, game->create.sendsMaxBet};
}

bool sendsMaxBet(const QString& gameKey)
{
    const entry::TableGameFacts* game = entry::GameCatalog::instance().tableGame(gameKey);
    return game && game->create.sendsMaxBet;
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
