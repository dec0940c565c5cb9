#pragma once

#include <QString>
#include <cstdint>

namespace protocol {
class OutPacket;
}

namespace lobby::tablelist {

// The rules "CREATE_RULE" carries after its level byte (a count byte, then name/value pairs),
// by game code. A game without rules gets nothing after the level byte.

// When a bet button finds no free table: the game's default rules. `maxBet` is used by the
// two poker games; true when the rules carry it.
bool writeDefaultCreateRules(protocol::OutPacket& request, const QString& gameKey, std::int32_t maxBet);
// The create-table panel's rules: `maxBet` for the two poker games, `fourPlayers` for Tiến lên.
void writePanelCreateRules(protocol::OutPacket& request, const QString& gameKey, std::int32_t maxBet, bool fourPlayers);

} // namespace lobby::tablelist
