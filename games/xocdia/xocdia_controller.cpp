/*
 * Runs one Xóc Đĩa table: server notices and table states come in, and bets, gate sales and side
 * bets go out as requests. Showing a state first closes the betting controls, then opens what that
 * state allows; m_gatesOpen guards the betting actions. Bets are kept in three places: m_totals
 * for the gates' sums, m_book for the player's own stakes and m_chips for the pictures, whose
 * number is limited, so sums are not taken from chips. All three are cleared before a board is
 * loaded. A turn that arrives during the shake is held until the bowl is home.
 */
#include "games/xocdia/xocdia_controller.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/protocol/protocol_error.h"
#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/text.h"
#include "games/table/bet_steps.h"
#include "games/table/frame_widgets.h"
#include "games/table/full_state.h"
#include "games/table/games_log.h"
#include "games/table/table_frames.h"
#include "games/table/table_panels.h"

#include <cmath>
#include <limits>

namespace games::xocdia {

using table::readWhole;

namespace {
constexpr double kOpenGate = 1.0;
constexpr double kClosedGate = 0.8;
constexpr double kChosenChip = 1.0;
constexpr double kOtherChip = 0.55;
// Places lie 34 apart and pictures are 30 wide, which leaves a gap of 4 between results.
constexpr double kHistoryStep = 34;
constexpr double kHistorySide = 30;

table::TableController::Setup setupOf()
{
    table::TableController::Setup setup;
    setup.gameKey = QString::fromLatin1(XocDiaControler::kGameKey);
    setup.controller = QString::fromLatin1(XocDiaControler::kName);
    setup.scene = QString::fromLatin1(XocDiaControler::kMarker);
    setup.title = QStringLiteral("XÓC ĐĨA");
    setup.seats = XocDiaControler::kSeats;
    setup.kickMessageOnTableList = true;
    setup.kickFromProfile = true;
    return setup;
}

using rules::addHeld;

void setText(engine::Text* text, const QString& value)
{
    if (text)
        text->setText(value);
}

// Zero or less gives an empty text, so a gate without bets shows nothing rather than a 0.
QString amountText(std::int64_t amount)
{
    return amount > 0 ? Utils::FormatThousands(amount) : QString();
}

void showNode(engine::Node* node, bool on)
{
    if (node)
        node->setActive(on);
}
} // namespace

XocDiaControler::XocDiaControler(const XocDiaWidgets& widgets)
    : TableController(setupOf(), table::frameWidgets(widgets.seats, widgets.emptySeat, widgets.title, nullptr)),
      m_w(widgets),
      m_countdown(this, widgets.countdown),
      m_shake(this, widgets.bowl,
              {.zoomed = [] { table::playUiSound("taxiu_shake"); }, .home = [this] { shakeOver(); }})
{
    // Fixes where the table's owner is drawn; onDivideChip() relies on it when it sends the
    // banker's winnings to kBankerSeat.
    seatBoard().keepOwnerAt(kBankerSeat);
}

XocDiaControler::~XocDiaControler() = default;

XocDiaControler* XocDiaControler::instance()
{
    // The cast gives null when no table is live or the live one is another game's, so callers must
    // check the result.
    return dynamic_cast<XocDiaControler*>(TableController::live());
}

// Empty while the amount cannot be told. Callers that only draw fall back to 0, while those that
// handle side-bet offers refuse.
std::optional<std::int64_t> XocDiaControler::tableBet()
{
    return table::BetSteps::amountOf(services::AppState::instance().currentTableBet);
}

std::int64_t XocDiaControler::gateTotal(int gate) const
{
    return rules::isGate(gate) ? m_totals[std::size_t(gate)] : 0;
}

std::int64_t XocDiaControler::gateOwn(int gate) const
{
    return m_book.held(gate);
}

int XocDiaControler::gateChipCount(int gate) const
{
    return m_chips.count(gate);
}

void XocDiaControler::openSetting()
{
    table::openSettings();
}

void XocDiaControler::showHelpPanel(bool show)
{
    table::showHelpPanel(m_w.help, show);
}

void XocDiaControler::start()
{
    TableController::start();
    // The base start may end with this object not being the live table; nothing more is then set
    // up on it.
    if (instance() != this)
        return;
    labelChips();
    changeBet(0);
    setBar(services::AppState::instance().chipBalance);
}

void XocDiaControler::update(double dt)
{
    TableController::update(dt);
    // Time gathers only while a turn is held back by the shake; shakeOver() takes it off the turn.
    if (m_turnWaiting)
        m_turnWaited += dt;
    // A bet named by its level is known once the bet list has come.
    if (tableBet() != m_labelledBet)
        labelChips();
}

void XocDiaControler::labelChips()
{
    // Remembering the bet labelled here is what keeps update() from relabelling on each frame. The
    // book gets the same bet, or 0 while it is unknown, so labels and stakes use one value.
    m_labelledBet = tableBet();
    m_book.setTableBet(m_labelledBet.value_or(0));
    for (int i = 0; i < 4; ++i)
        setText(m_w.chipLabels[std::size_t(i)],
                m_labelledBet ? QString::number(rules::chipValue(i, *m_labelledBet)) : QString());
}

void XocDiaControler::registerGameHandlers(table::HandlerScope& scope)
{
    scope.add(QStringLiteral("START_MATCH"), [this](protocol::InPacket& p) { onStartMatch(p); });
    scope.add(QStringLiteral("GAMEOVER"), [this](protocol::InPacket& p) { onGameOver(p); });
    scope.add(QStringLiteral("DIVIDE_CHIP"), [this](protocol::InPacket& p) { onDivideChip(p); });
    scope.add(QStringLiteral("SET_PLAYER_ATTR"), [this](protocol::InPacket& p) { onSetPlayerAttr(p); });
    scope.add(QStringLiteral("SIDE_BET"), [this](protocol::InPacket& p) { onSideBet(p); });
}

void XocDiaControler::requestTableData()
{
    table::requestFullState(this, [this](protocol::InPacket& reply) { onTableData(reply); });
}

bool XocDiaControler::playerInMatch() const
{
    // A seat is needed as well as a running match, so somebody only watching does not count as in
    // it.
    return isPlaying() && board().map().seated();
}

void XocDiaControler::onTableData(protocol::InPacket& reply)
{
    auto state = table::readFullState(reply, [](protocol::InPacket& p, const table::TableBlock&) { return Board::read(p); });
    if (!state)
        return;
    // Read now, because the list is moved into applyTableState() just below.
    m_roundState = state->states.trailingByte();
    // The state shown is the one the list ends with, once the seats are drawn.
    m_loading = true;
    // States entered during this call are ignored by stateEntered(), so passing through an old one
    // starts no shake or sound.
    applyTableState(std::move(state->states), state->block);
    m_loading = false;
    // Only "START_MATCH" begins a match this table holds the player in.
    setPlaying(false);
    clearGates();
    // Must follow applyTableState(): the owner of each chip is found through the seats it has set.
    loadBoard(state->board);
    if (state->block.turn.seconds >= 1) {
        m_turnTimeout = state->block.turn.seconds;
        m_countdown.start(m_turnTimeout);
    }
    if (board().map().seated())
        showState(states().find(m_roundState));
}

void XocDiaControler::onStartMatch(protocol::InPacket& frame)
{
    // A frame that cannot be read whole returns before anything is touched, so the table stays as
    // it was.
    const auto next = readWhole("START_MATCH", frame, &readStartMatch);
    if (!next)
        return;
    beginMatch();
    table::playUiSound("start_match");
    m_payout.reset();
    m_sideBets.hideLabels();
    // loadBoard() adds to the totals, so the last match's sums and chips have to go first.
    clearGates();
    loadBoard(*next);
    showState(board().map().seated() ? states().find(m_roundState) : states().find(table::StateList::kViewTable));
}

void XocDiaControler::onGameOver(protocol::InPacket&)
{
    m_payout.close();
    // The chips still flying land; the texts and this match's sale are done.
    m_totals.fill(0);
    // showGate() reads the player's own stakes from the book, so the book closes the match before
    // the gates are redrawn.
    m_book.matchOver();
    for (int g = 0; g < rules::kGates; ++g)
        showGate(g);
    // With -1 here the next match's "buyGate" state cannot offer the gate sold in this one.
    m_soldGate = -1;
    m_gateBuyer = -1;
    m_gateBought = false;
    m_sideBets.hideLabels();
    // A watcher views the table; slot 0 is a seat like any other.
    showState(states().find(board().map().seated() ? table::StateList::kWaitStart : table::StateList::kViewTable));
    // The match is over for the leave rule; what it paid comes with the balances.
    setPlaying(false);
    endMatch();
}

void XocDiaControler::stateEntered(const table::TableState& state)
{
    if (!m_loading)
        showState(&state);
}

void XocDiaControler::showStatus(const QString& text)
{
    setText(m_w.status, text);
    if (m_w.statusPanel && !m_w.statusPanel->activeSelf())
        m_w.statusPanel->setActive(true);
}

// Closes the betting controls whatever state they were in. showState() builds on this, and
// onDivideChip() calls it alone because the bowl can open without a new state.
void XocDiaControler::closeBets()
{
    m_gatesOpen = false;
    for (engine::Node* toggle : m_w.chipToggles)
        showNode(toggle, false);
    for (engine::Node* button : m_w.betButtons)
        showNode(button, false);
    for (engine::Node* button : m_w.sellButtons)
        showNode(button, false);
    showNode(m_w.buyButton, false);
    showNode(m_w.sideBetButton, false);
    m_sideBets.close();
    m_sideBets.hideOffer();
    for (engine::Node* gate : m_w.gates)
        if (gate)
            gate->setOpacity(kClosedGate);
}

void XocDiaControler::showState(const table::TableState* state)
{
    closeBets();
    // An unknown state leaves the controls closed and the previous state's name in place.
    if (!state)
        return;
    m_stateName = state->name;
    m_gatesOpen = false;
    const bool banker = bankerIsMe();
    if (m_stateName == u"shake") {
        showStatus(QStringLiteral("Nhà cái xóc đĩa"));
        // The clock stays still during the shake; a turn that arrives meanwhile is held by
        // turnSet() and started by shakeOver().
        m_countdown.stop();
        m_shake.start();
    } else if (m_stateName == u"bet") {
        // The banker places no bets: m_gatesOpen stays false for him, which also makes doBet(),
        // doAction() and the side-bet panel refuse.
        if (banker) {
            showStatus(QStringLiteral("Chờ người chơi đặt cửa"));
        } else {
            table::playUiSound("ready");
            m_gatesOpen = true;
            showStatus(QStringLiteral("Hãy chọn cửa để đặt"));
            for (engine::Node* toggle : m_w.chipToggles)
                showNode(toggle, true);
            for (engine::Node* button : m_w.betButtons)
                showNode(button, true);
            showNode(m_w.sideBetButton, true);
        }
    } else if (m_stateName == u"sellGate") {
        showStatus(banker ? QStringLiteral("Nhà cái bắt đầu cân cửa") : QStringLiteral("Thời gian cân cửa"));
        if (banker)
            for (engine::Node* button : m_w.sellButtons)
                showNode(button, true);
    } else if (m_stateName == u"buyGate") {
        // Only a gate on sale can be bought.
        showNode(m_w.buyButton, !banker && m_soldGate >= 0 && !m_gateBought);
    }
    // Runs for each known state: the gates are at full opacity for a player in "bet" and at 0.8
    // otherwise.
    for (engine::Node* gate : m_w.gates)
        if (gate)
            gate->setOpacity(m_gatesOpen ? kOpenGate : kClosedGate);
}

void XocDiaControler::countdownSet(int seconds)
{
    // Less than a second is ignored here, while in turnSet() it stops the clock.
    if (seconds < 1)
        return;
    // A leave asked for (or forced by too few chips) goes out before the next round.
    if (regQuit()) {
        backToTableList();
        return;
    }
    m_countdown.start(seconds);
    showStatus(QStringLiteral("Nhà cái chuẩn bị xóc"));
}

void XocDiaControler::turnSet(const table::SetTurn& turn)
{
    // This also drops a turn still held by the shake, which would otherwise start its countdown
    // when the bowl came home.
    if (turn.seconds < 1) {
        m_turnWaiting = false;
        m_countdown.stop();
        return;
    }
    m_turnTimeout = turn.seconds;
    // The length is kept and the wait counted from zero; a new turn during the same shake replaces
    // the held one and starts the count again.
    if (m_shake.shaking()) {
        m_turnWaiting = true;
        m_turnWaited = 0;
        return;
    }
    m_turnWaiting = false;
    m_countdown.start(m_turnTimeout);
}

void XocDiaControler::shakeOver()
{
    // Nothing is held if no turn came during the shake, or if it was cancelled since; the clock is
    // then left alone.
    if (!m_turnWaiting)
        return;
    m_turnWaiting = false;
    // What the shake took of the turn is gone from it.
    m_countdown.start(m_turnTimeout - int(m_turnWaited));
}

void XocDiaControler::seatChanged(const table::SeatRecord&, table::SeatBoard::Change what)
{
    // With one player or none left there is no turn to wait for. The held one is dropped too, so
    // the end of a shake cannot start the clock again.
    if (what == table::SeatBoard::Change::Left && board().playerCount() <= 1) {
        showStatus(QStringLiteral("Vui lòng chờ..."));
        m_turnWaiting = false;
        m_countdown.stop();
    }
}

void XocDiaControler::balanceChanged(std::int32_t slotId, std::int64_t chipBalance, std::int64_t secondBalance)
{
    const int mySlot = board().mySlot();
    // A negative slot means this player. The bar is set before the seat lookup, so it is right
    // even for somebody without a seat.
    if (slotId < 0 || (mySlot >= 0 && slotId == mySlot))
        setBar(chipBalance);
    const int target = slotId < 0 ? mySlot : slotId;
    const table::SeatRecord* player = board().playerInSlot(target);
    const auto seat = board().seatOfPlayer(target);
    if (!player || !seat)
        return;
    // Must be read before the base class stores the new balance, or the animation would have no
    // difference to show.
    const std::int64_t before = player->balance;
    TableController::balanceChanged(slotId, chipBalance, secondBalance);
    if (const table::SeatView* view = board().view(*seat))
        m_balances.play(*seat, view->balance.get(), before, chipBalance, board().map().isOwnSeat(*seat));
}

void XocDiaControler::leaveRegistered(bool on)
{
    m_leaveNotice.show({m_w.leaveNotice, m_w.leaveNoticeText, m_w.leaveIcon}, on);
}

void XocDiaControler::leaving()
{
    // Stops what runs on its own timing and drops the held turn, so nothing restarts the clock of
    // a table being left.
    m_shake.stop();
    m_countdown.stop();
    m_balances.stopAll();
    m_turnWaiting = false;
}

void XocDiaControler::clearGates()
{
    m_chips.clear();
    m_totals.fill(0);
    // Totals and book are emptied before the loop below, which redraws the texts from both.
    m_book.reset({});
    for (int g = 0; g < rules::kGates; ++g)
        showGate(g);
}

void XocDiaControler::showGate(int gate)
{
    if (!rules::isGate(gate))
        return;
    setText(m_w.gateTotals[std::size_t(gate)], amountText(m_totals[std::size_t(gate)]));
    setText(m_w.gateOwn[std::size_t(gate)], amountText(m_book.held(gate)));
}

void XocDiaControler::setBar(std::int64_t balance)
{
    m_barBalance = balance;
    setText(m_w.myBalance, Utils::FormatThousands(balance));
}

// Adds the board's bets to the totals instead of setting them, so callers run clearGates() first;
// bets of 500 and 300 on one gate make 800. The player's own bets are gathered on the way and
// handed to the book in one go, an empty list if there are none.
void XocDiaControler::loadBoard(const Board& boardData)
{
    const int mySlot = board().mySlot();
    const std::int64_t bet = tableBet().value_or(0);
    std::vector<rules::GateBet> own;
    for (const SeatBets& entry : boardData.seats) {
        for (const rules::GateBet& b : entry.bets) {
            const auto g = std::size_t(b.gate);
            m_totals[g] = addHeld(m_totals[g], b.amount);
            // A negative slot of one's own means no seat, and must not match an entry.
            if (mySlot >= 0 && entry.slotId == mySlot)
                own.push_back(b);
            m_chips.layOne(b.gate, board().seatOfPlayer(entry.slotId), b.amount, bet);
        }
    }
    m_book.reset(own);
    for (int g = 0; g < rules::kGates; ++g)
        showGate(g);
    showHistory(boardData.results);
}

void XocDiaControler::changeBet(int index)
{
    // doBet() uses the stored index to read rules::kChipMultiples without a check of its own, so a
    // bad one is refused here.
    if (index < 0 || index >= int(m_w.chipToggles.size()))
        return;
    m_selectedChip = index;
    for (std::size_t k = 0; k < m_w.chipToggles.size(); ++k)
        if (engine::Node* toggle = m_w.chipToggles[k])
            toggle->setOpacity(int(k) == index ? kChosenChip : kOtherChip);
}

// Builds the whole frame before sending, so a value that cannot be packed sends nothing.
// `answered` runs with true on a reply and false on an error; with no connection, or a frame that
// could not be built, it is not called.
void XocDiaControler::request(const QString& command, const std::function<void(protocol::OutPacket&)>& write,
                              std::function<void(bool)> answered)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return;
    QByteArray frame;
    try {
        protocol::OutPacket out(command);
        out.WriteHeader();
        write(out);
        frame = out.ToBytes();
    } catch (const protocol::ProtocolError& error) {
        qCWarning(lcGames) << "xocdia:" << command << "not sent:" << error.what();
        return;
    }
    // Replies come in the order sent, bets among them: each reply answers the oldest bet.
    connection->request(
        frame,
        [answered](protocol::InPacket&) {
            if (answered)
                answered(true);
        },
        {.owner = this, .onError = [answered](const QString&) {
             // A refusal is an answer as well: the book matches answers to bets by order, so it
             // has to hear of both kinds.
             if (answered)
                 answered(false);
         }});
}

