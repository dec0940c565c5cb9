#pragma once

// Where a table that deals the player a long hand along the bottom lays it: the row "Hand",
// cards 90 apart from its x = 0, and over the whole row (raised cards included) "HandCover",
// hidden and drawn as nothing, which takes the hand's touches while its cards move.
namespace engine {
class Layout;
class Node;
} // namespace engine

namespace games::cards {

struct OwnHandArea {
    engine::Node* row = nullptr;
    engine::Node* cover = nullptr;
};

OwnHandArea addOwnHandArea(engine::Layout& screen);

} // namespace games::cards
