/*
 * Drives the Chắn table from server frames: readWhole turns a frame into a struct, and a frame it
 * cannot read is dropped. Players' slot ids become seats through board() before m_lines or a seat
 * view is touched. The full state lays the lines at once, MOVE changes them during a match, and
 * GAMEOVER shows the money and leaves the cards lying. m_over marks that pause: it is set when a
 * match ends and cleared with the board by the next count-down, full state or move.
 */
#include "games/cards/chan/chan_controller.h"

#include "core/protocol/in_packet.h"
#include "core/services/sound_manager.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/chan/chan_frames.h"
#include "games/cards/common/board_lines.h"
#include "games/table/frame_widgets.h"
#include "games/table/full_state.h"
#include "games/table/games_log.h"
#include "games/table/match_result.h"
#include "games/table/table_panels.h"
#include "games/table/text_look.h"

namespace games::cards::chan {

using table::readWhole;

namespace {
// Gathers the three rows of each seat; the seat number is the index into all three widget arrays
// and into the result.
std::array<ChanLines::SeatRows, ChanLines::kSeats> rowsOf(const ChanWidgets& w)
{
    std::array<ChanLines::SeatRows, ChanLines::kSeats> rows{};
    for (std::size_t s = 0; s < rows.size(); ++s)
        rows[s] = {w.pairRows[s], w.lowerRows[s], w.discardRows[s]};
    return rows;
}
} // namespace

ChanController::ChanController(const ChanWidgets& widgets)
    : TableController({QString::fromLatin1(kGameKey), QString::fromLatin1(kName), QString::fromLatin1(kMarker),
                       QStringLiteral("CHẮN"), kSeats},
                      table::frameWidgets(widgets.seats, widgets.emptySeat, widgets.title, widgets.countdown)),
      m_w(widgets), m_lines(rowsOf(widgets), widgets.middle, widgets.marker)
{}

ChanController::~ChanController() = default;

ChanController* ChanController::instance()
{
    // Null when no table is live or the live one belongs to another game.
    return dynamic_cast<ChanController*>(TableController::live());
}

void ChanController::registerGameHandlers(table::HandlerScope& scope)
{
    scope.add(QStringLiteral("GAMEOVER"), [this](protocol::InPacket& p) { onGameOver(p); });
    scope.add(QStringLiteral("SPREAD"), [this](protocol::InPacket& p) { onSpread(p); });
    scope.add(QStringLiteral("MOVE"), [this](protocol::InPacket& p) { onMove(p); });
    scope.add(QStringLiteral("SHOW_PLAYER_CARD"), [this](protocol::InPacket& p) { onShowPlayerCard(p); });
}

void ChanController::requestTableData()
{
    table::requestFullState(this, [this](protocol::InPacket& reply) { onTableData(reply); });
}

void ChanController::onTableData(protocol::InPacket& reply)
{
    // The board is there whether or not a match runs.
    const auto state = table::readFullState(
        reply, [](protocol::InPacket& p, const table::TableBlock&) { return BoardLines::read(p, true); });
    // An unreadable reply leaves the table as it is, since nothing has been cleared yet.
    if (!state)
        return;
    // Pending match work is cancelled and the old board emptied before the new state goes in. The
    // state comes before the lines because seatOfPlayer below looks up the players it seats.
    match().cancelAll();
    clearBoard();
    applyTableState(state->states, state->block);
    for (const BoardLines::Slot& slot : state->board.blocks) {
        // A negative slot id is not looked up as a player and goes to place unchanged.
        int seat = slot.slotId;
        if (slot.slotId >= 0) {
            const auto taken = board().seatOfPlayer(slot.slotId);
            if (!taken) {
                qCWarning(games::lcGames) << "chan: lines of slot" << slot.slotId << "without a player, skipped";
                continue;
            }
            seat = *taken;
        }
        for (int line = 0; line < int(slot.lines.size()); ++line)
            if (slot.lines[std::size_t(line)].isList())
                m_lines.place(seat, line, slot.lines[std::size_t(line)].cards);
    }
}

// --- cards ---

void ChanController::onMove(protocol::InPacket& frame)
{
    const auto move = readWhole("MOVE", frame, &ChanMove::read);
    if (!move)
        return;
    // The sound comes before the slots are checked, so a move skipped below is heard too.
    table::playUiSound("card_drop");
    applyMove(*move);
}

// Clearing and beginning the match come before the slots are looked up, so even a move that is
// then skipped starts the match. A move that fits neither case below changes no line.
void ChanController::applyMove(const ChanMove& move)
{
    // Cards of a match after one that ended without a count-down: the old ones go first.
    if (m_over)
        clearBoard();
    // The first cards of a match begin it: from now on a leave waits for its end.
    if (!isPlaying())
        beginMatch();
    if (move.targetLine == kMoveDiscards && (move.sourceSlot == move.targetSlot || move.sourceSlot == -1)) {
        const auto seat = board().seatOfPlayer(move.targetSlot);
        if (!seat) {
            qCWarning(games::lcGames) << "chan: cards to slot" << move.targetSlot << "without a player, skipped";
            return;
        }
        m_lines.fly(*seat, move.cards);
        return;
    }
    if (move.sourceLine == kMoveDiscards && move.targetLine == kMovePairs && move.sourceSlot != move.targetSlot
        && move.sourceSlot != -1) {
        const auto from = board().seatOfPlayer(move.sourceSlot);
        const auto to = board().seatOfPlayer(move.targetSlot);
        // A second card is the eater's own of the pair.
        const std::optional<int> partner =
            move.cards.size() >= 2 ? std::optional<int>(move.cards[1]) : std::optional<int>();
        if (!from || !to || !m_lines.eat(*from, *to, partner))
            qCWarning(games::lcGames) << "chan: eat from slot" << move.sourceSlot << "by slot" << move.targetSlot
                                      << "skipped";
    }
}

void ChanController::onShowPlayerCard(protocol::InPacket& frame)
{
    const auto shown = readWhole("SHOW_PLAYER_CARD", frame, &ShownCards::read);
    if (!shown)
        return;
    // The shown cards are logged and change nothing on the table.
    qCDebug(games::lcGames) << "chan: cards shown by slot" << shown->slotId << shown->cards.size();
}

// --- the match ---

void ChanController::clearBoard()
{
    m_lines.clear();
    m_over = false;
    m_spreadTitle.clear();
    for (int seat = 0; seat < kSeats; ++seat)
        if (const table::SeatView* view = board().view(seat))
            view->clearResult();
}

// A count of 0 or less clears nothing, so the last results stay.
void ChanController::countdownSet(int seconds)
{
    TableController::countdownSet(seconds);
    // The next match is coming: the last one's cards and results go.
    if (seconds >= 1)
        clearBoard();
}

void ChanController::onSpread(protocol::InPacket& frame)
{
    const auto spread = readWhole("SPREAD", frame, &Spread::read);
    if (!spread)
        return;
    qCDebug(games::lcGames) << "chan: spread of slot" << spread->slotId << spread->winTitle << spread->loseTitle;
    // Keeps the title for spreadTitle(); the match itself goes on until GAMEOVER.
    m_spreadTitle = spread->winTitle;
}

void ChanController::onGameOver(protocol::InPacket& frame)
{
    const auto over = readWhole("GAMEOVER", frame, &table::GameOverWithNote::read);
    if (!over)
        return;
    clock().stop();
    // An entry without a seated player is skipped, and the rest are still shown.
    for (const table::GameOverEntry& entry : over->over.entries) {
        const auto seat = board().seatOfPlayer(entry.slotId);
        if (!seat) {
            qCWarning(games::lcGames) << "chan: result of slot" << entry.slotId << "skipped";
            continue;
        }
        // The sound follows the own seat's result; money of 0 counts as lost, as it does for the
        // colour in showResult.
        if (board().map().isOwnSeat(*seat))
            services::SoundManager::instance().PlayUISound(entry.money > 0 ? QStringLiteral("win")
                                                                           : QStringLiteral("lost"));
        showResult(*seat, entry.money);
    }
    // Set without clearing the board, so cards and results stay in view until something new
    // arrives.
    m_over = true;
    ++m_matchesEnded;
    setPlaying(false);
    endMatch();
}

void ChanController::showResult(int seat, std::int64_t money)
{
    const table::SeatView* view = board().view(seat);
    if (!view)
        return;
    if (engine::Text* text = view->money.get()) {
        // The text keeps its font size; colour, amount and visibility are set here.
        const int size = text->fontSize();
        table::TextLook{size, true, money > 0 ? QColor(250, 210, 80) : QColor(235, 110, 110)}.applyTo(text);
        text->setText(table::MatchResult::moneyText(money));
        text->node()->setActive(true);
    }
}

// --- seats ---

void ChanController::seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what)
{
    if (what != table::SeatBoard::Change::Left)
        return;
    // A result must not stay on a seat its player has left.
    if (const auto seat = board().seatOf(change.slotId))
        if (const table::SeatView* view = board().view(*seat))
            view->clearResult();
}

void ChanController::seatsRotated()
{
    // The lines were laid for the old seats: the table's full state lays them again round the new one.
    m_lines.clear();
    requestTableData();
}

void ChanController::leaveRegistered(bool on)
{
    m_leaveNotice.show({.notice = m_w.leaveNotice, .text = m_w.leaveNoticeText, .icon = m_w.leaveIcon}, on);
}

void ChanController::showHelpPanel(bool show)
{
    table::showHelpPanel(m_w.help, show);
}

void ChanController::openSetting()
{
    table::openSettings();
}

} // namespace games::cards::chan