void XocDiaControler::sendBet(const rules::BetSend& bet)
{
    request(
        QStringLiteral("BET"),
        [bet](protocol::OutPacket& out) {
            // The server gets the multiple of the table bet in 16 bits, not the amount in chips.
            out.WriteShort(qint16(bet.multiple));
            out.WriteByte(bet.gate);
        },
        [this](bool accepted) { m_book.answered(accepted); });
}

void XocDiaControler::doBet(int gate)
{
    if (!m_gatesOpen)
        return;
    // The book decides whether the bet may go and notes it; an empty result sends nothing.
    if (const auto bet = m_book.place(gate, rules::kChipMultiples[m_selectedChip]))
        sendBet(*bet);
}

void XocDiaControler::doAction(const QString& action)
{
    // Handled before the check on m_gatesOpen, since the gates are closed in the state where a
    // gate is bought.
    if (action == u"buyGate") {
        if (m_soldGate >= 0)
            request(QStringLiteral("BUY_GATE"), [gate = m_soldGate](protocol::OutPacket& out) { out.WriteByte(gate); });
        return;
    }
    if (!m_gatesOpen)
        return;
    if (action == u"rebet") {
        const auto repeat = m_book.repeat();
        if (!repeat)
            return;
        // The old bets must be cancelled before the new ones arrive. No callback is passed, so
        // this reply is not counted as the answer to a bet.
        if (repeat->unbetFirst)
            request(QStringLiteral("UNBET"), [](protocol::OutPacket&) {});
        for (const rules::BetSend& bet : repeat->bets)
            sendBet(bet);
    } else if (action == u"betx2") {
        for (const rules::BetSend& bet : m_book.doubled())
            sendBet(bet);
    } else if (action == u"unbet") {
        // Nothing is cleared here: the server's "unbet" notice says what left the gates.
        if (m_book.mayCancel())
            request(QStringLiteral("UNBET"), [](protocol::OutPacket&) {}, [this](bool accepted) {
                if (accepted)
                    m_book.cancelAnswered();
            });
    }
}

