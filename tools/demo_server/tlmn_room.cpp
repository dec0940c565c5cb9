/*
 * Seats one player among bots and plays match after match as a chain of steps, each scheduled
 * through after(): countdown, startMatch, beginTurn, a move, and in the end endMatch, which leads
 * back to countdown. One single-shot timer and m_next hold at most one waiting step, so scheduling
 * a new one also cancels the old, such as the player's clock once they have moved. At the instant
 * pace the steps run nested inside the call instead, so after() has to stay the last thing its
 * callers do. The match judges the plays, while chips are kept in the ledger under the seats'
 * names.
 */
#include "tools/demo_server/tlmn_room.h"

#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <QTimer>

#include <algorithm>

namespace demo {

namespace {
constexpr qint64 kBotOpeningChips = 5000000;
const char* const kBotNames[] = {"be_na", "anh_ba", "co_tu"};

// The player's hand and the middle's cards are lists; other seats show a count.
constexpr int kListedKind = 1;
constexpr int kMiddle = -1;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}
} // namespace

TlmnRoom::PaceTimes TlmnRoom::timesOf(Pace pace)
{
    switch (pace) {
    // Ten seconds of count-down, 20 for a turn, about 1000 ms of bot thinking, 6000 ms between
    // matches, and a clock on the player.
    case Pace::Normal:
        return {10, 20, 1000, 6000, true};
    case Pace::Fast:
        return {3, 10, 250, 2000, true};
    case Pace::Instant:
        break;
    }
    // Without a clock the 20 is still sent as the turn length, but nothing times the player out.
    return {0, 20, 0, 0, false};
}

TlmnRoom::TlmnRoom(testsupport::ScriptedServer& server, quint64 clientId, const Visitor& visitor, qint64 bet,
                   const TableSettings& settings, quint32 seed, Ledger& ledger)
    : m_server(server), m_clientId(clientId), m_bet(bet), m_settings(settings), m_times(timesOf(settings.pace)),
      m_ledger(ledger), m_random(seed), m_timer(std::make_unique<QTimer>())
{
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
        // The step is moved out before it runs, because it may call after() and fill m_next again.
        // Run in place, it would be overwritten while still at work, and clearing m_next
        // afterwards would lose the new step.
        auto step = std::move(m_next);
        m_next = {};
        if (step)
            step();
    });
    const int bots = std::clamp(settings.bots, 1, 3);
    // The player's slot is drawn from 0 to bots. With 3 bots and a draw of 1, the bots in slots 0,
    // 2 and 3 take names 0, 1 and 2, so botIndex must count apart from slot.
    m_mySlot = int(m_random() % unsigned(bots + 1));
    int botIndex = 0;
    for (int slot = 0; slot <= bots; ++slot) {
        RoomSeat seat;
        seat.slot = slot;
        if (slot == m_mySlot) {
            seat.name = visitor.name;
            seat.userId = visitor.userId;
            seat.avatar = "1";
            seat.bot = false;
            m_ledger.open(seat.name, kDemoOpeningChips);
        } else {
            seat.name = kBotNames[botIndex];
            seat.userId = 2001 + botIndex;
            seat.avatar = QByteArray::number(2 + botIndex);
            ++botIndex;
            m_ledger.open(seat.name, kBotOpeningChips);
        }
        m_seats.push_back(seat);
    }
}

// Defaulted here because the header only forward-declares QTimer, which must be complete to be
// destroyed. The timer goes with the room, and so does any waiting step, whose lambda holds a bare
// pointer to the room.
TlmnRoom::~TlmnRoom() = default;

void TlmnRoom::send(const QByteArray& frame) const
{
    m_server.sendTo(m_clientId, frame);
}

void TlmnRoom::reply(quint16 code, const std::optional<std::string>& error) const
{
    if (error)
        send(testsupport::replyWithStatus(code, 1, Fields().string(text(*error)).bytes));
    else
        send(testsupport::successReply(code));
}

void TlmnRoom::after(int ms, std::function<void()> step)
{
    m_timer->stop();
    // The caller has not returned yet when this step runs, and the step may go on through the
    // bots' turns and even into a new match until the player must act.
    if (m_settings.pace == Pace::Instant) {
        m_next = {};
        step();
        return;
    }
    m_next = std::move(step);
    m_timer->start(ms);
}

const RoomSeat* TlmnRoom::seatAt(int slot) const
{
    for (const RoomSeat& seat : m_seats)
        if (seat.slot == slot)
            return &seat;
    return nullptr;
}

bool TlmnRoom::playing() const
{
    return m_match && !m_match->over();
}

bool TlmnRoom::mayLeave() const
{
    return !playing() || !m_playerActed;
}

