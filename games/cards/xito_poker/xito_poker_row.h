#pragma once

// The catalog row of either poker table, filled from its twin's facts.
#include "entry/game_catalog.h"
#include "games/cards/xito_poker/xito_poker_twins.h"

namespace games::cards::xito_poker {

entry::GameRow gameRow(Twin twin);

} // namespace games::cards::xito_poker
