/*
 * Runs the table of either twin game, with m_facts choosing wherever Poker and Xì tố differ. Each
 * server frame is read whole before anything changes, its slot ids are turned into seats through
 * the board, and cards, stakes, chips and labels follow. Cards live in m_seatCards and m_community
 * as weak nodes with matching ids; bets and the pot live in m_chips. A board is loaded only after
 * clearTable(), because dealing adds to what a seat already holds. The state's name decides which
 * buttons show, and stateBtnAct() sends the player's choice, one action at a time.
 */
#include "games/cards/xito_poker/xito_poker_controller.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "core/services/sound_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_motion.h"
#include "games/cards/common/card_node.h"
#include "games/cards/common/card_speeds.h"
#include "games/cards/xito_poker/poker_hands.h"
#include "games/table/frame_widgets.h"
#include "games/table/full_state.h"
#include "games/table/games_log.h"
#include "games/table/bet_steps.h"
#include "games/table/match_result.h"
#include "games/table/table_frames.h"
#include "games/table/table_panels.h"

#include <QRandomGenerator>
#include <algorithm>
#include <limits>
#include <utility>

namespace games::cards::xito_poker {

using table::readWhole;

namespace {
// The seat labels' texts, by their look's place.
const QString kFoldLabel = QStringLiteral("ÚP");
const QString kRaiseLabel = QStringLiteral("TỐ");
const QString kCheckLabel = QStringLiteral("Xem");
const QString kCallLabel = QStringLiteral("THEO");
// Places in m_w.actionLooks, in the same order as the label texts above.
constexpr int kFoldLook = 0;
constexpr int kRaiseLook = 1;
constexpr int kCheckLook = 2;
constexpr int kCallLook = 3;
// Places in both m_w.resultLooks and m_w.moneyLooks.
constexpr int kLossLook = 0;
constexpr int kWinLook = 1;
constexpr int kDrawLook = 2;
// Grades of a GAMEOVER entry. A draw counts only where m_facts.drawGrade is set; every other grade
// is shown as a loss.
constexpr int kWinGrade = 1;
constexpr int kDrawGrade = 10;

// Cards: the own row large, the others small; the board in between.
constexpr double kOwnScale = 0.8;
constexpr double kSeatScale = 0.5;
constexpr double kBoardScale = 0.7;
constexpr double kBoardStep = 92;
constexpr double kFoldSeconds = 0.25;
constexpr double kShowSeconds = 0.25;
constexpr double kMoneyRise = 100;
// No hand holds more cards than these, whatever a frame lists.
constexpr int kMostSeatCards = 7;
// dealCommunity() deals only up to this many in total, so with three cards lying at most two more
// are taken from a frame.
constexpr int kMostBoardCards = 5;
const QColor kShownGrey(150, 150, 150);

table::TableController::Widgets frameWidgets(const XiToPokerWidgets& w)
{
    return {w.seats, w.addPlayerIcon, w.title, w.countdown};
}

table::TableController::Setup setupOf(const TwinFacts& f)
{
    // Both tables leave the same marker: the table list reads one for either.
    return {QString::fromLatin1(f.gameKey), QString::fromLatin1(f.controller), QString::fromLatin1(kTableListMarker),
            QString::fromUtf8(f.title), f.seats};
}

} // namespace

XiToPokerController::XiToPokerController(Twin twin, const XiToPokerWidgets& widgets)
    : TableController(setupOf(factsOf(twin)), frameWidgets(widgets)), m_facts(factsOf(twin)), m_w(widgets),
      m_raise({widgets.raisePanel, widgets.slider, widgets.raiseAmount}), m_seatCards(std::size_t(m_facts.seats)),
      m_stakes(std::size_t(m_facts.seats), 0)
{
    // The order of the stacks is relied on: one for each seat in the order of m_w.extras, then the
    // pot. A seat's number is thereby also its stack's number, as loadBoard() and gatherBets() use
    // it. The extras are indexed by seat number throughout, so there must be one for each seat.
    std::vector<table::ChipStacks::Stack> stacks;
    for (const PokerSeat& extra : m_w.extras)
        stacks.push_back({engine::Weak<engine::Node>(extra.bet), engine::Weak<engine::Text>(extra.betText)});
    stacks.push_back({engine::Weak<engine::Node>(m_w.pot), engine::Weak<engine::Text>(m_w.potText)});
    m_chips = std::make_unique<table::ChipStacks>(this, std::move(stacks), m_w.chip, m_w.flights);
}

XiToPokerController::~XiToPokerController() = default;

// Null when no table is live or the live one is another game's controller.
XiToPokerController* XiToPokerController::live()
{
    return dynamic_cast<XiToPokerController*>(TableController::live());
}

// The seat's whole stake in the match as the server last gave it, including what already went to
// the pot; 0 for a seat out of range.
std::int64_t XiToPokerController::stakeOf(int seat) const
{
    return seat >= 0 && seat < m_facts.seats ? m_stakes[std::size_t(seat)] : 0;
}

// A copy of the ids in the order dealt, with -1 standing for an id that is no card. A fold leaves
// the ids in place; only clearing the seat empties them.
std::vector<int> XiToPokerController::seatCards(int seat) const
{
    return seat >= 0 && seat < m_facts.seats ? m_seatCards[std::size_t(seat)].ids : std::vector<int>{};
}

std::vector<int> XiToPokerController::communityCards() const
{
    return m_community.ids;
}

// Counts the cards foldSeat() moved to the muck, not the cards the seat was dealt.
int XiToPokerController::foldedCards(int seat) const
{
    return seat >= 0 && seat < m_facts.seats ? m_seatCards[std::size_t(seat)].folded : 0;
}

void XiToPokerController::start()
{
    TableController::start();
    // An empty picture list has to stop here: the clamp below would get -1 as its upper bound,
    // under its lower bound of 0.
    if (live() != this || !m_w.background || m_w.backgrounds.isEmpty())
        return;
    // The room's level picks the table's picture: below 4, 4 to 7, 8 and above.
    const services::AppState& state = services::AppState::instance();
    // Zone 1 at level 2 gives room 6, and 6 / 4 picks picture 1. Rooms past the last picture keep
    // the last one.
    const int room = state.currentZoneId * 4 + state.currentTableLevel;
    const int index = std::clamp(room / 4, 0, int(m_w.backgrounds.size()) - 1);
    m_w.background->setSprite(m_w.backgrounds[index]);
}

void XiToPokerController::update(double dt)
{
    TableController::update(dt);
    // The fill times the turn's length gives seconds: at 20 seconds a fill of 0.04 is 0.8, so the
    // clock stops. This depends on m_turnSeconds matching the running turn, which turnSet() and
    // onTableData() see to.
    if (m_facts.clockHidesNearEnd && clock().running() && clock().fill() * m_turnSeconds < 1)
        clock().stop();
}

void XiToPokerController::turnSet(const table::SetTurn& turn)
{
    // A turn shorter than a second stops the clock and leaves the last length in m_turnSeconds.
    // The base class gets the turn in both cases.
    if (turn.seconds >= 1)
        m_turnSeconds = turn.seconds;
    else
        clock().stop();
    TableController::turnSet(turn);
}

void XiToPokerController::registerGameHandlers(table::HandlerScope& scope)
{
    scope.add(QStringLiteral("START_MATCH"), [this](protocol::InPacket& p) { onStartMatch(p); });
    scope.add(QStringLiteral("RAISE"), [this](protocol::InPacket& p) { onRaise(p); });
    scope.add(QStringLiteral("CHECK"), [this](protocol::InPacket& p) { onCheck(p); });
    scope.add(QStringLiteral("FOLD"), [this](protocol::InPacket& p) { onFold(p); });
    // The twin's own card command means different things: with community cards the frame lists
    // cards for the board, otherwise it names a slot and the cards that seat receives.
    if (m_facts.communityCards)
        scope.add(QString::fromLatin1(m_facts.cardCommand), [this](protocol::InPacket& p) { onDeal(p); });
    else
        scope.add(QString::fromLatin1(m_facts.cardCommand), [this](protocol::InPacket& p) { onMove(p); });
    scope.add(QStringLiteral("SHOW_PLAYER_CARD"), [this](protocol::InPacket& p) { onShowPlayerCard(p); });
    scope.add(QStringLiteral("DIVIDE_CHIP"), [this](protocol::InPacket& p) { onDivideChip(p); });
    scope.add(QStringLiteral("GAMEOVER"), [this](protocol::InPacket& p) { onGameOver(p); });
}

void XiToPokerController::requestTableData()
{
    table::requestFullState(this, [this](protocol::InPacket& reply) { onTableData(reply); });
}

void XiToPokerController::onTableData(protocol::InPacket& reply)
{
    const Twin twin = m_facts.twin;
    const auto state = table::readFullState(reply, [twin](protocol::InPacket& p, const table::TableBlock& block) {
        return BoardBlock::read(p, twin, block.playing);
    });
    if (!state)
        return;
    // The order matters. Delayed steps of the last match, such as the clearTable() set by
    // onGameOver(), must be cancelled or they would wipe the board loaded here. The old table is
    // cleared next, since dealing appends. The states and seats are applied before loadBoard(),
    // which checks isPlaying() and looks seats up by slot.
    match().cancelAll();
    clearTable();
    m_turnSeconds = state->block.turn.seconds;
    applyTableState(state->states, state->block);
    // Gives seatChanged() a slot to compare with when the player's own seat is freed later.
    m_mySlotSeen = board().mySlot();
    loadBoard(state->board, false);
}

// A seated player counts as in the match only once a board listed cards for them, and goes on
// counting until the delayed step in onGameOver() resets the flags.
bool XiToPokerController::playerInMatch() const
{
    return TableController::playerInMatch() && m_myCardsDealt && !m_matchEnded;
}

// The avatar's place, from where a chip flies to the seat's bet; the origin when the seat has no
// view or avatar.
QPointF XiToPokerController::seatWorldPoint(int seat) const
{
    const table::SeatView* view = board().view(seat);
    const engine::Image* avatar = view ? view->avatar.get() : nullptr;
    return avatar ? avatar->node()->worldPosition() : QPointF();
}

// Fills a cleared table from the server's board: community cards, each seat's cards and stake, the
// markers and the pot. With `animate` the cards come from the deck, as at a match start; without
// it they lie face up at once, as after a full table state. It does nothing while no match is
// being played.
void XiToPokerController::loadBoard(const BoardBlock& block, bool animate)
{
    if (!isPlaying())
        return;
    m_boardFirst = block.first;
    // Without community cards the board's first amount is the bet to beat from the start, and
    // larger stakes in the loop below raise it. With them the highest bet starts from the 0 set by
    // clearTable().
    if (!m_facts.communityCards)
        m_maxBet = block.first;
    if (m_facts.communityCards && !block.community.empty())
        dealCommunity(block.community, animate);
    std::int64_t pot = 0;
    for (const BoardBlock::Seat& entry : block.seats) {
        const auto seat = board().seatOfPlayer(entry.slotId);
        if (!seat) {
            qCWarning(games::lcGames) << "poker table: board of slot" << entry.slotId << "skipped";
            continue;
        }
        if (!entry.cards.empty()) {
            if (board().map().isOwnSeat(*seat))
                m_myCardsDealt = true;
            dealTo(*seat, entry.cards, animate);
        }
        // The player's own stack, never another seat's, bounds their raises.
        if (entry.slotId == board().mySlot())
            m_available = entry.available;
        m_stakes[std::size_t(*seat)] = entry.stake;
        pot += std::max<std::int64_t>(0, entry.gathered);
        // A stake is split between the pot and the seat: a stake of 500 with 300 gathered adds 300
        // to the pot and leaves 200 in front of the player.
        m_chips->setAmount(*seat, entry.stake - entry.gathered);
        m_maxBet = std::max(m_maxBet, entry.stake);
    }
    // A marker's place in the list picks its picture, and the value there is the slot that holds
    // it. Slots without a seat are passed over.
    for (int m = 0; m < int(block.markers.size()); ++m) {
        const auto seat = board().seatOfPlayer(block.markers[std::size_t(m)]);
        if (!seat || !m_facts.communityCards)
            continue;
        if (engine::Image* marker = m_w.extras[std::size_t(*seat)].marker) {
            marker->setSprite(markerPicture(m));
            marker->node()->setActive(true);
        }
    }
    if (pot >= 1)
        m_chips->setAmount(potStack(), pot);
}

// Adds cards after those the seat already holds, so a second deal goes on where the first stopped:
// with two cards lying, the next is placed at twice the step. A full hand takes no more cards, and
// a bad seat or one without a card row is ignored.
void XiToPokerController::dealTo(int seat, const std::vector<int>& ids, bool animate)
{
    if (seat < 0 || seat >= m_facts.seats)
        return;
    engine::Node* row = m_w.extras[std::size_t(seat)].cards;
    if (!row)
        return;
    SeatCards& held = m_seatCards[std::size_t(seat)];
    const bool own = board().map().isOwnSeat(seat);
    const PokerSeat& extra = m_w.extras[std::size_t(seat)];
    // Seat 0 has the large row. Whether the seat is the player's own is asked of the map
    // separately, since that decides the hand's name and not the size.
    const double scale = seat == 0 ? kOwnScale : kSeatScale;
    const double step = extra.cardStep;
    const int before = int(held.views.size());
    engine::Node* deck = m_w.deck;
    const int count = std::min(int(ids.size()), kMostSeatCards - before);
    for (int i = 0; i < count; ++i) {
        const int id = ids[std::size_t(i)];
        const QPointF to(step * (before + i), 0);
        // An animated card starts with its back up and motion::deal() receives its id; a card laid
        // without animation shows its face at once.
        engine::Node* card = m_cards.make(row, id, animate ? CardSide::Back : CardSide::Face);
        card->setScale(scale);
        if (extra.cardsGrowUnder)
            card->setAsFirstSibling();
        // Views and ids grow together, so the same index names the same card in both.
        held.views.emplace_back(card);
        held.ids.push_back(isCardId(id) ? id : -1);
        if (animate && deck) {
            card->setWorldPosition(deck->worldPosition());
            motion::deal(card, to, id, speeds::kDealGap * i, i);
        } else {
            card->setPosition(to);
        }
    }
    if (own && !m_facts.communityCards) {
        // Only ids that were really laid are kept for naming the hand, so the name agrees with the
        // cards shown. handName() drops any that are no card.
        m_myCardIds.insert(m_myCardIds.end(), ids.begin(), ids.begin() + std::max(0, count));
        // The first card of a deal of two or more is the hole card.
        if (count > 1)
            if (engine::Node* first = held.views[std::size_t(before)].get())
                if (engine::Node* mark = cardBorder(first))
                    mark->setActive(true);
        nameOwnHand();
    }
}

// Runs after every deal to the own seat, so the name follows the hand as it grows.
void XiToPokerController::nameOwnHand()
{
    if (!m_facts.ownHandNamedHere || !m_w.ownHandText || !m_w.ownHandPanel)
        return;
    m_w.ownHandText->setText(QString::fromStdString(hands::handName(m_myCardIds)));
    m_w.ownHandPanel->setActive(true);
}

// Adds cards to the board up to its limit, then lays the whole row anew, because each added card
// shifts the centre.
void XiToPokerController::dealCommunity(const std::vector<int>& ids, bool animate)
{
    engine::Node* row = m_w.community;
    if (!row)
        return;
    engine::Node* deck = m_w.deck;
    const int count = std::min(int(ids.size()), kMostBoardCards - int(m_community.views.size()));
    for (int i = 0; i < count; ++i) {
        const int id = ids[std::size_t(i)];
        engine::Node* card = m_cards.make(row, id, animate ? CardSide::Back : CardSide::Face);
        card->setScale(kBoardScale);
        if (animate && deck) {
            card->setWorldPosition(deck->worldPosition());
            // Each further card gets a longer turn time than the one before, so the cards show
            // their faces one after another.
            motion::turnToFace(card, id, speeds::kDealTurn + speeds::kDealTurnStep * i, speeds::kDealTurnBack);
        }
        m_community.views.emplace_back(card);
        m_community.ids.push_back(isCardId(id) ? id : -1);
    }
    layCommunity(animate ? kShowSeconds : 0);
}

void XiToPokerController::layCommunity(double seconds)
{
    const int b = int(m_community.views.size());
    for (int k = 0; k < b; ++k) {
        engine::Node* card = m_community.views[std::size_t(k)].get();
        if (!card)
            continue;
        // Integer division centres the row: three cards lie at -92, 0 and 92, five from -184 to
        // 184. An even count has its extra card on the left, so four lie from -184 to 92.
        const QPointF to(kBoardStep * (k - b / 2), 0);
        if (seconds > 0)
            motion::slideTo(card, to, seconds + 0.05 * k);
        else
            card->setPosition(to);
    }
}

// Moves the seat's cards to the muck but keeps them in the seat's list, so clearSeatCards() still
// finds and destroys them. Cards already in the muck are skipped, which makes a second fold of the
// same seat change nothing and count nothing twice.
void XiToPokerController::foldSeat(int seat)
{
    if (seat < 0 || seat >= m_facts.seats || !m_w.muck)
        return;
    SeatCards& held = m_seatCards[std::size_t(seat)];
    for (const engine::Weak<engine::Node>& view : held.views) {
        engine::Node* card = view.get();
        if (!card || card->parent() == m_w.muck)
            continue;
        card->setParent(m_w.muck, true);
        ++held.folded;
        // The random part is 0 to 19, so cards come to rest turned between 80 and 99 and the muck
        // looks untidy.
        engine::tween::rotate(card, 80 + QRandomGenerator::global()->bounded(20), kFoldSeconds);
        engine::Weak<engine::Node> weak(card);
        const bool hide = m_facts.foldedCardsHide;
        if (hide)
            engine::tween::scale(card, 0.1, kFoldSeconds);
        else
            engine::tween::scale(card, kSeatScale, kFoldSeconds);
        // The card can be destroyed before the flight ends, for example by clearTable(), so the
        // callback holds it weakly and checks it first. Where folded cards do not hide, they stay
        // in the muck at seat size.
        engine::tween::moveWorld(card, m_w.muck->worldPosition(), kFoldSeconds).onComplete([weak, hide] {
            if (engine::Node* c = weak.get(); c && hide)
                c->setActive(false);
        });
    }
}

void XiToPokerController::clearSeatCards(int seat)
{
    if (seat < 0 || seat >= m_facts.seats)
        return;
    SeatCards& held = m_seatCards[std::size_t(seat)];
    for (const engine::Weak<engine::Node>& view : held.views)
        if (engine::Node* card = view.get())
            m_cards.destroy(card);
    // Also resets the folded count, so the seat starts the next deal from nothing.
    held = {};
}

// Replaces the seat's cards with the given ones, face up. With `tint`, cards outside `best` turn
// grey, so an empty `best` greys them all. The seat must be in range, as the row is looked up by
// it directly.
void XiToPokerController::showSeat(int seat, const std::vector<int>& ids, const std::vector<int>& best, bool tint)
{
    // Only this seat's cards are laid anew; every other seat keeps what it shows.
    clearSeatCards(seat);
    engine::Node* row = m_w.extras[std::size_t(seat)].cards;
    if (!row)
        return;
    SeatCards& held = m_seatCards[std::size_t(seat)];
    const PokerSeat& extra = m_w.extras[std::size_t(seat)];
    const double scale = seat == 0 ? kOwnScale : kSeatScale;
    const double step = extra.cardStep;
    const int count = std::min(int(ids.size()), kMostSeatCards);
    for (int i = 0; i < count; ++i) {
        const int id = ids[std::size_t(i)];
        engine::Node* card = m_cards.make(row, id, CardSide::Face);
        card->setScale(scale);
        if (extra.cardsGrowUnder)
            card->setAsFirstSibling();
        motion::slideTo(card, QPointF(step * i, 0), kShowSeconds + 0.05 * i);
        if (tint) {
            const bool inBest = std::find(best.begin(), best.end(), id) != best.end();
            card->setColor(inBest ? QColor(Qt::white) : kShownGrey);
        }
        held.views.emplace_back(card);
        held.ids.push_back(isCardId(id) ? id : -1);
    }
}

// Without `show` the text and look are still written but the label is not switched on: a hidden
// label stays hidden, while a visible one changes its words.
void XiToPokerController::showLabel(int seat, const QString& text, const table::TextLook& look, bool show)
{
    const table::SeatView* view = board().view(seat);
    engine::Text* label = view ? view->grade.get() : nullptr;
    if (!label)
        return;
    look.applyTo(label);
    label->setText(text);
    if (show)
        label->node()->setActive(true);
}

void XiToPokerController::onStartMatch(protocol::InPacket& frame)
{
    const Twin twin = m_facts.twin;
    const auto block = readWhole("START_MATCH", frame, [twin](protocol::InPacket& p) {
        // The values per slot at the head of the frame are not used here, but must be read past to
        // reach the board.
        table::skipSlotValues(p);
        return BoardBlock::read(p, twin, true);
    });
    if (!block)
        return;
    table::playUiSound("card_start");
    // Only this table's own animations stop; the shell's panels keep theirs.
    stopTableTweens();
    // loadBoard() returns at once unless isPlaying(), and it adds to what lies on the table, so it
    // comes after both beginMatch() and clearTable().
    beginMatch();
    clearTable();
    m_matchEnded = false;
    loadBoard(*block, true);
}

void XiToPokerController::onRaise(protocol::InPacket& frame)
{
    const auto news = readWhole("RAISE", frame, &RaiseNews::read);
    if (!news)
        return;
    // The panel closes even when the slot has no seat, since its limits were worked out from the
    // highest bet before this raise.
    showToPanel(false);
    const auto seat = board().seatOfPlayer(news->slotId);
    if (!seat) {
        qCWarning(games::lcGames) << "poker table: raise of slot" << news->slotId << "skipped";
        return;
    }
    // The frame serves raises and calls alike, and the stake tells them apart. With the highest
    // bet at 200, a stake of 400 is a raise and makes it 400; the next stake of 400 is a call.
    const bool above = news->stake > m_maxBet;
    if (above)
        m_maxBet = news->stake;
    const QString& text = above ? kRaiseLabel : kCallLabel;
    const table::TextLook& look = m_w.actionLooks[above ? kRaiseLook : kCallLook];
    if (m_facts.twin == Twin::XiTo) {
        // The ante alone names nothing.
        if (news->stake > m_boardFirst)
            showLabel(*seat, text, look);
    } else {
        // Other types only prepare the label's text without switching it on.
        showLabel(*seat, text, look, news->type == u"call" || news->type == u"raise");
    }
    table::playUiSound("raise");
    m_stakes[std::size_t(*seat)] = news->stake;
    // Stakes count the whole match, so the part already in the pot is taken off: a stake of 400
    // with 100 gathered shows 300 in front of the seat. When nothing is left, the seat's stack is
    // set to 0 without a flight.
    const std::int64_t roundBet = news->stake - news->gathered;
    if (roundBet >= 1)
        m_chips->showBet(*seat, roundBet, seatWorldPoint(*seat));
    else
        m_chips->setAmount(*seat, 0);
}

void XiToPokerController::onCheck(protocol::InPacket& frame)
{
    const auto news = readWhole("CHECK", frame, &SlotNews::read);
    if (!news)
        return;
    showToPanel(false);
    if (const auto seat = board().seatOfPlayer(news->slotId))
        showLabel(*seat, kCheckLabel, m_w.actionLooks[kCheckLook]);
}

void XiToPokerController::onFold(protocol::InPacket& frame)
{
    const auto news = readWhole("FOLD", frame, &SlotNews::read);
    if (!news)
        return;
    showToPanel(false);
    const auto seat = board().seatOfPlayer(news->slotId);
    if (!seat) {
        qCWarning(games::lcGames) << "poker table: fold of slot" << news->slotId << "skipped";
        return;
    }
    // The name panel belongs to the player's own hand, so it goes only when the own seat folds.
    if (board().map().isOwnSeat(*seat) && m_facts.ownHandNamedHere && m_w.ownHandPanel)
        m_w.ownHandPanel->setActive(false);
    foldSeat(*seat);
    showLabel(*seat, kFoldLabel, m_w.actionLooks[kFoldLook]);
}

void XiToPokerController::onDeal(protocol::InPacket& frame)
{
    const auto deal = readWhole("DEAL", frame, &Deal::read);
    if (!deal)
        return;
    // New board cards close a betting round, so the bets in front of the seats go to the pot
    // before the cards come.
    gatherBets();
    dealCommunity(deal->cards, true);
}

void XiToPokerController::onMove(protocol::InPacket& frame)
{
    const auto move = readWhole("MOVE", frame, &Move::read);
    if (!move)
        return;
    table::playUiSound("card_drop");
    const auto seat = board().seatOfPlayer(move->slotId);
    if (!seat) {
        qCWarning(games::lcGames) << "poker table: cards for slot" << move->slotId << "skipped";
        return;
    }
    // Fold labels stay, since a folded seat is still out in the next round; the other labels told
    // of the round now ending.
    if (m_facts.gatherClearsLabels)
        hideSeatLabels(true);
    gatherBets();
    dealTo(*seat, move->cards, true);
}

// Lays open the hands the server lists. With community cards, one best hand is picked out: its
// name, its own cards untinted and its board cards marked. Without them, each listed seat gets the
// name of its hand in its own panel.
void XiToPokerController::onShowPlayerCard(protocol::InPacket& frame)
{
    const Twin twin = m_facts.twin;
    const auto shown = readWhole("SHOW_PLAYER_CARD", frame, [twin](protocol::InPacket& p) { return Showdown::read(p, twin); });
    if (!shown)
        return;
    const auto bestSeat = board().seatOfPlayer(shown->bestSlot);
    if (m_facts.communityCards && bestSeat && !shown->bestName.isEmpty() && m_w.bestText && m_w.bestPanel) {
        m_w.bestText->setText(shown->bestName);
        m_w.bestPanel->setActive(true);
    }
    for (const ShownSeat& entry : shown->seats) {
        const auto seat = board().seatOfPlayer(entry.slotId);
        if (!seat) {
            qCWarning(games::lcGames) << "poker table: shown cards of slot" << entry.slotId << "skipped";
            continue;
        }
        const bool best = bestSeat && *seat == *bestSeat;
        // Only the best seat passes its winning cards on. At a table that tints, every other
        // seat's hand therefore turns grey.
        showSeat(*seat, entry.cards, best ? entry.best : std::vector<int>{}, m_facts.communityCards);
        if (m_facts.communityCards) {
            if (best)
                for (std::size_t k = 0; k < m_community.views.size(); ++k)
                    if (engine::Node* card = m_community.views[k].get())
                        if (engine::Node* mark = cardBorder(card))
                            mark->setActive(std::find(entry.best.begin(), entry.best.end(), m_community.ids[k])
                                            != entry.best.end());
            if (board().map().isOwnSeat(*seat) && !entry.handName.isEmpty() && m_w.ownHandText && m_w.ownHandPanel) {
                m_w.ownHandText->setText(entry.handName);
                m_w.ownHandPanel->setActive(true);
            }
        } else if (!entry.handName.isEmpty()) {
            const PokerSeat& extra = m_w.extras[std::size_t(*seat)];
            if (extra.handText && extra.handPanel) {
                extra.handText->setText(entry.handName);
                extra.handPanel->setActive(true);
            }
        }
    }
}

void XiToPokerController::onDivideChip(protocol::InPacket& frame)
{
    const auto divide = readWhole("DIVIDE_CHIP", frame, &Divide::read);
    if (!divide)
        return;
    // The pot goes to the last winner listed; without one it stays where it is.
    std::optional<int> winner;
    bool loserListed = false;
    for (const Divide::Share& share : divide->shares) {
        // Someone who earned nothing or less is a loser. Shares of 900 and -300 give one winner
        // and set loserListed, which lets the fold labels go too.
        if (share.earned <= 0) {
            loserListed = true;
            continue;
        }
        if (const auto seat = board().seatOfPlayer(share.slotId))
            winner = *seat;
    }
    // Xì tố's gathering clears the labels, a fold's too once any loser's stake is gathered.
    if (m_facts.gatherClearsLabels && !divide->shares.empty())
        hideSeatLabels(!loserListed);
    // The bets set off for the pot first, and the payout follows after kPayOutDelay. It moves the
    // frame's pot amount, not the winner's share.
    gatherBets();
    if (winner && divide->pot > 0)
        m_chips->move(potStack(), *winner, divide->pot, kPayOutDelay);
}

void XiToPokerController::hideSeatLabels(bool keepFolds)
{
    // A fold is recognised by the label's text, so whatever writes a fold label has to use
    // kFoldLabel.
    for (int s = 0; s < m_facts.seats; ++s)
        if (const table::SeatView* view = board().view(s))
            if (engine::Text* label = view->grade.get(); label && !(keepFolds && label->text() == kFoldLabel))
                label->node()->setActive(false);
}

void XiToPokerController::playResultSound(bool win)
{
    const QString name = win ? QStringLiteral("phom_win") : QStringLiteral("lost");
    if (m_facts.effectSoundForResult)
        services::SoundManager::instance().PlayEffectSound(name);
    else
        services::SoundManager::instance().PlayUISound(name);
}

// Shows each listed seat's result and money, then leaves the table standing for a while. The match
// flags and the cards are reset by two delayed steps, so players can still see the final hands.
void XiToPokerController::onGameOver(protocol::InPacket& frame)
{
    const auto over = readWhole("GAMEOVER", frame, &table::GameOver::read);
    if (!over)
        return;
    clock().stop();
    hideButtons();
    for (const table::GameOverEntry& entry : over->entries) {
        const auto seat = board().seatOfPlayer(entry.slotId);
        const table::SeatView* view = seat ? board().view(*seat) : nullptr;
        if (!view) {
            qCWarning(games::lcGames) << "poker table: result of slot" << entry.slotId << "skipped";
            continue;
        }
        const bool win = entry.grade == kWinGrade;
        const bool draw = m_facts.drawGrade && entry.grade == kDrawGrade;
        // One sound, from the player's own entry.
        if (board().map().isOwnSeat(*seat))
            playResultSound(win);
        const int look = win ? kWinLook : draw ? kDrawLook : kLossLook;
        showLabel(*seat, win ? QStringLiteral("Thắng") : draw ? QStringLiteral("Hòa") : QStringLiteral("Thua"),
                  m_w.resultLooks[std::size_t(look)]);
        // The label pulses five times, then rests at its own size.
        if (engine::Text* label = view->grade.get()) {
            engine::Weak<engine::Node> weak(label->node());
            // A result pulse may outlive its label, so the end callback holds the node weakly.
            engine::tween::scale(label->node(), 1.2, 1.0).loops(5).onComplete([weak] {
                if (engine::Node* n = weak.get())
                    n->setScale(1.0);
            });
        }
        if (engine::Text* money = view->money.get()) {
            // Money of exactly 0 takes the draw look where the game knows draws, otherwise the
            // winner's look.
            const int moneyLook = entry.money < 0 ? kLossLook : entry.money > 0 ? kWinLook : (m_facts.drawGrade ? kDrawLook : kWinLook);
            m_w.moneyLooks[std::size_t(moneyLook)].applyTo(money);
            money->setText(table::MatchResult::moneyText(entry.money));
            engine::Node* node = money->node();
            // The resting place must be read before the text is shifted, because the tween brings
            // it back to exactly that point.
            const QPointF at = node->position();
            node->setPosition(at - QPointF(0, kMoneyRise));
            node->setActive(true);
            engine::tween::moveLocal(node, at, 1.0);
        }
    }
    // Coins from every loser to every winner (none without a winner, money of 1 or more), and
    // their sound, only at a table the player came to from the table list and not on the way out.
    if (!leave().registered() && table::MatchResult::openedFromTableList()) {
        table::playUiSound("bet");
        std::vector<QPointF> points;
        for (const PokerSeat& extra : m_w.extras)
            points.push_back(extra.point);
        table::MatchResult::of(*over).flyCoins(board(), points, nullptr);
    }
    // Until this step runs, playerInMatch() can still hold for a player who was dealt in. A full
    // table state arriving earlier cancels both delayed steps.
    match().after(kFlagsDelay, [this] {
        m_matchEnded = true;
        m_myCardsDealt = false;
        m_myCardIds.clear();
        setPlaying(false);
    });
    match().after(kClearSeconds, [this] { clearTable(); });
    endMatch();
}

// Brings the table back to its empty look: cards, chips, stakes, labels, markers and panels. It
// leaves m_myCardsDealt and m_matchEnded alone, which the match handlers set themselves.
void XiToPokerController::clearTable()
{
    m_cards.clear();
    for (SeatCards& held : m_seatCards)
        held = {};
    m_community = {};
    m_chips->clear();
    std::fill(m_stakes.begin(), m_stakes.end(), 0);
    // Without community cards the highest bet is left as it is, as loadBoard() sets it from the
    // next board.
    if (m_facts.communityCards)
        m_maxBet = 0;
    m_myCardIds.clear();
    for (int seat = 0; seat < m_facts.seats; ++seat) {
        if (const table::SeatView* view = board().view(seat)) {
            // The scale is reset as well, since a clear can fall in the middle of the result pulse
            // and leave the label enlarged.
            view->clearResult();
            if (engine::Text* label = view->grade.get())
                label->node()->setScale(1.0);
        }
        const PokerSeat& extra = m_w.extras[std::size_t(seat)];
        if (extra.handPanel)
            extra.handPanel->setActive(false);
        if (extra.marker)
            extra.marker->node()->setActive(false);
    }
    for (engine::Node* panel : {m_w.bestPanel, m_w.ownHandPanel})
        if (panel)
            panel->setActive(false);
    showToPanel(false);
}

std::vector<engine::Node*> XiToPokerController::actionButtons() const
{
    return {m_w.buttons.begin(), m_w.buttons.end()};
}

// Sends every bet lying in front of a seat to the pot. m_stakes stays as it is, because stakes
// count for the whole match and not for one round.
void XiToPokerController::gatherBets()
{
    // The pot grows by what lands, in 64 bits.
    for (int seat = 0; seat < m_facts.seats; ++seat)
        if (const std::int64_t bet = m_chips->amountAt(seat); bet > 0)
            m_chips->move(seat, potStack(), bet, 0);
}

void XiToPokerController::hideButtons()
{
    for (engine::Node* button : m_w.buttons)
        if (button)
            button->setActive(false);
    showToPanel(false);
}

void XiToPokerController::showTurnButtons(const QString& stateName)
{
    // The last state's buttons go first, so only those of the new state show. A spectator gets
    // none.
    hideButtons();
    if (!board().map().seated())
        return;
    for (int place : buttonsFor(m_facts, stateName))
        if (place >= 0 && place < kButtons && m_w.buttons[std::size_t(place)])
            m_w.buttons[std::size_t(place)]->setActive(true);
}

void XiToPokerController::stateEntered(const table::TableState& state)
{
    showTurnButtons(state.name);
}

void XiToPokerController::stateUnknown(int)
{
    hideButtons();
}

// True while any betting command still waits for its answer; stateBtnAct() then sends nothing, so
// a double click makes one action.
bool XiToPokerController::actionWaiting()
{
    for (const char* command : {"FOLD", "CALL", "CHECK", "RAISE", "OPEN"})
        if (actions().waiting(QString::fromLatin1(command)))
            return true;
    return false;
}

// Turns a button's action into its command; an unknown action is ignored. Only a raise carries an
// amount, while the other commands are sent without a payload.
void XiToPokerController::stateBtnAct(const QString& action)
{
    static const std::pair<const char*, const char*> kCommands[] = {
        {"fold", "FOLD"}, {"call", "CALL"}, {"check", "CHECK"}, {"raise", "RAISE"}, {"open", "OPEN"}};
    const char* command = nullptr;
    for (const auto& [name, cmd] : kCommands)
        if (action == QLatin1String(name))
            command = cmd;
    if (!command || actionWaiting())
        return;
    table::ActionSender::Write write;
    if (action == u"raise") {
        if (!m_raise.isOpen())
            return;
        // The amount is read before showToPanel(false) closes the panel, and the writer captures
        // the number itself, so it does not depend on the panel later. An amount below 1 on the
        // wire is not sent.
        const std::int64_t chips = m_raise.amount();
        const std::int32_t amount = wireAmount(chips);
        if (amount < 1)
            return;
        if (m_facts.twin == Twin::Poker)
            m_lastRaise = chips;
        showToPanel(false);
        write = [amount](protocol::OutPacket& request) { request.WriteInt(amount); };
    }
    std::vector<engine::Node*> hide = actionButtons();
    actions().send(QString::fromLatin1(command), table::ActionSender::Untracked, write, hide);
}

// Opening needs the table's bet, which is the size of one slider step. Without a readable bet, or
// when the panel reports no step to raise by, it stays closed.
void XiToPokerController::showToPanel(bool show)
{
    if (!show) {
        m_raise.close();
        return;
    }
    const services::AppState& state = services::AppState::instance();
    const std::optional<std::int64_t> rate = table::BetSteps::amountOf(state.currentTableBet);
    if (!rate) {
        qCWarning(games::lcGames) << "poker table: no bet to raise by yet";
        return;
    }
    // One twin limits a raise by the player's whole balance, the other by the stack last given in
    // a board.
    const std::int64_t stack = m_facts.raiseWithinBalance ? state.chipBalance : m_available;
    const RaiseLimits limits = raiseLimits(m_facts, *rate, stack, m_maxBet, state.tableMaxBet, m_lastRaise);
    // The slider counts whole steps; so many never fit a raise's 32-bit field anyway.
    const int most = int(std::min<std::int64_t>(limits.maxSteps, std::numeric_limits<std::int32_t>::max()));
    if (!m_raise.open(*rate, most, int(std::min<std::int64_t>(limits.startSteps, most)))) {
        qCInfo(games::lcGames) << "poker table: no raise left";
        return;
    }
    if (m_w.raisePanel)
        m_w.raisePanel->setAsLastSibling();
}

void XiToPokerController::sliderChanged()
{
    m_raise.refresh();
}

void XiToPokerController::sliderChaned2(const QString& direction)
{
    // The text \"cong\" steps one way and any other text the other way.
    m_raise.step(direction == u"cong");
}

void XiToPokerController::test(int seat)
{
    // Poker lays the cards 12 and 24 open at the seat; Xì tố does nothing.
    if (m_facts.communityCards && seat >= 0 && seat < m_facts.seats)
        showSeat(seat, {12, 24}, {}, true);
}

void XiToPokerController::showHelpPanel(bool show)
{
    table::showHelpPanel(m_w.help, show);
}

void XiToPokerController::openSetting()
{
    table::openSettings();
}

void XiToPokerController::seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what)
{
    // The slot is recorded on every change, even those that return just below. The value from
    // before is needed because the board may no longer list the own slot once that seat is freed.
    const int mySlotBefore = std::exchange(m_mySlotSeen, board().mySlot());
    if (what != table::SeatBoard::Change::Left)
        return;
    if (m_facts.freedOwnSeatLeaves && mySlotBefore >= 0 && change.slotId == mySlotBefore)
        leave().setRegistered(true);
    // A player who left takes their cards, result and marker along; other seats keep theirs.
    if (const auto seat = board().seatOf(change.slotId)) {
        clearSeatCards(*seat);
        if (const table::SeatView* view = board().view(*seat))
            view->clearResult();
        if (engine::Image* marker = m_w.extras[std::size_t(*seat)].marker)
            marker->node()->setActive(false);
    }
}

void XiToPokerController::seatsRotated()
{
    // The cards were laid for the old seats; the next deal lays them again.
    for (int seat = 0; seat < m_facts.seats; ++seat)
        clearSeatCards(seat);
}

void XiToPokerController::leaveRegistered(bool on)
{
    m_leaveNotice.show({.notice = m_w.leaveNotice, .text = m_w.leaveNoticeText, .icon = m_w.leaveIcon}, on);
}

void XiToPokerController::leaving()
{
    // This closes the raise panel too, so no raise stays open while the table is being left.
    hideButtons();
}

} // namespace games::cards::xito_poker