frames::SeatEntry TlmnRoom::seatEntry(const RoomSeat& seat) const
{
    frames::SeatEntry e;
    e.slot = seat.slot;
    e.userId = seat.userId;
    e.nick = seat.name;
    e.avatar = seat.avatar;
    e.balance = m_ledger.balanceOf(seat.name).value_or(0);
    // m_ownerSlot stays 0, so slot 0 is marked as the owner whether the player or a bot sits
    // there.
    e.isOwner = seat.slot == m_ownerSlot;
    return e;
}

frames::Board TlmnRoom::board() const
{
    frames::Board board;
    if (!m_match)
        return board;
    for (const RoomSeat& seat : m_seats) {
        frames::BoardLine line;
        const std::vector<int>& hand = m_match->hand(seat.slot);
        if (seat.slot == m_mySlot) {
            line.kind = kListedKind;
            line.listed = true;
            line.cards = hand;
        } else {
            line.faceDown = int(hand.size());
        }
        board.push_back({seat.slot, {line}});
    }
    if (m_match->table().valid()) {
        frames::BoardLine middle;
        middle.kind = kListedKind;
        middle.listed = true;
        middle.cards = m_match->table().cards;
        board.push_back({kMiddle, {middle}});
    }
    return board;
}

frames::TableSnapshot TlmnRoom::snapshot() const
{
    frames::TableSnapshot s;
    frames::TableState turn;
    turn.id = kStateTurn;
    turn.name = "turn";
    turn.actions = {{0, "fire", QStringLiteral("Đánh"), false, false},
                    {1, "pass", QStringLiteral("Bỏ lượt"), false, false},
                    {2, "unselect", QStringLiteral("Bỏ chọn"), false, false}};
    frames::TableState waiting;
    waiting.id = kStateWaiting;
    waiting.name = "wait";
    s.states = {turn, waiting};
    s.mySlot = m_mySlot;
    s.playing = playing();
    for (const RoomSeat& seat : m_seats)
        s.seats.push_back(seatEntry(seat));
    if (s.playing) {
        s.turnSlot = m_match->turn();
        s.turnLength = m_times.turnSeconds;
        s.stateId = s.turnSlot == m_mySlot ? kStateTurn : kStateWaiting;
        s.board = board();
    }
    return s;
}

void TlmnRoom::begin()
{
    // A second call would put a new count-down in place of the waiting step, even in the middle of
    // a match.
    if (m_begun)
        return;
    m_begun = true;
    countdown();
}

void TlmnRoom::countdown()
{
    // A limit of 0 or less means no limit. With 2, the third countdown stops here and schedules
    // nothing.
    if (m_settings.matchesPerRoom > 0 && m_matchesPlayed >= m_settings.matchesPerRoom)
        return;
    const RoomSeat* me = seatAt(m_mySlot);
    // Checked before each match, since the last one may have cost chips: a balance equal to the
    // bet still plays, one below it ends the chain with the kick.
    if (!me || m_ledger.balanceOf(me->name).value_or(0) < m_bet) {
        send(frames::kickPlayerFrame(-1, QStringLiteral("Bạn không được vào chơi do không đủ Gold.")));
        return;
    }
    if (m_times.countdownSeconds > 0)
        send(frames::setTurnFrame({-2, m_times.countdownSeconds, 0}));
    after(m_times.countdownSeconds * 1000, [this] { startMatch(); });
}

void TlmnRoom::startMatch()
{
    tlmn::MatchSetup setup;
    for (const RoomSeat& seat : m_seats) {
        setup.players.push_back(seat.slot);
        setup.balances[seat.slot] = m_ledger.balanceOf(seat.name).value_or(0);
    }
    setup.bet = m_bet;
    setup.leader = m_lastWinner;
    m_match = std::make_unique<tlmn::Match>(std::move(setup), m_random);
    m_playerActed = false;
    send(frames::startMatchFrame({{}, board()}));
    beginTurn();
}

void TlmnRoom::beginTurn()
{
    const int slot = m_match->turn();
    send(frames::setTurnFrame({slot, m_times.turnSeconds, 0}));
    send(frames::enterStateFrame(slot == m_mySlot ? kStateTurn : kStateWaiting));
    if (slot != m_mySlot) {
        // Spreads the pause around thinkMs: 1000 gives 700 plus 0 to 599, so 700 to 1299 ms. At 0
        // the sum is skipped, as the modulo would divide by zero.
        const int think = m_times.thinkMs > 0 ? m_times.thinkMs * 7 / 10 + int(m_random() % unsigned(m_times.thinkMs * 6 / 10)) : 0;
        after(think, [this] { botTurn(); });
    } else if (m_times.clocked) {
        after(m_times.turnSeconds * 1000, [this] { playerTimedOut(); });
    } else {
        m_timer->stop();
    }
}

