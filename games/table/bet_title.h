#pragma once

#include "engine/object.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Text;
}
namespace protocol {
class InPacket;
}

namespace games::table {

// The table's title from the bet the app state carries: "<game> - 5,000 GOLD". A bet "-N" is
// the N-th level of "LIST_BET_AMT" (from 0); a level the list does not hold leaves the title.
class BetTitle {
public:
    // The title now, or asks for the bet list and titles the table from its reply.
    static void apply(const engine::Object* owner, engine::Text* title, const QString& game);

    // The level a "-N" bet names; nothing for a bet that names none.
    static std::optional<int> levelOf(const QString& bet);
    // The amount at `level` of a "LIST_BET_AMT" reply; nothing past its end.
    static std::optional<std::int64_t> readLevel(protocol::InPacket& reply, int level);
    static QString titleText(const QString& game, std::int64_t bet);
};

} // namespace games::table