void XocDiaControler::doSellGate(int gate)
{
    // Only the two main gates can be sold: 0 is even (chẵn) and 1 is odd (lẻ).
    if (gate == 0 || gate == 1)
        request(QStringLiteral("SELL_GATE"), [gate](protocol::OutPacket& out) { out.WriteByte(gate); });
}

void XocDiaControler::onSetPlayerAttr(protocol::InPacket& frame)
{
    const auto attr = readWhole("SET_PLAYER_ATTR", frame, &table::PlayerAttr::read);
    if (!attr)
        return;
    // The icon names the kind of notice, and its content is read to suit; other icons are ignored.
    if (attr->icon == u"bet")
        betNoticed(attr->slotId, attr->content);
    else if (attr->icon == u"unbet")
        unbetNoticed(attr->slotId, attr->content);
    else if (attr->icon == u"sell_gate")
        gateSold(attr->content);
    else if (attr->icon == u"buy_gate")
        gateBought(attr->slotId);
}

void XocDiaControler::betNoticed(int slot, const QString& content)
{
    table::playUiSound("bet");
    const std::vector<rules::GateBet> bets = rules::parseBets(content);
    // A notice stands for exactly one bet, so none or several are logged and leave the sums alone.
    if (bets.size() != 1) {
        qCWarning(lcGames) << "xocdia: a bet notice naming no bet skipped:" << content;
        return;
    }
    const rules::GateBet bet = bets.front();
    const auto g = std::size_t(bet.gate);
    const int mySlot = board().mySlot();
    if (mySlot >= 0 && slot == mySlot) {
        // The notice carries no balance, so the bar is lowered by the stake here.
        setBar(addHeld(m_barBalance, -bet.amount));
        m_book.confirmed(bet.gate, bet.amount);
    }
    // The total takes the amount; the chips are only its picture.
    m_totals[g] = addHeld(m_totals[g], bet.amount);
    showGate(bet.gate);
    m_chips.lay(bet.gate, board().seatOfPlayer(slot), bet.amount, tableBet().value_or(0));
}

