#pragma once

#include "games/table/seat_map.h"
#include "games/table/seat_view.h"
#include "games/table/table_frames.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace engine {
class Component;
}

namespace games::table {

// The players of a table by slot and the seats that show them. The seat map decides every
// seat, so when the player's own slot changes every seat is drawn again round the new slot.
//
//   m_board.applySnapshot(block.mySlot, block.seats);
//   if (m_board.applyChange(change, myName) == SeatBoard::Change::Left) ...
class SeatBoard {
public:
    enum class Change { None, Sat, Left };

    // `views` one per seat; `loader` starts the avatar downloads and ends them with the table.
    SeatBoard(int seats, std::vector<SeatView> views, QString emptyAvatar, engine::Component* loader);

    const SeatMap& map() const { return m_map; }
    int mySlot() const { return m_map.mySlot(); }
    int ownerSlot() const { return m_ownerSlot; }
    bool ownsTable() const { return m_map.seated() && m_ownerSlot == m_map.mySlot(); }
    void setMap(const SeatMap& map); // the banker or turned-board hooks; every seat drawn again
    // The owner always shows at `seat`, unless the owner is the player (SeatMap::withFixedBanker);
    // the seats follow every change of owner.
    void keepOwnerAt(int seat);

    // The snapshot's players replace all others; entries outside the table are logged and
    // skipped, and a slot named twice keeps its first entry.
    void applySnapshot(int mySlot, const std::vector<SeatRecord>& seats);
    // A player sat down or left; the own nick also moves the own slot.
    Change applyChange(const SeatRecord& change, const QString& myName);
    // Every owner mark is hidden before the new owner's shows.
    void applyOwner(int slot);
    // Slot -1 is the player's own balance: their own seat while seated, nothing while watching.
    void applyBalance(int slot, std::int64_t balance, std::int64_t manBalance);

    std::optional<int> seatOf(int slot) const { return m_map.seatOf(slot); }
    // The seat of a slot a player holds: news of an empty slot names no seat.
    std::optional<int> seatOfPlayer(int slot) const;
    const SeatRecord* playerInSlot(int slot) const;
    const SeatRecord* playerAtSeat(int seat) const;
    // The first seated player of that nick.
    const SeatRecord* findByNick(const QString& nick) const;
    int playerCount() const { return int(m_players.size()); }
    const std::map<int, SeatRecord>& players() const { return m_players; }
    const SeatView* view(int seat) const;
    int seats() const { return m_map.seats(); }

private:
    void drawAll();
    void drawSeat(int seat);
    // The map after the owner moved; true when a seat changed.
    bool followOwner();

    SeatMap m_map;
    std::vector<SeatView> m_views;
    QString m_emptyAvatar;
    engine::Component* m_loader;
    std::map<int, SeatRecord> m_players; // by slot
    int m_ownerSlot = -1;
    int m_ownerSeat = -1;
};

} // namespace games::table
