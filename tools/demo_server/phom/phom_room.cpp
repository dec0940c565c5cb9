/*
 * Runs a table's matches in a cycle: countdown, startMatch, one beginStep for each step of play,
 * endMatch, a pause, and the countdown again. The Match in m_match decides what is allowed and
 * whose turn it is; the room turns each Outcome into frames and sets up what comes next. A step
 * comes from a bot, from the player's request through answer(), or from the player's clock running
 * out, and all three meet in afterStep(). That either begins the next step or ends the match. The
 * requests may use m_match only after refusedBeforeMatch() has let them through.
 */
#include "tools/demo_server/phom/phom_room.h"

#include "tools/demo_server/phom/phom_frames.h"

#include "tools/scripted_server/frames.h"

#include <algorithm>

namespace demo {

namespace {
using phom::Phase;

// The own hand is a list; another seat's hand a count. Melds (eaten cards with them) and
// discards are lists for everyone.
std::vector<int> meldLine(const phom::Match& match, int slot)
{
    // Flattens the melds in the order they were laid and puts the eaten cards last: melds {1,2,3}
    // and {4,5,6} with 9 eaten give 1,2,3,4,5,6,9. The borders between melds are not kept.
    std::vector<int> out;
    for (const std::vector<int>& meld : match.melds(slot))
        out.insert(out.end(), meld.begin(), meld.end());
    const std::vector<int>& eaten = match.eaten(slot);
    out.insert(out.end(), eaten.begin(), eaten.end());
    return out;
}
} // namespace

// The last row turns the clock off: beginStep() then sets no timeout for the player.
PhomRoom::PaceTimes PhomRoom::timesOf(Pace pace)
{
    return timesAt<PaceTimes>(pace, {10, 20, 1000, 6000, true}, {3, 10, 250, 2000, true}, {0, 20, 0, 0, false});
}

PhomRoom::PhomRoom(const RoomSetup& setup) : TableRoom(setup, 3), m_times(timesOf(setup.settings.pace)) {}

PhomRoom::~PhomRoom() = default;

// A finished match stays in m_match until startMatch() replaces it, so a non-null pointer alone
// does not mean that play is on.
bool PhomRoom::playing() const
{
    return m_match && !m_match->over();
}

// The player is free to go between matches, and during one until an accepted request or a timeout
// has set m_playerActed. A refused request does not bind them.
bool PhomRoom::mayLeave() const
{
    return !playing() || !m_playerActed;
}

// Empty before the first match. The deck has no line here, and other seats' hands go in as a size,
// so their card ids never reach the frame.
frames::Board PhomRoom::board() const
{
    frames::Board board;
    if (!m_match)
        return board;
    for (const RoomSeat& seat : seats()) {
        frames::BoardSlot block{seat.slot, {}};
        frames::BoardLine hand;
        hand.kind = phom::kHandLine;
        if (seat.slot == mySlot()) {
            hand.listed = true;
            hand.cards = m_match->hand(seat.slot);
        } else {
            hand.faceDown = int(m_match->hand(seat.slot).size());
        }
        block.lines.push_back(hand);
        block.lines.push_back({phom::kMeldLine, true, meldLine(*m_match, seat.slot), 0});
        block.lines.push_back({phom::kDiscardLine, true, m_match->discards(seat.slot), 0});
        board.push_back(block);
    }
    return board;
}

// The state as the player sees it, whoever's turn it is: 0 with no match running, "wait" on
// another's turn. Lay and Send share one state, since that state offers both the laying and the
// sending actions.
int PhomRoom::stateFor() const
{
    if (!playing() || m_match->turn() != mySlot())
        return playing() ? phom::kStateWait : 0;
    switch (m_match->phase()) {
    case Phase::Take:
        return m_match->canEat() ? phom::kStateEat : phom::kStateTake;
    case Phase::Discard:
        return phom::kStateRemove;
    case Phase::Lay:
    case Phase::Send:
        return phom::kStateDrop;
    case Phase::Over:
        break;
    }
    return 0;
}

frames::TableSnapshot PhomRoom::snapshot() const
{
    frames::TableSnapshot s = seatedSnapshot(playing());
    const auto state = [](int id, const char* name, std::vector<frames::StateAction> actions) {
        frames::TableState st;
        st.id = id;
        st.name = name;
        st.actions = std::move(actions);
        return st;
    };
    // Declared whether or not a match runs. The ids have to cover the non-zero ones stateFor()
    // returns, so a new state needs an entry in both places.
    s.states = {
        state(phom::kStateTake, "take", {{0, "take", QStringLiteral("Bốc"), false, false}}),
        state(phom::kStateEat, "eat",
              {{0, "eat", QStringLiteral("Ăn"), false, false}, {0, "take", QStringLiteral("Bốc"), false, false}}),
        state(phom::kStateRemove, "remove", {{0, "remove", QStringLiteral("Đánh"), false, false}}),
        state(phom::kStateDrop, "drop",
              {{0, "drop", QStringLiteral("Hạ"), false, false},
               {0, "drop2", QStringLiteral("Hạ chọn"), false, false},
               {0, "send", QStringLiteral("Gửi"), false, false}}),
        state(phom::kStateWait, "wait", {})};
    if (s.playing) {
        s.turnSlot = m_match->turn();
        s.turnLength = m_times.turnSeconds;
        s.stateId = stateFor();
        s.board = board();
    }
    return s;
}

QByteArray PhomRoom::tableData() const
{
    return frames::snapshotFields(snapshot());
}

// When mayPlayAnother() says no, nothing is scheduled and the cycle stops here.
void PhomRoom::countdown()
{
    if (mayPlayAnother(m_matchesPlayed))
        countdownThen(m_times.countdownSeconds, [this] { startMatch(); });
}

void PhomRoom::startMatch()
{
    phom::MatchSetup setup;
    // The last winner opens with ten cards; the others follow round the table.
    std::vector<int> order;
    for (const RoomSeat& seat : seats()) {
        order.push_back(seat.slot);
        setup.balances[seat.slot] = balanceOf(seat);
    }
    // With seats 0, 1, 2 and slot 2 the last winner, the order becomes 2, 0, 1. Before any win
    // (-1), or when that slot is no longer seated, seat order stands.
    const auto first = std::find(order.begin(), order.end(), m_lastWinner);
    if (first != order.end())
        std::rotate(order.begin(), first, order.end());
    setup.players = order;
    setup.bet = bet();
    // Has to come before the start frame, because board() reads the hands from m_match.
    m_match = std::make_unique<phom::Match>(std::move(setup), random());
    m_playerActed = false;
    send(frames::startMatchFrame({{}, board()}));
    beginStep();
}

// Also runs when the turn stays with the same slot, as from taking to discarding: the phase has
// changed, so the player's state has to be sent again.
void PhomRoom::beginStep()
{
    const int slot = m_match->turn();
    send(frames::setTurnFrame({slot, m_times.turnSeconds, 0}));
    m_playerState = stateFor();
    send(frames::enterStateFrame(m_playerState));
    // Each branch deals with the waiting step: a bot's move, the player's timeout (a 20 second
    // turn gives 21000 ms), or none at all, and then the table waits for a request however long it
    // takes.
    if (slot != mySlot())
        after(thinkTime(m_times.thinkMs), [this] { botStep(); });
    else if (m_times.clocked)
        // A second more than the clock: the table draws by itself when the draw time runs out.
        after((m_times.turnSeconds + 1) * 1000, [this] { playerTimedOut(); });
    else
        cancelStep();
}

void PhomRoom::botStep()
{
    afterStep(m_match->playSimple());
}

// The player's step is chosen just as a bot's is. It counts as acting, so after a timeout they
// can't leave until the match ends.
void PhomRoom::playerTimedOut()
{
    m_playerActed = true;
    afterStep(m_match->playSimple());
}

void PhomRoom::sendMoves(const phom::Outcome& outcome)
{
    // Taken by value, so hiding the cards changes the frame and not the outcome. The slots, lines
    // and index still go out, and the draw can be shown without its card.
    for (phom::CardMove move : outcome.moves) {
        // Another seat's draw stays hidden.
        if (move.fromSlot == phom::kDeckSlot && move.toSlot != mySlot())
            move.cards.clear();
        send(phom::frames::moveFrame(move));
    }
}

void PhomRoom::afterStep(const phom::Outcome& outcome)
{
    if (!outcome.accepted) // a simple step never breaks the rules; stop rather than loop
        return;
    sendMoves(outcome);
    if (outcome.matchOver)
        endMatch();
    else
        beginStep();
}

// A refusal returns before any new step is set, so the clock already running for this turn goes
// on. An accepted request is answered first and its moves follow.
void PhomRoom::answer(const char* command, const phom::Outcome& outcome)
{
    const quint16 code = frames::codeOf(command);
    if (!outcome.accepted) {
        reply(code, outcome.error);
        return;
    }
    m_playerActed = true;
    reply(code, std::nullopt);
    afterStep(outcome);
}

// Besides sending the reply, this guards the callers' use of m_match, which is null until the
// first match starts.
bool PhomRoom::refusedBeforeMatch(const char* command) const
{
    if (playing())
        return false;
    reply(frames::codeOf(command), std::string("Ván chưa bắt đầu."));
    return true;
}

void PhomRoom::take()
{
    if (!refusedBeforeMatch("TAKE"))
        answer("TAKE", m_match->draw(mySlot()));
}

void PhomRoom::eat()
{
    if (!refusedBeforeMatch("EAT"))
        answer("EAT", m_match->eat(mySlot()));
}

void PhomRoom::discard(const QByteArray& body)
{
    if (refusedBeforeMatch("REMOVE"))
        return;
    // The request may hold a bare card or a list; a list of two is read without trouble and then
    // refused by the size check.
    const std::optional<std::vector<int>> cards = frames::readFireCard(body);
    if (!cards || cards->size() != 1)
        return reply(frames::codeOf("REMOVE"), std::string("Bạn chỉ được chọn một quân bài."));
    answer("REMOVE", m_match->discard(mySlot(), cards->front()));
}

// The refusal is sent from here, so a caller that gets nullopt just stops; answering again would
// send two replies for one request.
std::optional<std::vector<int>> PhomRoom::chosenCards(const char* command, const QByteArray& body) const
{
    std::optional<std::vector<int>> cards = frames::readFireCard(body);
    if (!cards || cards->empty()) {
        reply(frames::codeOf(command), std::string("Bạn chưa chọn bài"));
        return std::nullopt;
    }
    return cards;
}

void PhomRoom::layAll()
{
    if (!refusedBeforeMatch("DROP_AVAILABLE_BAND"))
        answer("DROP_AVAILABLE_BAND", m_match->layAll(mySlot()));
}

void PhomRoom::lay(const QByteArray& body)
{
    if (refusedBeforeMatch("DROP_BAND"))
        return;
    if (const std::optional<std::vector<int>> cards = chosenCards("DROP_BAND", body))
        answer("DROP_BAND", m_match->lay(mySlot(), *cards));
}

void PhomRoom::sendCards(const QByteArray& body)
{
    if (refusedBeforeMatch("SEND_CARD"))
        return;
    if (const std::optional<std::vector<int>> cards = chosenCards("SEND_CARD", body))
        answer("SEND_CARD", m_match->send(mySlot(), *cards));
}

void PhomRoom::endMatch()
{
    // Drops a timeout still waiting, which would otherwise play a step on the finished match.
    cancelStep();
    // Shows the cards left in each hand; a seat that got rid of them all is skipped.
    for (const RoomSeat& seat : seats()) {
        const std::vector<int>& left = m_match->hand(seat.slot);
        if (!left.empty())
            send(frames::showPlayerCardFrame({seat.slot, left}));
    }
    std::vector<phom::frames::Placing> placings;
    // A first place or "Ù" makes the slot the opener of the next match; if no result has either,
    // the earlier winner stays. The chips are added here so that sendBalances() below sends the
    // new amounts.
    for (const phom::SlotResult& r : m_match->results()) {
        placings.push_back({r.slot, r.placing, r.money});
        addChips(r.slot, r.money);
        if (r.placing == games::cards::phom::rules::First || r.placing == games::cards::phom::rules::U)
            m_lastWinner = r.slot;
    }
    send(phom::frames::gameOverFrame(placings));
    sendBalances();
    m_playerState = 0;
    send(frames::enterStateFrame(0));
    ++m_matchesPlayed;
    after(m_times.pauseMs, [this] { countdown(); });
}

} // namespace demo