void XocDiaControler::unbetNoticed(int slot, const QString& content)
{
    const auto seat = board().seatOfPlayer(slot);
    for (const rules::GateBet& bet : rules::parseBets(content)) {
        const auto g = std::size_t(bet.gate);
        // Kept at 0 or above: cancelling 500 on a gate that shows 300 leaves 0, not -200.
        m_totals[g] = std::max<std::int64_t>(0, addHeld(m_totals[g], -bet.amount));
        // All the seat's chips on the gate go, whatever the amount says. A slot without a seat
        // gives -1, which removes the ownerless chips at once.
        m_chips.sendHome(bet.gate, seat.value_or(-1), kChipHomeSeconds);
        showGate(bet.gate);
    }
    const int mySlot = board().mySlot();
    if (mySlot >= 0 && slot == mySlot) {
        m_book.unbet();
        // Returns the bar to the balance on record, undoing what betNoticed() took off for each
        // stake.
        if (const table::SeatRecord* me = board().playerInSlot(mySlot))
            setBar(me->balance);
        // The loop above drew the gates while the book still held the stakes, so they are drawn
        // again now that it has let go.
        for (int g = 0; g < rules::kGates; ++g)
            showGate(g);
    }
}

void XocDiaControler::gateSold(const QString& content)
{
    bool ok = false;
    const int gate = content.trimmed().toInt(&ok);
    // Text that is no number and a gate of -1 both mean no sale, and pass without a log line.
    if (!ok || gate == -1)
        return;
    if (gate != 0 && gate != 1) {
        qCWarning(lcGames) << "xocdia: a sale of no main gate skipped:" << content;
        return;
    }
    m_soldGate = gate;
    showStatus(gate == 0 ? QStringLiteral("Nhà cái bán chẵn") : QStringLiteral("Nhà cái bán lẻ"));
    // The small gates of the side sold go back to their players.
    for (int side : {gate == 0 ? 2 : 4, gate == 0 ? 3 : 5}) {
        // Selling gate 0 empties gates 2 and 3, selling gate 1 empties 4 and 5. Sum and own stake
        // are cleared before showGate() reads them, and the chips go back whoever owns them.
        m_totals[std::size_t(side)] = 0;
        m_book.returned(side);
        m_chips.sendHome(side, GateChips::kAnySeat, kChipHomeSeconds);
        showGate(side);
    }
}

