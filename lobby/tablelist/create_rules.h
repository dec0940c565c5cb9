#pragma once

#include <QString>
#include <cstdint>

namespace protocol {
class OutPacket;
}

namespace lobby::tablelist {

// The rules "CREATE_RULE" carries after its level byte (a count byte, then name/value pairs),
// as the game's catalog row writes them. A game without rules gets nothing after the level byte.

// When a bet button finds no free table: the game's default rules, which may carry `maxBet`;
// true when they do.
bool writeDefaultCreateRules(protocol::OutPacket& request, const QString& gameKey, std::int32_t maxBet);
// The create-table panel's rules from the panel's choices (its max bet and players toggle).
void writePanelCreateRules(protocol::OutPacket& request, const QString& gameKey, std::int32_t maxBet, bool fourPlayers);
// Whether the create reply's table number is logged for the game.
bool logsCreatedTableNumber(const QString& gameKey);

} // namespace lobby::tablelist
