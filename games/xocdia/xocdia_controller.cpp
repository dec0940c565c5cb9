#include "games/xocdia/xocdia_controller.h"

#include "core/protocol/in_packet.h"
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
#include "games/table/table_panels.h"

#include <cmath>
#include <limits>

namespace games::xocdia {

using table::readWhole;

namespace {
constexpr double kOpenGate = 1.0;
constexpr double kClosedGate = 0.8;
constexpr double kChipSide = 34;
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

std::int64_t addHeld(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

void setText(engine::Text* text, const QString& value)
{
    if (text)
        text->setText(value);
}

QString amountText(std::int64_t amount)
{
    return amount > 0 ? Utils::FormatThousands(amount) : QString();
}

// Where chip k of a gate lies in the gate's area: spread over it, the same for the same k.
QPointF chipSpot(const QRectF& area, int k)
{
    const double fx = std::fmod(k * 0.618034, 1.0) - 0.5;
    const double fy = std::fmod(k * 0.381966 + 0.25, 1.0) - 0.5;
    return area.center() + QPointF(fx * std::max(0.0, area.width() - 2 * kChipSide),
                                   fy * std::max(0.0, area.height() - 2 * kChipSide));
}
} // namespace

XocDiaControler::XocDiaControler(const XocDiaWidgets& widgets)
    : TableController(setupOf(), table::frameWidgets(widgets.seats, widgets.emptySeat, widgets.title, nullptr)),
      m_w(widgets),
      m_countdown(this, widgets.countdown),
      m_shake(this, widgets.bowl,
              {.zoomed = [] { table::playUiSound("taxiu_shake"); }, .home = [this] { shakeOver(); }})
{
    seatBoard().keepOwnerAt(kBankerSeat);
}

XocDiaControler::~XocDiaControler() = default;

XocDiaControler* XocDiaControler::instance()
{
    return dynamic_cast<XocDiaControler*>(TableController::live());
}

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
    return rules::isGate(gate) ? m_own[std::size_t(gate)] : 0;
}

int XocDiaControler::gateChipCount(int gate) const
{
    if (!rules::isGate(gate))
        return 0;
    int n = 0;
    for (const Chip& chip : m_chips[std::size_t(gate)])
        if (chip.node.get() && !chip.node.get()->isDestroying())
            ++n;
    return n;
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
    if (instance() != this)
        return;
    labelChips();
    setText(m_w.myBalance, Utils::FormatThousands(services::AppState::instance().chipBalance));
}

void XocDiaControler::update(double dt)
{
    TableController::update(dt);
    if (m_turnWaiting)
        m_turnWaited += dt;
    // A bet named by its level is known once the bet list has come.
    if (tableBet() != m_labelledBet)
        labelChips();
}

void XocDiaControler::labelChips()
{
    m_labelledBet = tableBet();
    for (int i = 0; i < 4; ++i)
        setText(m_w.chipLabels[std::size_t(i)],
                m_labelledBet ? QString::number(rules::chipValue(i, *m_labelledBet)) : QString());
}

void XocDiaControler::registerGameHandlers(table::HandlerScope& scope)
{
    scope.add(QStringLiteral("START_MATCH"), [this](protocol::InPacket& p) { onStartMatch(p); });
    scope.add(QStringLiteral("GAMEOVER"), [this](protocol::InPacket& p) { onGameOver(p); });
}

void XocDiaControler::requestTableData()
{
    table::requestFullState(this, [this](protocol::InPacket& reply) { onTableData(reply); });
}

bool XocDiaControler::playerInMatch() const
{
    return isPlaying() && board().map().seated();
}

void XocDiaControler::onTableData(protocol::InPacket& reply)
{
    auto state = table::readFullState(reply, [](protocol::InPacket& p, const table::TableBlock&) { return Board::read(p); });
    if (!state)
        return;
    m_roundState = state->states.trailingByte();
    // The state shown is the one the list ends with, once the seats are drawn.
    m_loading = true;
    applyTableState(std::move(state->states), state->block);
    m_loading = false;
    // Only "START_MATCH" begins a match this table holds the player in.
    setPlaying(false);
    clearGates();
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
    const auto next = readWhole("START_MATCH", frame, &readStartMatch);
    if (!next)
        return;
    beginMatch();
    table::playUiSound("start_match");
    clearGates();
    loadBoard(*next);
    showState(board().map().seated() ? states().find(m_roundState) : states().find(table::StateList::kViewTable));
}

void XocDiaControler::onGameOver(protocol::InPacket&)
{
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

void XocDiaControler::showState(const table::TableState* state)
{
    for (engine::Node* toggle : m_w.chipToggles)
        if (toggle)
            toggle->setActive(false);
    if (!state)
        return;
    m_stateName = state->name;
    m_gatesOpen = false;
    const bool banker = bankerIsMe();
    if (m_stateName == u"shake") {
        showStatus(QStringLiteral("Nhà cái xóc đĩa"));
        m_countdown.stop();
        m_shake.start();
    } else if (m_stateName == u"bet") {
        if (banker) {
            showStatus(QStringLiteral("Chờ người chơi đặt cửa"));
        } else {
            table::playUiSound("ready");
            m_gatesOpen = true;
            showStatus(QStringLiteral("Hãy chọn cửa để đặt"));
            for (engine::Node* toggle : m_w.chipToggles)
                if (toggle)
                    toggle->setActive(true);
        }
    } else if (m_stateName == u"sellGate") {
        showStatus(banker ? QStringLiteral("Nhà cái bắt đầu cân cửa") : QStringLiteral("Thời gian cân cửa"));
    }
    for (engine::Node* gate : m_w.gates)
        if (gate)
            gate->setOpacity(m_gatesOpen ? kOpenGate : kClosedGate);
}

void XocDiaControler::countdownSet(int seconds)
{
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
    if (turn.seconds < 1) {
        m_turnWaiting = false;
        m_countdown.stop();
        return;
    }
    m_turnTimeout = turn.seconds;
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
    if (!m_turnWaiting)
        return;
    m_turnWaiting = false;
    // What the shake took of the turn is gone from it.
    m_countdown.start(m_turnTimeout - int(m_turnWaited));
}

void XocDiaControler::seatChanged(const table::SeatRecord&, table::SeatBoard::Change what)
{
    if (what == table::SeatBoard::Change::Left && board().playerCount() <= 1) {
        showStatus(QStringLiteral("Vui lòng chờ..."));
        m_turnWaiting = false;
        m_countdown.stop();
    }
}

void XocDiaControler::balanceChanged(std::int32_t slotId, std::int64_t chipBalance, std::int64_t secondBalance)
{
    const int mySlot = board().mySlot();
    if (slotId < 0 || (mySlot >= 0 && slotId == mySlot))
        setText(m_w.myBalance, Utils::FormatThousands(chipBalance));
    const int target = slotId < 0 ? mySlot : slotId;
    const table::SeatRecord* player = board().playerInSlot(target);
    const auto seat = board().seatOfPlayer(target);
    if (!player || !seat)
        return;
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
    m_shake.stop();
    m_countdown.stop();
    m_balances.stopAll();
    m_turnWaiting = false;
}

void XocDiaControler::clearGates()
{
    for (auto& chips : m_chips) {
        for (const Chip& chip : chips)
            if (engine::Node* n = chip.node.get())
                n->destroy();
        chips.clear();
    }
    m_totals.fill(0);
    m_own.fill(0);
    for (int g = 0; g < rules::kGates; ++g) {
        setText(m_w.gateTotals[std::size_t(g)], QString());
        setText(m_w.gateOwn[std::size_t(g)], QString());
    }
}

void XocDiaControler::loadBoard(const Board& boardData)
{
    const int mySlot = board().mySlot();
    for (const SeatBets& entry : boardData.seats) {
        for (const rules::GateBet& bet : entry.bets) {
            const auto g = std::size_t(bet.gate);
            m_totals[g] = addHeld(m_totals[g], bet.amount);
            if (mySlot >= 0 && entry.slotId == mySlot)
                m_own[g] = addHeld(m_own[g], bet.amount);
            addChip(bet.gate, bet.amount, entry.slotId);
        }
    }
    for (int g = 0; g < rules::kGates; ++g) {
        setText(m_w.gateTotals[std::size_t(g)], amountText(m_totals[std::size_t(g)]));
        setText(m_w.gateOwn[std::size_t(g)], amountText(m_own[std::size_t(g)]));
    }
    showHistory(boardData.results);
}

void XocDiaControler::addChip(int gate, std::int64_t amount, int slot)
{
    auto& chips = m_chips[std::size_t(gate)];
    engine::Node* layer = m_w.gateChips[std::size_t(gate)];
    if (!layer || int(chips.size()) >= kMaxGateChips)
        return;
    const int kind = rules::chipKind(amount, tableBet().value_or(0));
    // The gate's own units: its middle is 0, 0.
    const QRectF area = m_w.gateAreas[std::size_t(gate)];
    const QPointF spot = chipSpot(area.translated(-area.center()), int(chips.size()));
    const auto seat = board().seatOfPlayer(slot);
    const QPointF from = seat ? m_w.chipOrigins[std::size_t(*seat)] - area.center() : spot;
    engine::Node* chip = engine::Layout(layer, QStringLiteral("Chip"))
                             .pos(from.x(), from.y())
                             .size(kChipSide, kChipSide)
                             .image(m_w.chipPictures[std::size_t(kind)])
                             .node();
    if (seat)
        engine::tween::move(chip, spot, kChipFlightSeconds).ease(engine::Ease::OutQuad);
    chips.push_back({engine::Weak<engine::Node>(chip), seat.value_or(-1)});
}

void XocDiaControler::showHistory(const std::vector<int>& results)
{
    m_history = rules::historyOf(results);
    if (m_w.history) {
        m_w.history->destroyChildren();
        const double first = -(rules::kStripPlaces - 1) * kHistoryStep / 2;
        for (std::size_t i = 0; i < m_history.strip.size(); ++i) {
            const int value = m_history.strip[i];
            engine::Layout(m_w.history, QStringLiteral("Result%1").arg(i))
                .pos(first + double(i) * kHistoryStep, 0)
                .size(kHistorySide, kHistorySide)
                .image(m_w.historyPictures[std::size_t(value)]);
        }
    }
    setText(m_w.evenCount, QStringLiteral("Chẵn %1").arg(m_history.even));
    setText(m_w.oddCount, QStringLiteral("Lẻ %1").arg(m_history.odd));
}

} // namespace games::xocdia