void XocDiaControler::gateBought(int slot)
{
    // Noted before the seat is looked up, so the sale counts as closed even if the buyer has no
    // seat here.
    m_gateBought = true;
    m_gateBuyer = slot;
    showNode(m_w.buyButton, false);
    const auto seat = board().seatOfPlayer(slot);
    if (!seat || m_soldGate < 0)
        return;
    if (engine::Text* text = m_w.boughtTexts[std::size_t(*seat)]) {
        text->setText(QStringLiteral("MUA ") + (m_soldGate == 0 ? QStringLiteral("CHẴN") : QStringLiteral("LẺ")));
        showNode(text->node()->parent(), true);
    }
}

void XocDiaControler::showSideBets(bool show)
{
    // Asking for the panel while the gates are closed closes it instead, so it cannot stay open
    // past the betting.
    if (!show || !m_gatesOpen) {
        m_sideBets.close();
        return;
    }
    // A row for every seated player but the banker.
    std::vector<std::pair<int, QString>> rows;
    // Starts at 1 because sendSideBet() refuses seat 0.
    for (int seat = 1; seat < kSeats; ++seat)
        if (const table::SeatRecord* p = board().playerAtSeat(seat); p && !p->isOwner)
            rows.emplace_back(seat, p->nick);
    m_sideBets.open(tableBet().value_or(0), rows);
}

