#pragma once

#include "engine/object.h"

#include <QString>
#include <functional>

namespace protocol {
class InPacket;
}

namespace games::table {

class SeatBoard;

// A tap on a seat: an empty seat invites players, the own seat opens the own info pop-up
// ("me"), another player's seat asks "PLAYER_PROFILE" and opens the pop-up with the reply's
// friend flag. It opens in the mode "kick" only at a table that offers the kick there, and only
// while the player is seated and owns the table; else in the empty mode.
class SeatTaps {
public:
    // `avatarOf` names the picture a seat's avatar shows.
    SeatTaps(const engine::Object* owner, const SeatBoard& board, std::function<QString(int seat)> avatarOf,
             bool offersKick)
        : m_owner(owner), m_board(board), m_avatarOf(std::move(avatarOf)), m_offersKick(offersKick)
    {
    }

    void tap(int seat) const;

    // The friend flag, the last field of the "PLAYER_PROFILE" reply (the rest is read past).
    static bool readFriendFlag(protocol::InPacket& reply);

private:
    const engine::Object* m_owner;
    const SeatBoard& m_board;
    std::function<QString(int)> m_avatarOf;
    bool m_offersKick;
};

} // namespace games::table