void TlmnRoom::botTurn()
{
    const int slot = m_match->turn();
    const std::vector<int> choice = m_match->botChoice(slot);
    if (choice.empty())
        afterPass(slot, m_match->pass(slot));
    else
        afterPlay(slot, m_match->play(slot, choice));
}

void TlmnRoom::playerTimedOut()
{
    // A player who lets the clock run out passes, or leads with the lowest card.
    m_playerActed = true;
    const std::vector<int> choice = m_match->table().valid() ? std::vector<int>{} : m_match->botChoice(m_mySlot);
    if (choice.empty())
        afterPass(m_mySlot, m_match->pass(m_mySlot));
    else
        afterPlay(m_mySlot, m_match->play(m_mySlot, choice));
}

void TlmnRoom::fire(const QByteArray& body)
{
    const quint16 code = frames::codeOf("FIRE_CARD");
    const std::optional<std::vector<int>> cards = frames::readFireCard(body);
    if (!cards || cards->empty()) {
        reply(code, std::string("Bạn chưa chọn bài"));
        return;
    }
    if (!playing()) {
        reply(code, std::string("Ván chưa bắt đầu."));
        return;
    }
    const tlmn::Outcome outcome = m_match->play(m_mySlot, *cards);
    // A refusal leaves the timer alone, so the player's clock runs on while they choose again.
    if (!outcome.accepted) {
        reply(code, outcome.error);
        return;
    }
    // Must come before afterPlay: at the instant pace that call can finish this match and start
    // the next, where startMatch clears the flag. Setting it afterwards would bar the player from
    // leaving a match they have not acted in.
    m_playerActed = true;
    reply(code, std::nullopt);
    afterPlay(m_mySlot, outcome);
}

void TlmnRoom::pass()
{
    const quint16 code = frames::codeOf("PASS_TURN");
    if (!playing()) {
        reply(code, std::string("Ván chưa bắt đầu."));
        return;
    }
    const tlmn::Outcome outcome = m_match->pass(m_mySlot);
    if (!outcome.accepted) {
        reply(code, outcome.error);
        return;
    }
    // Set before afterPass for the same reason as in fire.
    m_playerActed = true;
    reply(code, std::nullopt);
    afterPass(m_mySlot, outcome);
}

void TlmnRoom::afterPlay(int slot, const tlmn::Outcome& outcome)
{
    if (!outcome.accepted) // a bot never plays what the rules refuse; stop rather than loop
        return;
    send(frames::moveFrame({outcome.played.cards, slot}));
    if (!outcome.chop.empty())
        send(frames::playerAttrFrame({slot, QByteArray::fromStdString(outcome.chop), {}, 2}));
    if (outcome.roundCleared)
        send(frames::clearCardsFrame());
    if (outcome.matchOver)
        endMatch();
    else
        beginTurn();
}

void TlmnRoom::afterPass(int slot, const tlmn::Outcome& outcome)
{
    if (!outcome.accepted)
        return;
    send(frames::playerAttrFrame({slot, "pass_turn", {}, 0}));
    if (outcome.roundCleared)
        send(frames::clearCardsFrame());
    beginTurn();
}

void TlmnRoom::endMatch()
{
    // When the player's own play ends the match, their turn clock is still running.
    m_timer->stop();
    for (const RoomSeat& seat : m_seats) {
        const std::vector<int>& left = m_match->hand(seat.slot);
        if (!left.empty())
            send(frames::showPlayerCardFrame({seat.slot, left}));
    }
    for (const RoomSeat& seat : m_seats)
        if (m_match->frozen(seat.slot))
            send(frames::playerAttrFrame({seat.slot, "freeze", {}, 0}));
    std::vector<frames::SlotResult> results;
    for (const tlmn::SlotResult& r : m_match->results()) {
        results.push_back({r.slot, r.grade, r.money});
        if (const RoomSeat* seat = seatAt(r.slot))
            m_ledger.add(seat->name, r.money);
    }
    send(frames::gameOverFrame(results));
    for (const RoomSeat& seat : m_seats) {
        const qint64 chips = m_ledger.balanceOf(seat.name).value_or(0);
        // The player's own balance is addressed to slot -1, the others to their seats.
        send(frames::balanceChangedFrame({seat.slot == m_mySlot ? -1 : seat.slot, chips, 0}));
    }
    send(frames::enterStateFrame(0));
    if (!m_match->finishOrder().empty())
        m_lastWinner = m_match->finishOrder().front();
    ++m_matchesPlayed;
    after(m_times.pauseMs, [this] { countdown(); });
}

} // namespace demo
