/*
 * Runs one player's card table against bots as a chain of timed steps: countdown, startMatch, then
 * turn after turn until endMatch, which leads back to countdown. A turn ends with a bot's move,
 * the player's through fire or pass, or the clock running out; afterPlay or afterPass then turns
 * the outcome into frames and sets up the next step. The match object decides whether a play is
 * accepted, whose turn it is and who is paid. The room keeps what outlives a match: the last
 * winner and the number played.
 */
#include "tools/demo_server/tlmn/tlmn_room.h"

#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <QTimer>

#include <algorithm>

namespace demo {

namespace {
// The player's hand and the middle's cards are lists; other seats show a count.
constexpr int kListedKind = 1;
constexpr int kMiddle = -1;
constexpr int kMaxBots = 3;
} // namespace

TlmnRoom::PaceTimes TlmnRoom::timesOf(Pace pace)
{
    return timesAt<PaceTimes>(pace, {10, 20, 1000, 6000, true}, {3, 10, 250, 2000, true}, {0, 20, 0, 0, false});
}

TlmnRoom::TlmnRoom(const RoomSetup& setup) : TableRoom(setup, kMaxBots), m_times(timesOf(setup.settings.pace)) {}

TlmnRoom::~TlmnRoom() = default;

// False before the first match as well as once a match is over. The requests below test it before
// they touch m_match, which is null until startMatch.
bool TlmnRoom::playing() const
{
    return m_match && !m_match->over();
}

bool TlmnRoom::mayLeave() const
{
    return !playing() || !m_playerActed;
}

// Shows the table from the player's side: their own cards one by one, the other hands only as a
// count. A bot with 9 cards left goes out as faceDown 9, so its cards stay hidden until endMatch
// shows them.
frames::Board TlmnRoom::board() const
{
    frames::Board board;
    if (!m_match)
        return board;
    for (const RoomSeat& seat : seats()) {
        frames::BoardLine line;
        const std::vector<int>& hand = m_match->hand(seat.slot);
        if (seat.slot == mySlot()) {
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
    frames::TableSnapshot s = seatedSnapshot(playing());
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
    if (s.playing) {
        s.turnSlot = m_match->turn();
        s.turnLength = m_times.turnSeconds;
        s.stateId = s.turnSlot == mySlot() ? kStateTurn : kStateWaiting;
        s.board = board();
    }
    return s;
}

QByteArray TlmnRoom::tableData() const
{
    return frames::snapshotFields(snapshot());
}

void TlmnRoom::countdown()
{
    // When no other match may be played, nothing is scheduled and the chain of steps ends here.
    if (mayPlayAnother(m_matchesPlayed))
        countdownThen(m_times.countdownSeconds, [this] { startMatch(); },
                      boardReading() ? frames::setTurnShortFrame : frames::setTurnFrame);
}

void TlmnRoom::startMatch()
{
    tlmn::MatchSetup setup;
    for (const RoomSeat& seat : seats()) {
        setup.players.push_back(seat.slot);
        setup.balances[seat.slot] = balanceOf(seat);
    }
    setup.bet = bet();
    // Still -1 in the first match, when there is no earlier winner to lead.
    setup.leader = m_lastWinner;
    m_match = std::make_unique<tlmn::Match>(std::move(setup), random());
    m_playerActed = false;
    send(frames::startMatchFrame({{}, board()}));
    beginTurn();
}

void TlmnRoom::beginTurn()
{
    const int slot = m_match->turn();
    send(frames::setTurnFrame({slot, m_times.turnSeconds, 0}));
    send(frames::enterStateFrame(slot == mySlot() ? kStateTurn : kStateWaiting));
    // Three ways on: a bot moves after its thinking time, the player's clock runs, or, at a pace
    // without a clock, any waiting step is cancelled and the table stands still until fire or pass
    // is called.
    if (slot != mySlot()) {
        after(thinkTime(m_times.thinkMs), [this] { botTurn(); });
    } else if (m_times.clocked) {
        after(m_times.turnSeconds * 1000, [this] { playerTimedOut(); });
    } else {
        cancelStep();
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
    // With a play to beat, the choice stays empty and becomes a pass; on an open table the bot's
    // choice is borrowed for the player.
    const std::vector<int> choice = m_match->table().valid() ? std::vector<int>{} : m_match->botChoice(mySlot());
    if (choice.empty())
        afterPass(mySlot(), m_match->pass(mySlot()));
    else
        afterPlay(mySlot(), m_match->play(mySlot(), choice));
}

void TlmnRoom::fire(const QByteArray& body)
{
    const quint16 code = frames::codeOf("FIRE_CARD");
    const std::optional<std::vector<int>> cards = frames::readFireCard(body);
    // Tested before the match, so an unreadable or empty selection gets its own message even when
    // no match is running.
    if (!cards || cards->empty()) {
        reply(code, std::string("Bạn chưa chọn bài"));
        return;
    }
    if (!playing()) {
        reply(code, std::string("Ván chưa bắt đầu."));
        return;
    }
    const tlmn::Outcome outcome = m_match->play(mySlot(), *cards);
    if (!outcome.accepted) {
        reply(code, outcome.error);
        return;
    }
    m_playerActed = true;
    reply(code, std::nullopt);
    afterPlay(mySlot(), outcome);
}

void TlmnRoom::sort()
{
    const quint16 code = frames::codeOf("SORT_CARD");
    if (!playing()) {
        reply(code, std::string("Ván chưa bắt đầu."));
        return;
    }
    // A copy is sorted, so the hand in the match keeps its order. Sorting does not ask whose turn
    // it is and does not count as acting for mayLeave.
    std::vector<int> hand = m_match->hand(mySlot());
    std::sort(hand.begin(), hand.end(), [](int a, int b) {
        return games::cards::tlmn::rules::cardPower(a) < games::cards::tlmn::rules::cardPower(b);
    });
    reply(code, std::nullopt);
    send(frames::setCardsFrame(hand));
}

void TlmnRoom::pass()
{
    const quint16 code = frames::codeOf("PASS_TURN");
    if (!playing()) {
        reply(code, std::string("Ván chưa bắt đầu."));
        return;
    }
    const tlmn::Outcome outcome = m_match->pass(mySlot());
    if (!outcome.accepted) {
        reply(code, outcome.error);
        return;
    }
    m_playerActed = true;
    reply(code, std::nullopt);
    afterPass(mySlot(), outcome);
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
    // Goes straight to the next turn: only afterPlay looks for the end of a match.
    beginTurn();
}

void TlmnRoom::endMatch()
{
    cancelStep();
    for (const RoomSeat& seat : seats()) {
        const std::vector<int>& left = m_match->hand(seat.slot);
        if (!left.empty())
            send(frames::showPlayerCardFrame({seat.slot, left}));
    }
    for (const RoomSeat& seat : seats())
        if (m_match->frozen(seat.slot))
            send(frames::playerAttrFrame({seat.slot, "freeze", {}, 0}));
    std::vector<frames::SlotResult> results;
    for (const tlmn::SlotResult& r : m_match->results()) {
        results.push_back({r.slot, r.grade, r.money});
        addChips(r.slot, r.money);
    }
    // Grades 1, 2, 3 go out as 1, 0, 0 in this reading; the other one sends them unchanged.
    if (boardReading()) {
        // This reading's middle byte makes the winner's result pulse; a text closes the frame.
        for (frames::SlotResult& r : results)
            r.grade = r.grade == 1 ? 1 : 0;
        // The counter is raised only further down, so + 1 makes the first match read "Ván 1".
        send(frames::gameOverNoteFrame(results, QStringLiteral("Ván %1").arg(m_matchesPlayed + 1)));
    } else {
        send(frames::gameOverFrame(results));
    }
    sendBalances();
    send(frames::enterStateFrame(0));
    // Becomes the leader in the next match's setup; with an empty order the previous winner stays.
    if (!m_match->finishOrder().empty())
        m_lastWinner = m_match->finishOrder().front();
    ++m_matchesPlayed;
    // Comes last, so that the winner, the count and the balances are settled before the next
    // countdown.
    after(m_times.pauseMs, [this] { countdown(); });
}

} // namespace demo
