/*
 * A room fills its seats and opens their ledger entries during construction, then waits until
 * begin() hands control to the game's onBegin(). From there the derived class chains its match
 * through after() and countdownThen(), which share one timer, so a newly timed step replaces the
 * waiting one. Chip amounts stay in the ledger under the seat's name and are looked up whenever a
 * seat entry, snapshot or balance frame is built. Everything goes out through send() to one
 * client.
 */
#include "tools/demo_server/table/table_room.h"

#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <algorithm>
#include <iterator>

namespace demo {

namespace {
constexpr qint64 kBotOpeningChips = 5000000;
const char* const kBotNames[] = {"be_na", "anh_ba", "co_tu", "chu_nam", "di_sau", "ong_bay", "ba_tam", "cau_chin"};
constexpr int kNamedBots = int(std::size(kBotNames));
} // namespace

TableRoom::TableRoom(const RoomSetup& setup, int maxBots)
    : m_server(setup.server), m_clientId(setup.clientId), m_bet(setup.bet), m_settings(setup.settings),
      m_ledger(setup.ledger), m_random(setup.seed)
{
    // The inner clamp holds the upper bound within 1 to 8, so the outer one has a valid range and
    // kBotNames is not read past its end: settings.bots 5 with maxBots 3 gives 3 bots and 4 seats.
    const int bots = std::clamp(m_settings.bots, 1, std::clamp(maxBots, 1, kNamedBots));
    m_mySlot = int(m_random() % unsigned(bots + 1));
    int botIndex = 0;
    for (int slot = 0; slot <= bots; ++slot) {
        RoomSeat seat;
        seat.slot = slot;
        if (slot == m_mySlot) {
            // The player sits as the account the login gave, as the profile names it.
            const Account& account = setup.visitor.account;
            seat.name = account.name;
            seat.userId = account.userId;
            seat.avatar = account.avatar;
            seat.manBalance = account.manBalance;
            seat.bot = false;
            m_ledger.open(seat.name, kDemoOpeningChips);
        } else {
            seat.name = kBotNames[botIndex];
            seat.userId = 2001 + botIndex;
            seat.avatar = QByteArray::number(2 + botIndex);
            // Counts bots, not slots: with 3 bots and the player at slot 1, slots 0, 2 and 3 take
            // names 0, 1 and 2 and ids 2001 to 2003.
            ++botIndex;
            m_ledger.open(seat.name, kBotOpeningChips);
        }
        m_seats.push_back(seat);
    }
}

TableRoom::~TableRoom() = default;

void TableRoom::begin()
{
    if (m_begun)
        return;
    // The client may ask for the table again; this flag keeps a later request from starting a
    // second match.
    m_begun = true;
    onBegin();
}

void TableRoom::send(const QByteArray& frame) const
{
    m_server.sendTo(m_clientId, frame);
}

void TableRoom::reply(quint16 code, const std::optional<std::string>& error) const
{
    if (error)
        send(testsupport::replyWithStatus(code, 1, Fields().string(QString::fromStdString(*error)).bytes));
    else
        send(testsupport::successReply(code));
}

void TableRoom::after(int ms, std::function<void()> step)
{
    // At the instant pace the step runs inside this call, so the caller's next lines already see
    // its effects, and steps that schedule further steps nest on the stack.
    if (instant()) {
        m_timer.cancel();
        step();
        return;
    }
    m_timer.after(ms, std::move(step));
}

void TableRoom::cancelStep()
{
    m_timer.cancel();
}

bool TableRoom::mayPlayAnother(int played, bool betFree) const
{
    if (m_settings.matchesPerRoom > 0 && played >= m_settings.matchesPerRoom)
        return false;
    const RoomSeat* player = me();
    if (!player || (!betFree && balanceOf(*player) < m_bet)) {
        send(frames::kickPlayerFrame(-1, QStringLiteral("Bạn không được vào chơi do không đủ Gold.")));
        return false;
    }
    return true;
}

void TableRoom::countdownThen(int seconds, std::function<void()> start,
                              QByteArray (*turnFrame)(const frames::SetTurn&))
{
    if (seconds > 0)
        send(turnFrame({-2, seconds, 0}));
    // With no seconds to count, the start still goes through after() and so replaces a waiting
    // step.
    after(seconds * 1000, std::move(start));
}

int TableRoom::thinkTime(int ms)
{
    if (ms <= 0)
        return 0;
    // For ms 1000 this gives 700 plus 0 to 599; the max keeps the modulus above zero when ms is 1.
    return ms * 7 / 10 + int(m_random() % unsigned(std::max(1, ms * 6 / 10)));
}

const RoomSeat* TableRoom::seatAt(int slot) const
{
    for (const RoomSeat& seat : m_seats)
        if (seat.slot == slot)
            return &seat;
    return nullptr;
}

qint64 TableRoom::balanceOf(const RoomSeat& seat) const
{
    return m_ledger.balanceOf(seat.name).value_or(0);
}

frames::SeatEntry TableRoom::seatEntry(const RoomSeat& seat) const
{
    frames::SeatEntry e;
    e.slot = seat.slot;
    e.userId = seat.userId;
    e.nick = seat.name;
    e.avatar = seat.avatar;
    e.balance = balanceOf(seat);
    e.manBalance = seat.manBalance;
    e.isOwner = seat.slot == m_ownerSlot;
    return e;
}

frames::TableSnapshot TableRoom::seatedSnapshot(bool playing) const
{
    frames::TableSnapshot s;
    s.mySlot = m_mySlot;
    s.playing = playing;
    for (const RoomSeat& seat : m_seats)
        s.seats.push_back(seatEntry(seat));
    return s;
}

void TableRoom::addChips(int slot, qint64 delta)
{
    if (const RoomSeat* seat = seatAt(slot))
        m_ledger.add(seat->name, delta);
}

void TableRoom::sendBalances() const
{
    for (const RoomSeat& seat : m_seats)
        send(frames::balanceChangedFrame({seat.slot == m_mySlot ? -1 : seat.slot, balanceOf(seat), seat.manBalance}));
}

} // namespace demo