void XocDiaControler::stepSideBet(bool up)
{
    m_sideBets.step(up);
}

QString XocDiaControler::sideBetText(const char* head, int side, int multiple) const
{
    // Worked out from the multiple and the current table bet: a multiple of 3 at a bet of 500 puts
    // "1500 Gold" on the second line.
    const std::int64_t amount = rules::timesBet(multiple, tableBet().value_or(0));
    return QString::fromUtf8(head) + sideName(side) + QLatin1Char('\n') + QString::number(amount) + QStringLiteral(" Gold");
}

void XocDiaControler::sendSideBet(int choice)
{
    // One number carries both seat and side: 5 is seat 5 on even, 15 is seat 5 on odd. Seats must
    // therefore stay single digits.
    const int seat = choice < 10 ? choice : choice % 10;
    const int side = choice > 9 ? 1 : 0;
    // Only a seated player is offered a side bet.
    const table::SeatRecord* other = board().playerAtSeat(seat);
    if (!m_gatesOpen || seat < 1 || !other || other->slotId == board().mySlot() || !tableBet())
        return;
    const int multiple = m_sideBets.multiple();
    request(
        QStringLiteral("SIDE_BET"),
        [slot = other->slotId, multiple, side](protocol::OutPacket& out) {
            out.WriteByte(SideBet::kOffer);
            out.WriteByte(slot);
            out.WriteShort(qint16(multiple));
            out.WriteByte(side);
        },
        [this, seat](bool accepted) {
            // The label and the hidden row wait for the server's yes, so after a refusal the row
            // is still there to try again.
            if (!accepted)
                return;
            m_sideBets.label(seat, QStringLiteral("Đã gửi yêu cầu."));
            m_sideBets.hideRow(seat);
        });
}

