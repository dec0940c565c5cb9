#pragma once

#include "games/boards/common/wait_room_frames.h"

#include <vector>

namespace engine {
class Component;
class Layout;
class Node;
} // namespace engine

namespace games::boards {

// The rows of a table's players in the wait room's popups: a copy of a hidden template each,
// stacked under it, with the player's avatar, name and chips.
namespace player_rows {

// The template under `list`, hidden: "Avatar/Picture", "Name" and "Chips".
engine::Node* buildTemplate(engine::Layout& list, double width);

// How a row writes a name: cut to 9 characters and "..." past 10 (the join popup), or whole.
enum class Names { CutPastTen, Whole };

// Clears the rows, then one row a player (the first two: a table seats two); the avatars are loaded by routines of `owner`.
void fill(engine::Node* templ, const std::vector<SeatedPlayer>& players, Names names, engine::Component& owner);
void clear(engine::Node* templ);
// The rows shown, in order.
std::vector<engine::Node*> rows(engine::Node* templ);

} // namespace player_rows
} // namespace games::boards
