#pragma once

#include <QString>
#include <cstdint>

namespace engine {
class Node;
}

namespace lobby::tablelist {

struct TableListLayout;

enum class GroupShow { Unchanged, Shown, Hidden };

// What the create-table panel offers for one game, from its catalog row: the chips a proposed
// level must stay under, the players toggle, and the maximum-bet slider.
struct CreateRow {
    std::int64_t divisor = 0; // 0: no level is affordable
    GroupShow players = GroupShow::Unchanged;
    bool maxBet = false;

    std::int64_t limitOf(std::int64_t chips) const { return divisor > 0 ? chips / divisor : 0; }
};

CreateRow createRowOf(const QString& gameKey);
// The games whose new tables carry a "maxBet" rule.
bool sendsMaxBet(const QString& gameKey);

// The panel (four levels above slider 0) and the players group (two above toggle 0).
engine::Node* createPanelOf(const TableListLayout& layout);
engine::Node* playersGroupOf(const TableListLayout& layout);

} // namespace lobby::tablelist