void XocDiaControler::onSideBet(protocol::InPacket& frame)
{
    const auto bet = readWhole("SIDE_BET", frame, &SideBet::read);
    if (!bet)
        return;
    const table::SeatRecord* player = board().playerInSlot(bet->slotId);
    const auto seat = board().seatOfPlayer(bet->slotId);
    // Nothing goes to a seat for a slot nobody holds, nor with an amount no bet makes.
    if (!player || !seat || bet->multiple < 1 || bet->multiple > SideBets::kMaxMultiple || !tableBet()) {
        qCWarning(lcGames) << "xocdia: a side bet of slot" << bet->slotId << "for" << bet->multiple << "skipped";
        return;
    }
    // Any value but 0 counts as odd, so what is stored and later sent back is 0 or 1.
    const int side = bet->side != 0 ? 1 : 0;
    if (bet->type == SideBet::kOffer) {
        const std::int64_t amount = rules::timesBet(bet->multiple, *tableBet());
        // The offer is stored with its text, so the answer can repeat the same slot, multiple and
        // side.
        m_sideBets.showOffer(player->nick + QStringLiteral(" cược biên ") + sideName(side) + QLatin1Char(' ') +
                                 QString::number(amount) + QStringLiteral(" Gold"),
                             {bet->slotId, bet->multiple, side});
        return;
    }
    // Types other than an offer are shown as the other player's acceptance, on that player's seat.
    m_sideBets.label(*seat, sideBetText("Nhận ", side, bet->multiple));
}

