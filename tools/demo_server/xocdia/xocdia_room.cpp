/*
 * Runs the table as a chain of steps, each scheduling or calling the next: countdown, startMatch,
 * openBets, balanceGates, bankerSells, then reveal, with sell and botMayBuy before it when a gate
 * is sold, and endMatch back to countdown. m_state tells the request handlers what is allowed, and
 * m_round exists from startMatch to endMatch. Stakes leave the ledger when a bet is placed, and
 * credits are paid in reveal. When the room waits for the player, betting and buying set no timer,
 * and the handlers move the chain on through counted().
 */
#include "tools/demo_server/xocdia/xocdia_room.h"

#include "tools/demo_server/frame_fields.h"
#include "tools/demo_server/xocdia/xocdia_bet_frames.h"

#include "games/xocdia/xocdia_rules.h"

#include <algorithm>
#include <limits>

namespace demo {

namespace {
RoomSetup everySeatTaken(RoomSetup setup)
{
    // Replaces the requested number of bots before the base class sees it, so that setting has no
    // effect on this room.
    setup.settings.bots = XocDiaRoom::kMaxBots;
    return setup;
}
} // namespace

XocDiaRoom::PaceTimes XocDiaRoom::timesOf(Pace pace)
{
    // Values follow the field order of PaceTimes, which mixes seconds and milliseconds. With the
    // first set a round without a sale takes 4200 + 15000 + 5000 + 7500 ms, or 31.7 s, from the
    // shake to GAMEOVER; a sale adds up to 5 s.
    return timesAt<PaceTimes>(pace, {8, 4200, 15, 5, 5, 7500, 4000}, {3, 4200, 6, 2, 3, 6000, 1500},
                              {0, 0, 0, 0, 0, 0, 0});
}

XocDiaRoom::XocDiaRoom(const RoomSetup& setup)
    : TableRoom(everySeatTaken(setup), kMaxBots), m_times(timesOf(setup.settings.pace))
{
    for (const RoomSeat& seat : seats())
        if (seat.bot) {
            // The first bot in seat order starts as banker, and betweenRounds also picks only
            // bots, which is why sellGate can refuse outright.
            setOwnerSlot(seat.slot);
            break;
        }
}

XocDiaRoom::~XocDiaRoom() = default;

bool XocDiaRoom::mayLeave() const
{
    // Leaving is possible whenever m_state is 0, which includes the pause and the countdown.
    return !playing();
}

xocdia::Board XocDiaRoom::board() const
{
    xocdia::Board b{{}, m_results};
    if (!m_round)
        return b;
    // Slots without a bet are left out of the board. The round gives gate first and amount second,
    // while the text wants the reverse: 500 on gate 1 reads "500-1".
    for (int slot : m_round->players()) {
        std::vector<games::xocdia::rules::GateBet> bets;
        for (const auto& [gate, amount] : m_round->betsOf(slot))
            bets.push_back({amount, gate});
        if (!bets.empty())
            b.seats.push_back({slot, games::xocdia::rules::betsText(bets), true});
    }
    return b;
}

void XocDiaRoom::notice(int slot, const char* icon, const QByteArray& content) const
{
    send(frames::playerAttrFrame({slot, icon, content, 0}));
}

qint64 XocDiaRoom::balanceAt(int slot) const
{
    const RoomSeat* seat = seatAt(slot);
    // An unknown slot counts as a balance of 0, so no positive amount can be covered there.
    return seat ? balanceOf(*seat) : 0;
}

QByteArray XocDiaRoom::tableData() const
{
    frames::TableSnapshot s = seatedSnapshot(playing());
    // These bots are still in seats(), but their places were announced as empty, so the snapshot
    // must leave them out too.
    std::erase_if(s.seats, [this](const frames::SeatEntry& e) { return m_away.contains(e.slot); });
    s.states = {{kXocDiaStateShake, "shake", 2, {}},
                {kXocDiaStateBet, "bet", 2, {}},
                {kXocDiaStateSellGate, "sellGate", 2, {}},
                {kXocDiaStateBuyGate, "buyGate", 2, {}}};
    s.stateListTail = m_state;
    s.stateId = m_state;
    return xocdia::tableDataFields(s, board());
}

void XocDiaRoom::onBegin()
{
    countdown();
}

void XocDiaRoom::countdown()
{
    // The bots put out sit down again before the next round.
    for (int slot : m_away)
        if (const RoomSeat* seat = seatAt(slot))
            send(frames::slotChangedFrame(seatEntry(*seat)));
    // The set is filled in endMatch and emptied here, so a bot is away only for the pause and is
    // back before the next bets.
    m_away.clear();
    // When no further match is allowed nothing is scheduled, and the chain of rounds stops here.
    if (mayPlayAnother(m_matchesPlayed, mySlot() == ownerSlot()))
        countdownThen(m_times.countdownSeconds, [this] { startMatch(); });
}

void XocDiaRoom::enter(int state)
{
    m_state = state;
    send(frames::enterStateFrame(state));
}

void XocDiaRoom::startMatch()
{
    // board() reads the round, so the round has to be created before START_MATCH is built.
    m_round.emplace(ownerSlot());
    m_offer.reset();
    m_state = kXocDiaStateShake;
    send(xocdia::startMatchFrame(board()));
    enter(kXocDiaStateShake);
    after(m_times.shakeMs, [this] { openBets(); });
}

void XocDiaRoom::openBets()
{
    enter(kXocDiaStateBet);
    if (m_times.betSeconds > 0)
        send(frames::setTurnFrame({ownerSlot(), m_times.betSeconds, 0}));
    botsBet();
    botOffersSideBet();
    m_requests = 0;
    if (waitsForPlayer()) {
        // No timer is set on this path; counted() closes the betting once enough requests have
        // come in.
        cancelStep();
        return;
    }
    after(m_times.betSeconds * 1000, [this] { balanceGates(); });
}

void XocDiaRoom::counted()
{
    if (!waitsForPlayer())
        return;
    ++m_requests;
    // With a setting of 2, the second request closes the betting. In the buying state below a
    // single request is enough, whatever the setting.
    if (m_state == kXocDiaStateBet && m_requests >= settings().xocdiaInstantRequests)
        after(0, [this] { balanceGates(); });
    else if (m_state == kXocDiaStateBuyGate)
        after(0, [this] { botMayBuy(); });
}

void XocDiaRoom::botsBet()
{
    const qint64 b = bet();
    static const int kMultiples[] = {1, 1, 5, 5, 10, 20};
    for (const RoomSeat& seat : seats()) {
        if (!seat.bot || seat.slot == ownerSlot() || m_away.contains(seat.slot))
            continue;
        const int count = 1 + int(random()() % 2);
        for (int i = 0; i < count; ++i) {
            const unsigned roll = unsigned(random()() % 10);
            // Rolls 0 to 5 give gate 0 or 1, three rolls each. Rolls 6, 7, 8 and 9 give gates 4,
            // 5, 2 and 3, one roll each.
            const int gate = roll < 6 ? int(roll % 2) : 2 + int(roll % 4);
            const qint64 amount = b * kMultiples[random()() % 6];
            // The bot stops at the first stake it cannot cover, measured after its earlier bet has
            // already been taken from the balance.
            if (amount > balanceAt(seat.slot))
                break;
            addChips(seat.slot, -amount);
            m_round->addBet(seat.slot, gate, amount);
            notice(seat.slot, "bet", QByteArray::number(amount) + '-' + QByteArray::number(gate));
        }
    }
}

// Needs an even m_matchesPlayed, while bankerSells needs an odd one to sell, so a bot's offer and
// a gate sale never fall in the same round.
void XocDiaRoom::botOffersSideBet()
{
    // Every other round a bot offers the player a side bet.
    if (m_matchesPlayed % 2 != 0)
        return;
    std::vector<int> bots;
    for (const RoomSeat& seat : seats())
        if (seat.bot && seat.slot != ownerSlot() && !m_away.contains(seat.slot))
            bots.push_back(seat.slot);
    if (bots.empty())
        return;
    xocdia::SideBet offer;
    offer.offerer = bots[random()() % bots.size()];
    offer.taker = mySlot();
    const int multiple = 1 + int(random()() % 5);
    offer.amount = bet() * multiple;
    offer.side = int(random()() % 2);
    // Kept so that sideBet can compare the player's answer with it. No chips move for an offer.
    m_offer = offer;
    send(xocdia::sideBetFrame({1, offer.offerer, multiple, offer.side}));
}

void XocDiaRoom::balanceGates()
{
    // An offer left unanswered lapses when the betting time ends.
    m_offer.reset();
    enter(kXocDiaStateSellGate);
    if (m_times.sellSeconds > 0)
        send(frames::setTurnFrame({ownerSlot(), m_times.sellSeconds, 0}));
    // The bank stays with the bots here: the banker bot decides the sale.
    after(m_times.sellSeconds * 1000, [this] { bankerSells(); });
}

void XocDiaRoom::bankerSells()
{
    const qint64 even = m_round->gateTotal(0);
    const qint64 odd = m_round->gateTotal(1);
    // Every other round whose main gates differ, the banker sells the heavier one.
    if (even == odd || m_matchesPlayed % 2 == 0) {
        reveal();
        return;
    }
    // With 500 on gate 0, 300 on gate 1 and m_matchesPlayed at 1, gate 0 is sold.
    sell(even > odd ? 0 : 1);
}

void XocDiaRoom::sell(int gate)
{
    m_requests = 0;
    // The amounts the round hands back for the sale must reach the ledger here, as nothing later
    // in the chain returns them.
    for (const xocdia::Round::Returned& r : m_round->sell(gate))
        addChips(r.slot, r.amount);
    notice(ownerSlot(), "sell_gate", QByteArray::number(gate));
    enter(kXocDiaStateBuyGate);
    if (m_times.buySeconds > 0)
        send(frames::setTurnFrame({ownerSlot(), m_times.buySeconds, 0}));
    if (waitsForPlayer()) {
        cancelStep();
        return;
    }
    after(m_times.buySeconds * 1000, [this] { botMayBuy(); });
}

void XocDiaRoom::botMayBuy()
{
    // The coin is tossed only while there is no buyer. If it allows a purchase, the first bot in
    // seat order that can cover the whole gate total buys; if none can, the result follows without
    // a buyer.
    if (!m_round->buyer() && random()() % 2 == 0) {
        const qint64 needed = m_round->gateTotal(m_round->soldGate());
        for (const RoomSeat& seat : seats()) {
            if (!seat.bot || seat.slot == ownerSlot() || m_away.contains(seat.slot) || balanceOf(seat) < needed)
                continue;
            m_round->buy(seat.slot);
            notice(seat.slot, "buy_gate", QByteArray());
            break;
        }
    }
    reveal();
}

void XocDiaRoom::reveal()
{
    // Four coins, each red or white.
    int red = 0;
    for (int coin = 0; coin < 4; ++coin)
        red += int(random()() % 2);
    const xocdia::Outcome outcome = xocdia::outcomeOf(red);
    const xocdia::Settled settled = m_round->settle(outcome);
    // A negative side gate becomes 0, which the frame uses for none.
    xocdia::DivideChip divide{outcome.counted, outcome.mainGate, std::max(outcome.sideGate, 0), {}};
    // The credit changes the ledger, while the net is only shown. The net is clamped because the
    // frame carries 32 bits and the amounts are 64-bit.
    for (const auto& [slot, credit] : settled.credit)
        addChips(slot, credit);
    for (const auto& [slot, net] : settled.net)
        divide.lines.emplace_back(slot, qint32(std::clamp<qint64>(net, std::numeric_limits<qint32>::min(),
                                                                  std::numeric_limits<qint32>::max())));
    m_results.push_back(red);
    // The 21st result pushes out the oldest, so the history stays at 20 and in order.
    if (m_results.size() > kKeptResults)
        m_results.erase(m_results.begin());
    send(xocdia::divideChipFrame(divide));
    after(m_times.resultMs, [this] { endMatch(); });
}

void XocDiaRoom::endMatch()
{
    // The round goes before the bank can pass in betweenRounds, so a round keeps one banker from
    // start to end.
    m_round.reset();
    ++m_matchesPlayed;
    m_state = 0;
    send(frames::commandFrame("GAMEOVER"));
    sendBalances();
    // Once the room has played its matches nobody leaves or sits down any more.
    const int most = settings().matchesPerRoom;
    if (most == 0 || m_matchesPlayed < most)
        betweenRounds();
    // Scheduled even after the last match, because countdown is the place that decides whether
    // another one starts.
    after(m_times.pauseMs, [this] { countdown(); });
}

void XocDiaRoom::placeBet(const QByteArray& body)
{
    // Answered or refused, the request counts at the instant pace once answered.
    struct Count {
        XocDiaRoom* room;
        // Declared before the other locals, the guard is destroyed last on every return path, so
        // the reply and notice go out before counted() schedules a step. Malformed requests count
        // as well.
        ~Count() { room->counted(); }
    } count{this};
    const quint16 code = frames::codeOf("BET");
    const std::optional<xocdia::BetRequest> req = xocdia::readBetRequest(body);
    if (m_state != kXocDiaStateBet || !m_round || !req) {
        reply(code, std::string("Chưa đến lúc đặt cửa."));
        return;
    }
    if (!xocdia::isGate(req->gate)) {
        reply(code, std::string("Cửa không hợp lệ."));
        return;
    }
    const qint64 amount = bet() * req->multiple;
    // The multiple needs its own test: a negative one gives a negative amount, which would pass
    // the balance check and then add chips instead of taking them.
    if (req->multiple < 1 || amount > balanceAt(mySlot())) {
        reply(code, std::string(req->multiple < 1 ? "Mức cược không hợp lệ." : "Bạn không đủ Gold."));
        return;
    }
    // Taking the chips and recording the bet belong together, since unbet pays back exactly what
    // the round reports as recorded.
    addChips(mySlot(), -amount);
    m_round->addBet(mySlot(), req->gate, amount);
    reply(code, std::nullopt);
    notice(mySlot(), "bet", QByteArray::number(amount) + '-' + QByteArray::number(req->gate));
}

void XocDiaRoom::unbet()
{
    // Answered or refused, the request counts at the instant pace once answered.
    struct Count {
        XocDiaRoom* room;
        ~Count() { room->counted(); }
    } count{this};
    const quint16 code = frames::codeOf("UNBET");
    if (m_state != kXocDiaStateBet || !m_round) {
        reply(code, std::string("Chưa đến lúc đặt cửa."));
        return;
    }
    const std::map<int, qint64> taken = m_round->unbet(mySlot());
    std::vector<games::xocdia::rules::GateBet> back;
    for (const auto& [gate, amount] : taken) {
        addChips(mySlot(), amount);
        back.push_back({amount, gate});
    }
    reply(code, std::nullopt);
    // Cancelling with no bets on the table is still accepted, but there is nothing to announce.
    if (!back.empty())
        notice(mySlot(), "unbet", games::xocdia::rules::betsText(back).toLatin1());
}

// Unlike the other requests this one does not call counted(), so it cannot move a waiting room on.
void XocDiaRoom::sellGate(const QByteArray&)
{
    // The player never holds the bank at the demo's tables.
    reply(frames::codeOf("SELL_GATE"), std::string("Bạn không phải nhà cái."));
}

// When the room waits for the player, the guard's counted() leads to botMayBuy, which finds the
// buyer set and goes on to reveal. That is why the end of this method schedules reveal only in the
// other case.
void XocDiaRoom::buyGate(const QByteArray& body)
{
    // Answered or refused, the request counts at the instant pace once answered.
    struct Count {
        XocDiaRoom* room;
        ~Count() { room->counted(); }
    } count{this};
    const quint16 code = frames::codeOf("BUY_GATE");
    const std::optional<int> gate = xocdia::readGateRequest(body);
    // The state is tested first because a gate is sold only once sell() has run. A second purchase
    // is refused as soon as there is a buyer.
    if (m_state != kXocDiaStateBuyGate || !m_round || !gate || *gate != m_round->soldGate() || m_round->buyer()) {
        reply(code, std::string("Không có cửa để mua."));
        return;
    }
    // The buyer must hold the whole gate total, so 800 on the gate needs a balance of 800. The
    // balance is only compared here; nothing is deducted.
    if (balanceAt(mySlot()) < m_round->gateTotal(*gate)) {
        reply(code, std::string("Bạn không đủ Gold để mua cửa."));
        return;
    }
    if (!m_round->buy(mySlot())) {
        reply(code, std::string("Nhà cái không mua cửa của mình."));
        return;
    }
    reply(code, std::nullopt);
    notice(mySlot(), "buy_gate", QByteArray());
    // Bought: the result need not wait for the rest of the time.
    if (!waitsForPlayer())
        after(0, [this] { reveal(); });
}

void XocDiaRoom::sideBet(const QByteArray& body)
{
    // Answered or refused, the request counts at the instant pace once answered.
    struct Count {
        XocDiaRoom* room;
        ~Count() { room->counted(); }
    } count{this};
    const quint16 code = frames::codeOf("SIDE_BET");
    const std::optional<xocdia::SideBetFields> req = xocdia::readSideBet(body);
    if (m_state != kXocDiaStateBet || !m_round || !req) {
        reply(code, std::string("Chưa đến lúc cược biên."));
        return;
    }
    const RoomSeat* other = seatAt(req->slot);
    const qint64 amount = bet() * req->multiple;
    if (!other || !other->bot || req->slot == ownerSlot() || (req->side != 0 && req->side != 1) || req->multiple < 1 ||
        req->multiple > 20) {
        reply(code, std::string("Không thể cược biên với người này."));
        return;
    }
    if (amount > balanceAt(mySlot())) {
        reply(code, std::string("Bạn không đủ Gold."));
        return;
    }
    // Type 2 is an answer to the bot's offer; any other type is handled as an offer from the
    // player.
    if (req->type == 2) {
        // Slot, amount and side must all match the stored offer. At a table bet of 100, an offer
        // with multiple 3 stands for 300 and needs an answer with multiple 3.
        if (!m_offer || m_offer->offerer != req->slot || m_offer->amount != amount || m_offer->side != req->side) {
            reply(code, std::string("Lời mời cược biên đã hết hạn."));
            return;
        }
        m_round->addSideBet(*m_offer);
        m_offer.reset();
        reply(code, std::nullopt);
        return;
    }
    // This reply only accepts the request. A bot that declines sends nothing more, while one that
    // agrees is announced by a type 2 frame.
    reply(code, std::nullopt);
    // The bot takes two offers in three, and only what it can cover.
    if (random()() % 3 != 0 && amount <= balanceAt(req->slot)) {
        m_round->addSideBet({mySlot(), req->slot, amount, req->side});
        send(xocdia::sideBetFrame({2, req->slot, req->multiple, req->side}));
    }
}

void XocDiaRoom::betweenRounds()
{
    std::vector<int> bots;
    for (const RoomSeat& seat : seats())
        if (seat.bot && !m_away.contains(seat.slot))
            bots.push_back(seat.slot);
    if (bots.size() < 2)
        return;
    // One round in three a bot other than the banker is put out; one in four the bank passes.
    const unsigned roll = unsigned(random()() % 12);
    // Rolls 0, 3, 6 and 9 put a bot out, and rolls 1, 5 and 9 pass the bank, so a 9 does both.
    if (roll % 3 == 0) {
        std::vector<int> others;
        std::copy_if(bots.begin(), bots.end(), std::back_inserter(others), [this](int s) { return s != ownerSlot(); });
        if (!others.empty()) {
            const int slot = others[random()() % others.size()];
            m_away.insert(slot);
            frames::SeatEntry gone;
            gone.slot = slot;
            send(frames::slotChangedFrame(gone));
            // Removed from the candidates so that a roll of 9 cannot hand the bank to the bot just
            // put out.
            std::erase(bots, slot);
        }
    }
    if (roll % 4 == 1) {
        std::erase(bots, ownerSlot());
        if (!bots.empty()) {
            setOwnerSlot(bots[random()() % bots.size()]);
            send(frames::ownerChangedFrame(ownerSlot()));
        }
    }
}

} // namespace demo
