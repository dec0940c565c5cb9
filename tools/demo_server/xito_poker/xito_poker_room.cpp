/*
 * Runs hands of either variant as a loop of steps: countdown, start, turns, next cards, showdown,
 * pause and countdown again. Bots, the player's requests and the turn clock all change the match
 * through apply, which sends the news of an accepted act and picks the step that follows. The
 * Match holds the state of one hand, while the room keeps what outlives it: the last dealer and
 * the number of hands played. Frames go out in the order the table should see them, so a step
 * sends its own news before it starts the next one.
 */
#include "tools/demo_server/xito_poker/xito_poker_room.h"

#include "tools/demo_server/wire_fields.h"

#include <algorithm>

namespace demo {

using namespace xitopoker;

namespace {
constexpr int kXiToBots = 4;
constexpr int kPokerBots = 8;
// The maximum bet the demo's poker tables carry: a raise is at most this many bets.
constexpr std::int64_t kMaxBetSteps = 500;
constexpr int kGradeWin = 1;
constexpr int kGradeDraw = 10;
constexpr int kGradeLoss = 0;
} // namespace

XiToPokerRoom::PaceTimes XiToPokerRoom::timesOf(Pace pace)
{
    // The values are positional, so a change in the order of the pace struct's members would
    // silently change their meaning.
    return timesAt<PaceTimes>(pace, {10, 20, 1200, 6000, true}, {3, 10, 300, 2000, true}, {0, 20, 0, 0, false});
}

XiToPokerRoom::XiToPokerRoom(const RoomSetup& setup, Variant variant)
    : TableRoom(setup, variant == Variant::XiTo ? kXiToBots : kPokerBots), m_variant(variant),
      m_times(timesOf(setup.settings.pace))
{
}

XiToPokerRoom::~XiToPokerRoom() = default;

int XiToPokerRoom::stateOf(TurnKind kind)
{
    switch (kind) {
    case TurnKind::Check:
        return kPokerCheckTurn;
    case TurnKind::Call:
        return kPokerCallTurn;
    case TurnKind::Limited:
        return kPokerLimitedTurn;
    case TurnKind::Last:
        return kPokerLastTurn;
    }
    return kPokerWaitTurn;
}

bool XiToPokerRoom::playing() const
{
    // The match stays set after its hand until startHand replaces it, so a non-null pointer alone
    // does not mean that a hand is running.
    return m_match && !m_match->over();
}

// Before the first hand this returns the block with nothing filled in. Afterwards it reads the
// match afresh on each call, so a player who asks for the table in mid-hand gets the current
// stakes and cards.
BoardBlock XiToPokerRoom::board() const
{
    BoardBlock b;
    if (!m_match)
        return b;
    b.first = bet();
    for (const RoomSeat& seat : seats()) {
        BoardSeat s;
        s.slot = seat.slot;
        // The block goes to the player's client, so other seats' cards pass through
        // cardsSeenByOthers. At Xì tố their first card is then kHidden (52) until the showdown.
        s.cards = seat.slot == mySlot() ? m_match->cards(seat.slot) : m_match->cardsSeenByOthers(seat.slot);
        s.available = m_match->budget(seat.slot);
        s.stake = m_match->stake(seat.slot);
        s.gathered = m_match->gathered(seat.slot);
        b.seats.push_back(s);
    }
    b.community = m_match->board();
    b.markers = {m_match->dealer(), m_match->smallBlind(), m_match->bigBlind()};
    return b;
}

QByteArray XiToPokerRoom::tableData() const
{
    frames::TableSnapshot s = seatedSnapshot(playing());
    const std::pair<int, const char*> states[] = {{kPokerCheckTurn, "checkTurn"},
                                                  {kPokerCallTurn, "callTurn"},
                                                  {kPokerLimitedTurn, "limitedTurn"},
                                                  {kPokerLastTurn, "lastTurn"},
                                                  {kPokerWaitTurn, "waitTurn"}};
    for (const auto& [id, name] : states) {
        frames::TableState state;
        state.id = id;
        state.name = name;
        s.states.push_back(state);
    }
    if (s.playing) {
        s.turnSlot = m_match->turn();
        // Between rounds the match has no turn (-1), so no turn length is given and the state
        // falls to kPokerWaitTurn.
        s.turnLength = s.turnSlot >= 0 ? m_times.turnSeconds : 0;
        s.stateId = s.turnSlot == mySlot() ? stateOf(m_match->turnKind(mySlot())) : kPokerWaitTurn;
    }
    return snapshotFields(m_variant, s, board());
}

void XiToPokerRoom::countdown()
{
    if (mayPlayAnother(m_handsPlayed))
        countdownThen(m_times.countdownSeconds, [this] { startHand(); });
}

void XiToPokerRoom::startHand()
{
    MatchSetup setup;
    setup.variant = m_variant;
    for (const RoomSeat& seat : seats()) {
        setup.players.push_back(seat.slot);
        // The whole balance is the budget, the most a slot may stake in this hand.
        setup.budgets[seat.slot] = balanceOf(seat);
    }
    setup.bet = bet();
    // With a bet of 100 the cap is 500 * 100 = 50000 above the highest stake.
    setup.raiseCap = kMaxBetSteps * bet();
    setup.dealer = m_dealer;
    m_match = std::make_unique<Match>(std::move(setup), random());
    // The match moves the button on from the dealer it was given; keeping its answer is what makes
    // the button travel from hand to hand. It starts at -1, before any hand.
    m_dealer = m_match->dealer();
    send(startMatchFrame(m_variant, board()));
    beginTurn();
}

// Announces the turn and arranges what will end it: a think delay for a bot, a timeout for the
// player at a clocked pace, or nothing but the player's own request at an unclocked one.
void XiToPokerRoom::beginTurn()
{
    const int slot = m_match->turn();
    // Nobody can act, so the next cards come at once. startHand calls this without checking the
    // turn, which makes the test necessary here.
    if (slot < 0) {
        nextStreet();
        return;
    }
    send(frames::setTurnFrame({slot, m_times.turnSeconds, 0}));
    send(frames::enterStateFrame(slot == mySlot() ? stateOf(m_match->turnKind(slot)) : kPokerWaitTurn));
    if (slot != mySlot())
        after(thinkTime(m_times.thinkMs), [this] { botTurn(); });
    else if (m_times.clocked)
        after(m_times.turnSeconds * 1000, [this] { playerTimedOut(); });
    else
        cancelStep();
}

void XiToPokerRoom::botTurn()
{
    const int slot = m_match->turn();
    const auto [act, raiseBy] = m_match->botChoice(slot);
    // A choice the rules refuse falls back to the move that is always allowed.
    if (!apply(slot, act, raiseBy))
        apply(slot, m_match->toCall(slot) > 0 ? Act::Fold : Act::Check, 0);
}

void XiToPokerRoom::playerTimedOut()
{
    // Running out of time costs no further chips: a player facing a bet folds, and one with
    // nothing to call checks.
    apply(mySlot(), m_match->toCall(mySlot()) > 0 ? Act::Fold : Act::Check, 0);
}

// The command names the request being answered and can differ from the act: OPEN is played as
// Act::Call, so its reply carries OPEN's code while the table hears of a call.
void XiToPokerRoom::playerAct(const char* command, Act act, std::int64_t raiseBy)
{
    const quint16 code = frames::codeOf(command);
    if (!playing()) {
        reply(code, std::string("Ván chưa bắt đầu."));
        return;
    }
    if (m_match->turn() != mySlot()) {
        reply(code, std::string("Chưa đến lượt của bạn."));
        return;
    }
    // Checked on a copy first: the reply goes out before the table hears of the act.
    Match trial = *m_match;
    // The trial changes the copy's stakes and turn but not those of m_match. The copy still refers
    // to the same random source, so an act that drew from it would also affect the live hand.
    const ActResult tried = trial.act(mySlot(), act, raiseBy);
    if (!tried.accepted) {
        reply(code, tried.error);
        return;
    }
    reply(code, std::nullopt);
    apply(mySlot(), act, raiseBy);
}

void XiToPokerRoom::fold()
{
    playerAct("FOLD", Act::Fold, 0);
}

void XiToPokerRoom::check()
{
    playerAct("CHECK", Act::Check, 0);
}

void XiToPokerRoom::call()
{
    playerAct("CALL", Act::Call, 0);
}

void XiToPokerRoom::raise(const QByteArray& body)
{
    const std::optional<qint32> amount = readRaiseRequest(body);
    if (!amount) {
        reply(frames::codeOf("RAISE"), std::string("Mức tố không hợp lệ."));
        return;
    }
    playerAct("RAISE", Act::Raise, *amount);
}

void XiToPokerRoom::open()
{
    // Xì tố's last turn (the call takes everything): the player goes all in and the hands open.
    if (m_variant == Variant::XiTo && playing() && m_match->turn() == mySlot()
        && m_match->turnKind(mySlot()) == TurnKind::Last) {
        playerAct("OPEN", Act::Call, 0);
        return;
    }
    reply(frames::codeOf("OPEN"), std::string("Chưa đến lúc mở bài."));
}

// Shared by bots, player and timeout. A refused act returns before any frame is sent or step
// chosen, which is what lets botTurn try a second move.
bool XiToPokerRoom::apply(int slot, Act act, std::int64_t raiseBy)
{
    const ActResult r = m_match->act(slot, act, raiseBy);
    if (!r.accepted)
        return false;
    switch (r.act) {
    case Act::Fold:
        send(foldFrame(slot));
        break;
    case Act::Check:
        send(checkFrame(slot));
        break;
    // Calls and raises share one frame and differ in its type text. The stake sent is the slot's
    // whole stake in the hand, not the amount just added.
    case Act::Call:
        send(raiseFrame({slot, "call", r.stake, r.gathered}));
        break;
    case Act::Raise:
        send(raiseFrame({slot, "raise", r.stake, r.gathered}));
        break;
    }
    // The end of the hand is tested before the end of the round, so that a hand already decided
    // goes to its settlement and not to another deal.
    if (r.handOver)
        endHand();
    else if (r.roundOver)
        after(thinkTime(m_times.thinkMs), [this] { nextStreet(); });
    else
        beginTurn();
    return true;
}

// Deals the next cards and starts the round, or ends the hand when the match has none to deal. The
// gathered pot is read after dealNext, so the frames carry the pot as it stands for the new round.
void XiToPokerRoom::nextStreet()
{
    const std::map<int, std::vector<int>> dealt = m_match->dealNext();
    if (dealt.empty()) {
        endHand();
        return;
    }
    send(frames::setTurnFrame({m_match->players().front(), 0, 0}));
    if (m_variant == Variant::Poker) {
        // The board's cards are looked up under key -1, which is no seat's slot.
        const auto it = dealt.find(-1);
        if (it != dealt.end())
            send(dealFrame(it->second, m_match->gatheredPot()));
    } else {
        for (const auto& [slot, cards] : dealt)
            send(moveFrame(cards, slot, m_match->gatheredPot()));
    }
    // When no one is left to bet, for example with the players all in, the deals follow one
    // another with a pause between them until dealNext returns nothing.
    if (m_match->turn() >= 0)
        beginTurn();
    else
        after(thinkTime(m_times.thinkMs), [this] { nextStreet(); });
}

void XiToPokerRoom::endHand()
{
    // The player's act can end the hand while the timeout of that turn is still waiting; it must
    // not fire on a finished hand.
    cancelStep();
    const std::vector<SlotResult> results = m_match->settle();
    std::vector<const SlotResult*> shown;
    for (const SlotResult& r : results)
        if (r.shown)
            shown.push_back(&r);
    if (!shown.empty()) {
        if (m_variant == Variant::XiTo) {
            for (const SlotResult* r : shown)
                send(xiToShowFrame(r->slot, m_match->cards(r->slot), QString::fromStdString(r->hand)));
        } else {
            PokerShowdown showdown;
            // The comparison is strict, so among equal best hands the first one in the results is
            // named as best.
            const SlotResult* best = shown.front();
            for (const SlotResult* r : shown)
                if (m_match->bestOf(r->slot).value > m_match->bestOf(best->slot).value)
                    best = r;
            showdown.bestSlot = best->slot;
            showdown.bestName = QString::fromStdString(best->hand);
            for (const SlotResult* r : shown)
                showdown.seats.push_back({r->slot, m_match->cards(r->slot), r->best, QString::fromStdString(r->hand)});
            send(pokerShowFrame(showdown));
        }
    }
    Divide divide;
    // Slots that neither staked nor received anything are left out of the division, though they
    // still appear in the game over frame.
    divide.pot = m_match->pot();
    for (const SlotResult& r : results)
        if (r.stake > 0 || r.received > 0)
            divide.shares.push_back({r.slot, r.stake, r.received});
    send(divideChipFrame(divide));
    std::vector<frames::SlotResult> over;
    for (const SlotResult& r : results) {
        // Two Poker players who stake 100 each and split 200 have net 0 and get the draw grade.
        // With 50 more from a folded player each receives 125, so net is 25 and both get the win
        // grade. At Xì tố a net of 0 is graded as a loss.
        int grade = r.net > 0 ? kGradeWin : kGradeLoss;
        if (m_variant == Variant::Poker && r.net == 0 && r.split)
            grade = kGradeDraw;
        over.push_back({r.slot, grade, r.net});
        // The room takes no chips from the balances during the hand, so net is the whole change
        // and must be added once per hand.
        addChips(r.slot, r.net);
    }
    send(xitopoker::gameOverFrame(over));
    sendBalances();
    send(frames::enterStateFrame(0));
    ++m_handsPlayed;
    after(m_times.pauseMs, [this] { countdown(); });
}

} // namespace demo
