#pragma once

#include "games/boards/common/chess_table_layout.h"
#include "games/table/table_frames.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace engine {
class Component;
}

namespace games::boards {

// Who sits in a chess table's seat, as the snapshot and the seat changes tell.
struct ChessSeatInfo {
    bool taken = false;
    std::int64_t userId = 0;
    QString name;
    int avatarNumber = 0;
    QString avatarText;
    std::int64_t chips = 0;
    int level = 0;
};

// The two seats of a chess table and their pieces on the screen. Seat numbers come from the
// server: one outside 0..1 takes no seat. Seat 1's player sees the seats exchanged.
class ChessSeats {
public:
    static constexpr int kSeats = 2;
    static bool valid(int seat) { return seat >= 0 && seat < kSeats; }

    ChessSeats(engine::Component& table, ChessTableLayout& layout);

    // A tap on a taken seat's avatar, for that seat's occupant now.
    std::function<void(const ChessSeatInfo&)> onAvatarTap;

    // False for a seat outside 0..1.
    bool take(const games::table::SeatRecord& record);
    void free(int seat);
    void setTurned(bool turned);
    bool turned() const { return m_turned; }
    bool bothTaken() const { return m_info[0].taken && m_info[1].taken; }
    const ChessSeatInfo& at(int seat) const { return m_info[std::size_t(valid(seat) ? seat : 0)]; }

    // The player's own seat, -1 while watching: the snapshot names it, and it follows the
    // player's own record through every seat change.
    int mySlot() const { return m_mySlot; }
    void setMySlot(int seat) { m_mySlot = valid(seat) ? seat : -1; }
    void setOwnUserId(std::int64_t userId) { m_ownUserId = userId; }
    // The owner's seat, -1 when none sits there: a record with the owner flag and an owner change
    // name it, and the marks follow.
    int ownerSeat() const { return m_ownerSeat; }
    void setOwner(int seat);

    void setChips(int seat, std::int64_t chips);
    void showPoints(int seat, int points);

private:
    ChessSeatWidgets& widgets(int seat) { return m_layout.seats[std::size_t(seat)]; }

    engine::Component& m_table;
    ChessTableLayout& m_layout;
    std::array<ChessSeatInfo, kSeats> m_info;
    int m_mySlot = -1;
    int m_ownerSeat = -1;
    std::int64_t m_ownUserId = 0;
    bool m_turned = false;
};

} // namespace games::boards
