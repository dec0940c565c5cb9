/*
 * Plays match after match at one table by sending frames and scheduling the next step. Control
 * runs from the countdown to the bets, the deal, the bots' and the player's moves, the dealer's
 * turn and the settlement, then back to the countdown. The match object decides what is legal,
 * while the room decides when things happen and which cards the player sees. Delayed steps and
 * player requests both advance the same match, so a delayed step tests the phase again before it
 * acts.
 */
#include "tools/demo_server/xidach/xidach_room.h"

#include "tools/demo_server/wire_fields.h"

#include <algorithm>

namespace demo {

namespace rules = games::cards::xidach::rules;

namespace {
// The card the client may not see.
constexpr int kHidden = 52;

// Loss leaves the switch and shares the final return, so every path gives a grade.
int gradeOf(rules::Outcome outcome)
{
    switch (outcome) {
    case rules::Outcome::Win:
        return xidach::kGradeWin;
    case rules::Outcome::Draw:
        return xidach::kGradeDraw;
    case rules::Outcome::Loss:
        break;
    }
    return xidach::kGradeLoss;
}
} // namespace

XiDachRoom::PaceTimes XiDachRoom::timesOf(Pace pace)
{
    // The values are positional, so each set must keep the order of the fields in PaceTimes.
    return timesAt<PaceTimes>(pace, {8, 10, 20, 1000, 6000, true}, {3, 5, 10, 250, 2000, true}, {0, 10, 20, 0, 0, false});
}

XiDachRoom::XiDachRoom(const RoomSetup& setup) : TableRoom(setup, kMaxBots), m_times(timesOf(setup.settings.pace))
{
    // The owner's slot is the dealer of each match. Unless the settings make the player deal, the
    // first bot in seat order takes it; with no bot seated it stays with the player.
    int owner = mySlot();
    if (!settings().playerDeals)
        for (const RoomSeat& seat : seats())
            if (seat.bot) {
                owner = seat.slot;
                break;
            }
    setOwnerSlot(owner);
}

XiDachRoom::~XiDachRoom() = default;

bool XiDachRoom::playing() const
{
    // A finished match is kept until the next one starts, so having a match object alone doesn't
    // mean one is being played.
    return m_match && m_match->phase() != xidach::Phase::Over;
}

// While a match runs, the dealer is held because every bet is against them, and a player is held
// once they have bet. Someone who has not bet may go.
bool XiDachRoom::mayLeave() const
{
    if (!playing())
        return true;
    if (mySlot() == ownerSlot())
        return false;
    return m_match->betOf(mySlot()) <= 0;
}

// Hiding depends only on whose slot it is, not on the phase. Other hands become visible only
// through endMatch, which reads the match's cards directly.
int XiDachRoom::shown(int slot, int card) const
{
    return slot == mySlot() ? card : kHidden;
}

std::vector<int> XiDachRoom::shownHand(int slot) const
{
    std::vector<int> cards = m_match->hand(slot);
    for (int& card : cards)
        card = shown(slot, card);
    return cards;
}

// Lists the dealt hands, bettors first and the dealer last, then the bets.
xidach::Board XiDachRoom::board() const
{
    xidach::Board b;
    if (!m_match)
        return b;
    std::vector<int> order = m_match->bettors();
    order.push_back(m_match->dealer());
    for (int slot : order) {
        // Hands are empty until the deal, so during the betting only bets are listed.
        if (m_match->hand(slot).empty())
            continue;
        xidach::HandEntry entry;
        entry.slot = slot;
        entry.cards = shownHand(slot);
        // The points are filled in for the player's own hand only; for another slot they would
        // give away what the hidden cards are worth.
        if (slot == mySlot()) {
            const rules::Hand h = m_match->handOf(slot);
            entry.key = QByteArray::fromStdString(rules::pointKey(h));
            entry.number = QByteArray::number(h.points);
        }
        if (m_match->done(slot))
            entry.mark = "done";
        b.hands.push_back(std::move(entry));
    }
    for (int slot : m_match->bettors())
        b.bets.push_back({slot, qint32(std::min<qint64>(m_match->betOf(slot), std::numeric_limits<qint32>::max()))});
    return b;
}

// The snapshot counts as playing only once the cards are dealt. During the betting the reply
// therefore names the bet state but carries no board, since tableDataFields leaves it out.
QByteArray XiDachRoom::tableData() const
{
    frames::TableSnapshot s = seatedSnapshot(playing() && m_match->phase() != xidach::Phase::Betting);
    s.states = {{kXiDachStateBet, "bet", 2, {}}, {kXiDachStatePrepare, "prepare", 2, {}}};
    if (!m_match || !playing())
        s.stateId = 0;
    else if (m_match->phase() == xidach::Phase::Betting)
        s.stateId = kXiDachStateBet;
    else
        s.stateId = kXiDachStatePrepare;
    return xidach::tableDataFields(s, board());
}

void XiDachRoom::onBegin()
{
    countdown();
}

// When mayPlayAnother says no, nothing is scheduled and the chain of matches ends here.
void XiDachRoom::countdown()
{
    if (mayPlayAnother(m_matchesPlayed, mySlot() == ownerSlot()))
        countdownThen(m_times.countdownSeconds, [this] { startMatch(); });
}

bool XiDachRoom::playerBets() const
{
    return mySlot() != ownerSlot();
}

// Replaces the previous match with a new one. The balances are copied into the setup, so the
// limits on bets and payments rest on the chips held at this moment.
void XiDachRoom::startMatch()
{
    xidach::MatchSetup setup;
    for (const RoomSeat& seat : seats()) {
        setup.players.push_back(seat.slot);
        setup.balances[seat.slot] = balanceOf(seat);
    }
    setup.dealer = ownerSlot();
    setup.bet = bet();
    m_match = std::make_unique<xidach::Match>(setup, random());
    // The board is empty because nobody has bet yet. The bots' bets follow as separate attribute
    // frames, after the client has been told of the start and the bet state.
    send(xidach::startMatchFrame({}));
    send(frames::enterStateFrame(kXiDachStateBet));
    send(frames::setTurnFrame({-1, m_times.betSeconds, 0}));
    for (const RoomSeat& seat : seats()) {
        if (!seat.bot || seat.slot == ownerSlot())
            continue;
        // A bot that can't afford one step gets 0, places no bet and is dealt no cards in this
        // match.
        const int steps = m_match->botSteps(seat.slot, random());
        if (steps > 0 && m_match->bet(seat.slot, steps).accepted)
            send(frames::playerAttrFrame({seat.slot, "bet", QByteArray::number(m_match->betOf(seat.slot)), 0}));
    }
    // When the player deals there is no bet to wait for, so the betting closes after a short
    // pause. Otherwise it waits for placeBet, or for the bet time if the pace is clocked.
    if (!playerBets()) {
        after(m_times.thinkMs, [this] { betsClosed(); });
        return;
    }
    // The player's bet, or the bet time running out, closes the bets.
    if (m_times.clocked)
        after(m_times.betSeconds * 1000, [this] { betsClosed(); });
}

void XiDachRoom::placeBet(const QByteArray& body)
{
    const quint16 code = frames::codeOf("BET");
    const std::optional<int> steps = xidach::readBet(body);
    // This covers only a missing match or an unreadable body. A bet outside the betting phase is
    // refused by the match itself, with its own text.
    if (!m_match || !steps) {
        reply(code, std::string("Chưa đến lúc đặt cược."));
        return;
    }
    const xidach::Outcome out = m_match->bet(mySlot(), *steps);
    reply(code, out.accepted ? std::nullopt : std::optional<std::string>(out.error));
    if (!out.accepted)
        return;
    send(frames::playerAttrFrame({mySlot(), "bet", QByteArray::number(m_match->betOf(mySlot())), 0}));
    // The bots have bet in startMatch, so the player's bet is the last one awaited.
    after(m_times.thinkMs, [this] { betsClosed(); });
}

void XiDachRoom::betsClosed()
{
    // Both the player's bet and the bet clock can lead here; the phase test keeps the cards from
    // being dealt twice.
    if (!m_match || m_match->phase() != xidach::Phase::Betting)
        return;
    m_match->deal();
    // The match can be over right after the deal in two ways: nobody bet, or every bettor and the
    // dealer were dealt finished hands. Either way no deal frames are sent, and endMatch turns up
    // whatever hands there are.
    if (m_match->phase() == xidach::Phase::Over) {
        endMatch();
        return;
    }
    std::vector<int> order = m_match->bettors();
    order.push_back(m_match->dealer());
    // Cards go out before points and done marks, so the client has each hand before it is told
    // about it.
    for (int slot : order)
        send(xidach::dealFrame(slot, shownHand(slot)));
    // Sends nothing when the player sat this match out, because their hand is empty.
    sendPoints(mySlot());
    for (int slot : order)
        if (m_match->done(slot))
            sendDone(slot);
    send(frames::enterStateFrame(kXiDachStatePrepare));
    // Every bettor was dealt a finished hand, so the players' turn is skipped.
    if (m_match->phase() == xidach::Phase::Dealer) {
        dealerTurn();
        return;
    }
    send(frames::setTurnFrame({-1, m_times.turnSeconds, 0}));
    // Started together with the turn shown to the client; playersStep later takes the time used by
    // the bots off the player's clock.
    m_turnStarted.start();
    playersStep();
}

void XiDachRoom::sendPoints(int slot)
{
    if (!m_match || m_match->hand(slot).empty())
        return;
    const rules::Hand h = m_match->handOf(slot);
    send(frames::playerAttrFrame(
        {slot, QByteArray::fromStdString(rules::pointKey(h)), QByteArray::number(h.points), 0}));
}

void XiDachRoom::sendDone(int slot)
{
    send(frames::playerAttrFrame({slot, "done", {}, 0}));
}

// The card goes first, then what follows from it. Another slot's card is sent as 52 and without
// points, but its done mark is sent openly.
void XiDachRoom::sendTaken(int slot, const xidach::Outcome& taken)
{
    send(xidach::takeCardFrame(slot, shown(slot, taken.card)));
    if (slot == mySlot())
        sendPoints(slot);
    if (taken.done)
        sendDone(slot);
}

// Schedules one bot action and returns; the action then calls this again. The first unfinished bot
// in slot order plays until it is done, so with bots in slots 1 and 3, slot 3 starts only after
// slot 1 has stopped. The player may act in between.
void XiDachRoom::playersStep()
{
    if (!m_match || m_match->phase() != xidach::Phase::Players)
        return;
    // The next bot still to act plays one step; the player acts by their requests.
    for (int slot : m_match->bettors()) {
        const RoomSeat* seat = seatAt(slot);
        if (!seat || !seat->bot || m_match->done(slot))
            continue;
        after(thinkTime(m_times.thinkMs), [this, slot] {
            if (!m_match || m_match->phase() != xidach::Phase::Players)
                return;
            if (m_match->botHits(slot)) {
                sendTaken(slot, m_match->hit(slot));
            } else {
                m_match->stay(slot);
                sendDone(slot);
            }
            // The hit or stay may have been the last one needed, in which case the match has
            // already left the players' turn. dealerTurn handles both the dealer's phase and a
            // match that is over.
            if (m_match->phase() == xidach::Phase::Dealer || m_match->phase() == xidach::Phase::Over)
                dealerTurn();
            else
                playersStep();
        });
        return;
    }
    // The bots are done; the player's turn runs out with the clock the client shows.
    if (m_times.clocked && m_match->betOf(mySlot()) > 0 && !m_match->done(mySlot())) {
        // With a 20 second turn of which the bots used 6, the player has 14000 ms left. If the
        // bots used more than the whole turn, the result is 0 rather than negative.
        const qint64 left = std::max<qint64>(0, m_times.turnSeconds * 1000 - m_turnStarted.elapsed());
        after(int(left), [this] {
            if (m_match && m_match->phase() == xidach::Phase::Players) {
                // Running out of time counts as staying with the cards held.
                m_match->closePlayers();
                dealerTurn();
            }
        });
    }
}

// Serves the player both as a bettor and as the dealer; the match decides whether it is their
// turn. What follows an accepted card depends on that role.
void XiDachRoom::hit()
{
    const quint16 code = frames::codeOf("HIT");
    if (!m_match) {
        reply(code, std::string("Chưa đến lượt của bạn."));
        return;
    }
    const bool dealer = mySlot() == m_match->dealer();
    const xidach::Outcome out = m_match->hit(mySlot());
    reply(code, out.accepted ? std::nullopt : std::optional<std::string>(out.error));
    if (!out.accepted)
        return;
    sendTaken(mySlot(), out);
    if (dealer) {
        // A dealer's card ends the match only if it finishes the hand. Otherwise the dealer goes
        // on and may hit again or stay.
        if (m_match->phase() == xidach::Phase::Over)
            endMatch();
    } else if (m_match->phase() != xidach::Phase::Players) {
        // This card finished the last open hand, and the match has already moved on inside hit().
        dealerTurn();
    }
}

void XiDachRoom::stay()
{
    const quint16 code = frames::codeOf("STAY");
    if (!m_match) {
        reply(code, std::string("Chưa đến lượt của bạn."));
        return;
    }
    const bool dealer = mySlot() == m_match->dealer();
    const xidach::Outcome out = m_match->stay(mySlot());
    reply(code, out.accepted ? std::nullopt : std::optional<std::string>(out.error));
    if (!out.accepted)
        return;
    sendDone(mySlot());
    if (dealer) {
        // No phase test is needed here: an accepted stay by the dealer always ends the match.
        endMatch();
    } else if (m_match->phase() != xidach::Phase::Players) {
        dealerTurn();
    }
}

void XiDachRoom::dealerTurn()
{
    if (!m_match)
        return;
    // Reached when the dealer's dealt hand was already finished and closePlayers skipped the
    // dealer's turn.
    if (m_match->phase() == xidach::Phase::Over) {
        endMatch();
        return;
    }
    if (m_match->phase() != xidach::Phase::Dealer)
        return;
    send(frames::setTurnFrame({m_match->dealer(), m_times.turnSeconds, 0}));
    const RoomSeat* dealer = seatAt(m_match->dealer());
    if (dealer && dealer->bot) {
        dealerStep();
        return;
    }
    if (m_times.clocked)
        after(m_times.turnSeconds * 1000, [this] {
            if (m_match && m_match->phase() == xidach::Phase::Dealer) {
                // When the time runs out the player's hand as dealer is settled as it stands. The
                // clock covers the whole turn and is not restarted by a hit.
                m_match->closeDealer();
                endMatch();
            }
        });
}

// Plays one bot action per think time and schedules itself again until a stay or a finishing card
// ends the match.
void XiDachRoom::dealerStep()
{
    after(thinkTime(m_times.thinkMs), [this] {
        if (!m_match || m_match->phase() != xidach::Phase::Dealer)
            return;
        const int dealer = m_match->dealer();
        if (m_match->botHits(dealer)) {
            sendTaken(dealer, m_match->hit(dealer));
        } else {
            m_match->stay(dealer);
            sendDone(dealer);
        }
        if (m_match->phase() == xidach::Phase::Over)
            endMatch();
        else
            dealerStep();
    });
}

void XiDachRoom::endMatch()
{
    // Comes first so that a step still waiting, such as the dealer's clock, does not run on into
    // the pause or the next match.
    cancelStep();
    if (!m_match)
        return;
    const xidach::Settlement settlement = m_match->settle();
    std::vector<int> order = m_match->bettors();
    order.push_back(m_match->dealer());
    for (int slot : order) {
        if (m_match->hand(slot).empty())
            continue;
        const rules::Hand h = m_match->handOf(slot);
        // Uses the real cards instead of shownHand, so this is where the bots' hands are turned
        // up.
        send(xidach::showHandFrame({slot, m_match->hand(slot), QByteArray::fromStdString(rules::pointKey(h)),
                                    QByteArray::number(h.points), {}}));
    }
    // The dealer is left out of the moves because the frame names that slot separately, but does
    // appear in the results. Amounts are clamped to 32 bits for the chip frame only; the results
    // and the ledger take the full value.
    std::vector<xidach::ChipMove> moves;
    std::vector<frames::SlotResult> results;
    for (const xidach::SlotResult& r : settlement.results) {
        if (r.slot != settlement.dealer)
            moves.push_back({r.slot, qint32(std::clamp<qint64>(r.money, std::numeric_limits<qint32>::min(),
                                                               std::numeric_limits<qint32>::max()))});
        results.push_back({r.slot, gradeOf(r.outcome), r.money});
        addChips(r.slot, r.money);
    }
    // Without bettors there are no chips to move, yet the closing frames below are still sent.
    if (!moves.empty())
        send(xidach::divideChipFrame(settlement.dealer, moves));
    // Must follow the addChips calls, so that the balances sent include this match.
    sendBalances();
    send(xidach::gameOverFrame(results));
    send(frames::setTurnFrame({-1, 0, 0}));
    send(frames::enterStateFrame(0));
    // Counted before the next countdown, which passes this number to mayPlayAnother.
    ++m_matchesPlayed;
    after(m_times.pauseMs, [this] { countdown(); });
}

} // namespace demo