void XocDiaControler::acceptSideBet(bool accept)
{
    m_sideBets.hideOffer();
    // A copy, taken after the pop-up is hidden; hiding it does not clear the stored offer.
    const auto offer = m_sideBets.pending();
    if (!offer)
        return;
    const auto seat = board().seatOfPlayer(offer->slotId);
    // Declining sends nothing to the server: it only removes that player's row from the panel.
    if (!accept) {
        if (seat)
            m_sideBets.hideRow(*seat);
        return;
    }
    request(
        QStringLiteral("SIDE_BET"),
        [o = *offer](protocol::OutPacket& out) {
            out.WriteByte(SideBet::kAnswer);
            out.WriteByte(o.slotId);
            out.WriteShort(qint16(o.multiple));
            out.WriteByte(o.side);
        },
        [this, o = *offer](bool accepted) {
            // The seat is looked up again when the reply comes, as the player may have left in the
            // meantime.
            const auto at = board().seatOfPlayer(o.slotId);
            if (!accepted || !at)
                return;
            m_sideBets.label(*at, sideBetText("Cược ", o.side, o.multiple));
            m_sideBets.close();
        });
}

void XocDiaControler::onDivideChip(protocol::InPacket& frame)
{
    const auto read = readWhole("DIVIDE_CHIP", frame, &Divide::read);
    if (!read)
        return;
    // Two layers can be empty: the outer one when the frame could not be read, this one when it
    // was read but its result is impossible.
    if (!*read) {
        qCWarning(lcGames) << "xocdia: a result no coins can show skipped";
        return;
    }
    const Divide& divide = **read;
    XocDiaPayout::Sale sale;
    sale.gate = m_soldGate;
    sale.bought = m_gateBought;
    // The buyer is kept by slot and turned into a seat only now; one who has left gives no seat.
    if (m_gateBought)
        sale.buyerSeat = board().seatOfPlayer(m_gateBuyer);
    std::vector<XocDiaPayout::Figure> figures;
    std::optional<bool> ownWon;
    const int mySlot = board().mySlot();
    for (const Divide::Entry& e : divide.entries) {
        // ownWon has three values: true for 1 or more, false for 0 or a loss, and empty when no
        // line names this player.
        if (mySlot >= 0 && e.slotId == mySlot)
            ownWon = e.amount >= 1;
        // A line for a slot nobody holds goes to no seat.
        if (const auto seat = board().seatOfPlayer(e.slotId))
            figures.push_back({*seat, e.amount});
    }
    // The bowl is open: nothing more is bet.
    closeBets();
    showStatus(QStringLiteral("Mở bát"));
    // The banker sees himself at seat 0, so chips collected go there; for others they go to
    // kBankerSeat.
    const int collect = bankerIsMe() ? 0 : kBankerSeat;
    m_payout.open(divide, sale, board().seatOfPlayer(board().ownerSlot()), collect, std::move(figures), ownWon, [this] {
        showStatus(QStringLiteral("Tổng kết"));
        // The held turn is dropped along with the clock, so the end of a shake cannot start it
        // again under the summary.
        m_turnWaiting = false;
        m_countdown.stop();
    });
}

void XocDiaControler::showHistory(const std::vector<int>& results)
{
    m_history = rules::historyOf(results);
    if (m_w.history) {
        // The strip is rebuilt whole each time, so results that dropped out leave no picture
        // behind.
        m_w.history->destroyChildren();
        // Centres the full strip on the node: five places, for example, would start at -(5 - 1) *
        // 34 / 2 = -68 and end at 68. A shorter history fills it from the left.
        const double first = -(rules::kStripPlaces - 1) * kHistoryStep / 2;
        for (std::size_t i = 0; i < m_history.strip.size(); ++i) {
            const int value = m_history.strip[i];
            engine::Layout(m_w.history, QStringLiteral("Result%1").arg(i))
                .pos(first + double(i) * kHistoryStep, 0)
                .size(kHistorySide, kHistorySide)
                .image(m_w.historyPictures[std::size_t(value)]);
        }
    }
    // The counts have texts of their own, so they are set even on a table without the strip.
    setText(m_w.evenCount, QStringLiteral("Chẵn %1").arg(m_history.even));
    setText(m_w.oddCount, QStringLiteral("Lẻ %1").arg(m_history.odd));
}

} // namespace games::xocdia
