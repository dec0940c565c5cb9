/*
 * Keeps the players of a table by slot and draws the seats that show them. A change goes into
 * m_players, m_ownerSlot and m_map first, and drawing reads it back through playerAtSeat(), so the
 * state must be complete before a draw. A change of map can move any player, so it leads to a full
 * draw; smaller changes draw only the seats they touch.
 */
#include "games/table/seat_board.h"

#include "games/table/games_log.h"

namespace games::table {

SeatBoard::SeatBoard(int seats, std::vector<SeatView> views, QString emptyAvatar, engine::Component* loader)
    : m_map(seats), m_views(std::move(views)), m_emptyAvatar(std::move(emptyAvatar)), m_loader(loader)
{
    // Exactly one view per seat of the map: missing ones are filled with default views and extra
    // ones dropped. drawSeat() indexes m_views by seat without a check and relies on this.
    m_views.resize(std::size_t(m_map.seats()));
}

void SeatBoard::setMap(const SeatMap& map)
{
    // A map with another number of seats is ignored, since m_views was sized for the first one.
    if (map.seats() != m_map.seats())
        return;
    m_map = map;
    drawAll();
}

void SeatBoard::keepOwnerAt(int seat)
{
    // A seat outside the table turns the rule off by storing -1. The map then stays as it is;
    // nobody is moved back.
    m_ownerSeat = seat >= 0 && seat < m_map.seats() ? seat : -1;
    if (followOwner())
        drawAll();
}

bool SeatBoard::followOwner()
{
    if (m_ownerSeat < 0)
        return false;
    const SeatMap next = m_map.withFixedBanker(m_ownerSlot, m_ownerSeat);
    // An unchanged map reports false, which spares the caller a full draw.
    if (next == m_map)
        return false;
    m_map = next;
    return true;
}

void SeatBoard::applySnapshot(int mySlot, const std::vector<SeatRecord>& seats)
{
    m_players.clear();
    m_ownerSlot = -1;
    for (const SeatRecord& record : seats) {
        if (!m_map.isSlot(record.slotId)) {
            qCWarning(lcGames) << "table: seat entry of slot" << record.slotId << "skipped";
            continue;
        }
        if (m_players.contains(record.slotId)) {
            qCWarning(lcGames) << "table: slot" << record.slotId << "named twice; the first kept";
            continue;
        }
        m_players.emplace(record.slotId, record);
        // Skipped entries don't get this far, so a second entry for the same slot can't move the
        // owner mark.
        if (record.isOwner)
            m_ownerSlot = record.slotId;
    }
    m_map = m_map.withMySlot(mySlot);
    // One owner mark at most: the last entry that says so.
    for (auto& [slot, player] : m_players)
        player.isOwner = slot == m_ownerSlot;
    // Needs both the own slot and the owner slot set above. Its result is not used, because every
    // seat is drawn next anyway.
    followOwner();
    drawAll();
}

SeatBoard::Change SeatBoard::applyChange(const SeatRecord& change, const QString& myName)
{
    if (!m_map.isSlot(change.slotId)) {
        qCWarning(lcGames) << "table: seat change of slot" << change.slotId << "skipped";
        return Change::None;
    }
    // An empty nick means that the slot was left.
    if (change.nick.isEmpty()) {
        // Read before the map changes, since withMySlot(-1) below would lose the answer.
        const bool wasMine = change.slotId == m_map.mySlot();
        m_players.erase(change.slotId);
        if (m_ownerSlot == change.slotId)
            m_ownerSlot = -1;
        if (wasMine)
            m_map = m_map.withMySlot(-1);
        // followOwner() stands first so that it runs even when wasMine is true; the other way
        // round, the short circuit would skip the map update.
        if (followOwner() || wasMine) {
            drawAll();
        } else if (const auto seat = m_map.seatOf(change.slotId)) {
            drawSeat(*seat);
        }
        return Change::Left;
    }
    // A player sitting down in a slot leaves any other slot they held.
    std::vector<int> moved;
    // The slots are collected first and erased afterwards, because erasing inside this loop would
    // invalidate its iterator.
    for (const auto& [slot, player] : m_players)
        if (player.nick == change.nick && slot != change.slotId)
            moved.push_back(slot);
    for (int slot : moved)
        m_players.erase(slot);
    m_players[change.slotId] = change;
    // The record must be stored by now: applyOwner() looks the owner up in m_players and clears
    // the flag on the others.
    if (change.isOwner)
        applyOwner(change.slotId);
    const int mySlot = change.nick == myName ? change.slotId : m_map.mySlot();
    // If the own slot was 2 and the own nick now sits in slot 4, the map is laid round slot 4 and
    // every seat is drawn, which also covers the slots in `moved`.
    if (mySlot != m_map.mySlot()) {
        m_map = m_map.withMySlot(mySlot);
        drawAll();
        return Change::Sat;
    }
    // A player going from slot 1 to slot 3 leaves both to draw: slot 1 as empty, slot 3 with the
    // player.
    moved.push_back(change.slotId);
    for (int slot : moved)
        if (const auto seat = m_map.seatOf(slot))
            drawSeat(*seat);
    return Change::Sat;
}

void SeatBoard::applyOwner(int slot)
{
    m_ownerSlot = m_map.isSlot(slot) ? slot : -1;
    for (auto& [s, player] : m_players)
        player.isOwner = s == m_ownerSlot;
    if (followOwner())
        drawAll();
    // Done on the views directly, so the marks are right even when no seat moved and nothing was
    // drawn again. With no player in the owner slot, all marks stay hidden.
    for (const SeatView& view : m_views)
        view.showOwner(false);
    if (const SeatRecord* owner = playerInSlot(m_ownerSlot))
        if (const auto seat = m_map.seatOf(owner->slotId))
            m_views[std::size_t(*seat)].showOwner(true);
}

void SeatBoard::applyBalance(int slot, std::int64_t balance, std::int64_t manBalance)
{
    const int target = slot < 0 ? m_map.mySlot() : slot;
    const auto it = m_players.find(target);
    if (it == m_players.end())
        return;
    it->second.balance = balance;
    it->second.manBalance = manBalance;
    // The record is updated even when the slot has no seat, so a later draw shows the new balance.
    if (const auto seat = m_map.seatOf(target))
        m_views[std::size_t(*seat)].showBalance(balance, m_map.isOwnSeat(*seat));
}

const SeatRecord* SeatBoard::playerInSlot(int slot) const
{
    const auto it = m_players.find(slot);
    return it == m_players.end() ? nullptr : &it->second;
}

std::optional<int> SeatBoard::seatOfPlayer(int slot) const
{
    if (!playerInSlot(slot))
        return std::nullopt;
    return m_map.seatOf(slot);
}

const SeatRecord* SeatBoard::playerAtSeat(int seat) const
{
    // A seat without a slot gives null just like an empty slot, and drawSeat() shows both as
    // empty.
    const auto slot = m_map.slotOf(seat);
    return slot ? playerInSlot(*slot) : nullptr;
}

const SeatRecord* SeatBoard::findByNick(const QString& nick) const
{
    for (const auto& [slot, player] : m_players)
        if (player.nick == nick)
            return &player;
    return nullptr;
}

const SeatView* SeatBoard::view(int seat) const
{
    return seat >= 0 && seat < int(m_views.size()) ? &m_views[std::size_t(seat)] : nullptr;
}

void SeatBoard::drawAll()
{
    for (int seat = 0; seat < m_map.seats(); ++seat)
        drawSeat(seat);
}

void SeatBoard::drawSeat(int seat)
{
    const SeatView& view = m_views[std::size_t(seat)];
    if (const SeatRecord* player = playerAtSeat(seat))
        view.showPlayer(*player, m_map.isOwnSeat(seat), m_loader);
    else
        view.showEmpty(m_emptyAvatar);
}

} // namespace games::table
