/*
 * Runs the Tiến lên table on screen: server commands are parsed, then change the own hand, the
 * middle, the face-down hands and the results. The own hand is three lists sharing one index, the
 * place in the row: m_ids, m_objects and m_played, which have to be reordered together. Requests
 * such as FireCard leave the hand alone; its cards go when the server's MOVE arrives. Delayed
 * steps that touch a reused node remember a counter, m_handLook or the seat's m_backDeals, and do
 * nothing once a redraw has raised it. A full state or a new match clears the table before
 * drawing.
 */
#include "games/cards/tlmn/board_manager.h"

#include "core/net/log_hook.h"
#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/sound_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/chat/zone_players.h"
#include "entry/effects/coin_effects.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_motion.h"
#include "games/cards/tlmn/board_frames.h"
#include "games/cards/tlmn/card_control.h"
#include "games/table/frame_widgets.h"
#include "games/table/full_state.h"
#include "games/table/games_log.h"
#include "games/table/match_result.h"
#include "games/table/processing_request.h"
#include "games/table/table_frames.h"
#include "games/table/table_panels.h"

#include <algorithm>
#include <optional>

namespace games::cards::tlmn {

using table::readWhole;

namespace {
table::TableController::Setup boardSetup()
{
    table::TableController::Setup setup{QStringLiteral("1"), QString::fromLatin1(BoardManager::kName),
                                        QStringLiteral("TLMN"), QStringLiteral("TLMN"), TlmnWidgets::kSeats};
    setup.shortCountdownTurn = true;
    setup.kickMessageOnTableList = true;
    // The owner may put a player out from the seat's profile.
    setup.kickFromProfile = true;
    return setup;
}

void log(const QString& text)
{
    if (Utils::LogOn())
        Utils::Log(text, QStringLiteral("white"));
}

// At most the 13 objects of the hand, and only real cards: no object shows anything else.
std::vector<int> handIds(const std::vector<int>& ids)
{
    // Ids that are no card go first, so they take no place from real ones: 14 ids with one bad
    // among them leave 13 cards and need no cut.
    std::vector<int> kept = cardIdsOnly(ids);
    if (kept.size() != ids.size())
        qCWarning(games::lcGames) << "board: ids that are no card left out of the hand";
    if (kept.size() > std::size_t(BoardManager::kHandObjects)) {
        qCWarning(games::lcGames) << "board: a hand of" << kept.size() << "cards cut to 13";
        kept.resize(std::size_t(BoardManager::kHandObjects));
    }
    return kept;
}
} // namespace

// m_objects starts in the widgets' order, but changeSelectedCard permutes it as cards are dragged.
// From then on a node's place has to come from placeOf, not from the widgets.
BoardManager::BoardManager(const BoardWidgets& widgets)
    : TableController(boardSetup(), table::frameWidgets(widgets.table.seats, widgets.table.addPlayerIcon,
                                                        widgets.table.title, widgets.table.countdown)),
      m_w(widgets),
      m_middle(widgets.table.lastPlay, widgets.table.olderPlays, widgets.table.flash, m_cards),
      m_objects(widgets.myCards)
{
}

BoardManager::~BoardManager() = default;

BoardManager* BoardManager::instance()
{
    // Null when the live table controller is of another kind, so callers have to check.
    return dynamic_cast<BoardManager*>(TableController::live());
}

void BoardManager::start()
{
    TableController::start();
    hideHand();
}

// The handlers hold a bare this, so the scope must not outlive the controller. SELECT_CARDS is
// logged and changes nothing.
void BoardManager::registerGameHandlers(table::HandlerScope& scope)
{
    scope.add(QStringLiteral("START_MATCH"), [this](protocol::InPacket& p) { onStartMatch(p); });
    scope.add(QStringLiteral("GAMEOVER"), [this](protocol::InPacket& p) { onGameOver(p); });
    scope.add(QStringLiteral("SET_PLAYER_ATTR"), [this](protocol::InPacket& p) { onSetPlayerAttr(p); });
    scope.add(QStringLiteral("SHOW_PLAYER_CARD"), [this](protocol::InPacket& p) { onShowPlayerCard(p); });
    scope.add(QStringLiteral("CLEAR_CARDS"), [this](protocol::InPacket& p) { onClearCards(p); });
    scope.add(QStringLiteral("SET_CARDS"), [this](protocol::InPacket& p) { onSetCards(p); });
    scope.add(QStringLiteral("SELECT_CARDS"), [](protocol::InPacket&) { log(QStringLiteral("SELECT_CARDS")); });
    scope.add(QStringLiteral("MOVE"), [this](protocol::InPacket& p) { onMove(p); });
}

// --- full state and client mode ---

void BoardManager::requestTableData()
{
    // With a differing mode the full state is asked for twice: at once below, and again from the
    // reply in changeClientMode, when the new mode holds. onTableData clears the table before it
    // draws, so the later reply takes the place of the earlier one.
    const services::AppState& state = services::AppState::instance();
    if (state.requestedClientMode != state.clientMode)
        changeClientMode(state.requestedClientMode);
    sendTableDataRequest();
}

void BoardManager::sendTableDataRequest()
{
    table::requestFullState(this, [this](protocol::InPacket& reply) { onTableData(reply); });
}

void BoardManager::changeClientMode(int mode)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return;
    protocol::OutPacket request(QStringLiteral("SET_CLIENT_MODE"));
    request.WriteHeader();
    request.WriteByte(mode);
    // The mode counts as current once the reply is in. Until then clientMode and
    // requestedClientMode differ, and another requestTableData asks for the change again.
    table::requestWithProcessing(*connection, request.ToBytes(), [this, mode](protocol::InPacket&) {
        services::AppState::instance().clientMode = mode;
        sendTableDataRequest();
    }, {.owner = this});
}

void BoardManager::requestEnterPlace(const QString& placePath)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return;
    constexpr int kEnterClientMode = 1;
    // Set before the request goes out, because the reply runs requestTableData, which compares it
    // with clientMode. clientMode itself is not touched here, so entering from another mode is
    // followed by a SET_CLIENT_MODE request.
    services::AppState::instance().requestedClientMode = kEnterClientMode;
    protocol::OutPacket request(QStringLiteral("ENTER_PLACE"));
    request.WriteHeader();
    request.WriteAsciiString(placePath);
    request.WriteString(QString());
    request.WriteByte(kEnterClientMode);
    // The handlers stay as they are: adding them again would only replace them.
    table::requestWithProcessing(*connection, request.ToBytes(), [this](protocol::InPacket&) { requestTableData(); },
                                 {.owner = this});
}

void BoardManager::onTableData(protocol::InPacket& reply)
{
    const auto state = table::readFullState(reply, [](protocol::InPacket& p, const table::TableBlock& block) {
        return BoardLayout::read(p, block.playing);
    });
    if (!state)
        return;
    log(QStringLiteral("MY SLOT ID = %1").arg(state->block.mySlot));
    // The backs flying in dealToSeat are started by delayed steps that check no counter, so
    // cancelling is what keeps an old deal from throwing cards onto the new board. The received
    // state then goes in before loadBoard, which asks isPlaying and the seat map.
    match().cancelAll();
    clearTable();
    // The frame knows the states, so entering one is no unknown id; nothing here acts on them.
    applyTableState(state->states, state->block);
    const int turn = state->block.turn.slotId;
    // A watcher gets no buttons, even when the turn's slot equals mySlot; hence the test for being
    // seated.
    showPlayButtons(board().map().seated() && turn == board().mySlot());
    loadBoard(state->board, false);
}

bool BoardManager::playerInMatch() const
{
    // Played cards stay in m_ids and are marked in m_played, so a player who has laid the whole
    // hand still counts as in the match until onGameOver empties the list.
    return isPlaying() && (m_dealing || !m_ids.empty());
}

// --- the board ---

void BoardManager::loadBoard(const BoardLayout& layout, bool deal)
{
    // With no match running the layout is dropped whole, so onStartMatch calls beginMatch before
    // it comes here.
    if (!isPlaying())
        return;
    const BoardDraw draw = BoardDraw::of(layout, board().map(), "board");
    for (const std::vector<int>& play : draw.middle)
        m_middle.lay(play);
    // Both ways of showing a line replace the hand as a whole, so if several lines are listed the
    // last one stands.
    for (const BoardDraw::Listed& line : draw.own) {
        QStringList names;
        for (int id : line.cards)
            names << cardLogName(id);
        log(names.join(QLatin1Char(' ')));
        if (deal)
            flipCards(line.cards);
        else
            setMyCard(line.cards);
    }
    if (!deal) {
        // A seat without a count stays as clearTable left it: hidden, with its count unknown.
        for (int seat = 0; seat < int(draw.backs.size()); ++seat)
            if (draw.backs[std::size_t(seat)])
                showSeatBack(seat, *draw.backs[std::size_t(seat)]);
        return;
    }
    // Every other taken seat is dealt a hand: as many as its line says, 13 without one. (Seat 0
    // is the own hand, or a watcher's view of slot 0, shown at once.)
    for (int seat = 1; seat < TlmnWidgets::kSeats && seat < int(draw.backs.size()); ++seat)
        if (board().playerAtSeat(seat))
            dealToSeat(seat, draw.backs[std::size_t(seat)].value_or(kHandObjects));
}

void BoardManager::hideHand()
{
    // Raising the counter disowns the steps still waiting for the old hand: the end of the deal,
    // the second half of a sort and the hiding of a played card. The nodes are reused for the next
    // hand, so without it a late step would act on a card of the new one. m_ids and m_played are
    // left for the caller to set.
    ++m_handLook;
    for (engine::Node* card : m_objects)
        if (card) {
            if (CardControl* control = card->getComponent<CardControl>())
                control->stopMoves();
            engine::tween::kill(card);
            card->setActive(false);
        }
}

void BoardManager::setMyCard(const std::vector<int>& ids)
{
    hideHand();
    m_ids = handIds(ids);
    m_played.fill(false);
    for (int i = 0; i < kHandObjects; ++i) {
        engine::Node* card = m_objects[std::size_t(i)];
        if (!card || i >= int(m_ids.size()))
            continue;
        // The node may have been squeezed to zero width by a play in onMove, so its scale is put
        // back before it shows a new card. Places past the end of the hand stay hidden from
        // hideHand.
        card->setScale(1);
        card->setRotation(0);
        card->setPosition(restPlace(i));
        showFace(card, m_ids[std::size_t(i)]);
        card->setActive(true);
    }
}

void BoardManager::flipCards(const std::vector<int>& ids)
{
    // The cards start face down on the deck and leave it one kDealGap apart, card i after i gaps.
    // m_ids is filled at once, so a MOVE that comes during the deal finds its cards.
    hideHand();
    m_dealing = true;
    m_ids = handIds(ids);
    m_played.fill(false);
    const QPointF deck = m_w.table.deckInHand;
    const int n = int(m_ids.size());
    for (int i = 0; i < n; ++i) {
        engine::Node* card = m_objects[std::size_t(i)];
        if (!card)
            continue;
        card->setScale(1);
        card->setRotation(0);
        card->setPosition(deck);
        showBack(card);
        card->setActive(true);
        motion::deal(card, restPlace(i), m_ids[std::size_t(i)], kDealGap * i, i);
    }
    const int look = m_handLook;
    // The wait covers the n gaps and the settling time. The check keeps the timer of an earlier
    // deal from ending m_dealing for a later one, which may still be running.
    match().after(kDealGap * n + kDealSettle, [this, look] {
        if (look == m_handLook)
            m_dealing = false;
    });
    // An empty hand has nothing to wait for, so the deal is over at once.
    if (n == 0)
        m_dealing = false;
}

// Shows the count at once, lets a full set of backs fly from the deck and uncovers the seat's hand
// at the end. The number of backs in flight does not follow the count: a seat with 5 cards gets as
// many as one with 13. With a count of 0, or without a deck or a back node, the count is set and
// nothing flies.
void BoardManager::dealToSeat(int seat, int count)
{
    hideSeatBack(seat);
    const int shown = std::clamp(count, 0, kHandObjects);
    engine::Node* deck = m_w.table.deck;
    engine::Node* back = m_w.table.backs[std::size_t(seat)];
    // The count holds from the start, so that a play during the deal counts off the hand.
    m_counts[std::size_t(seat)] = shown;
    if (engine::Text* text = m_w.table.counts[std::size_t(seat)])
        text->setText(QString::number(shown));
    if (shown == 0 || !deck || !deck->parent() || !back)
        return;
    for (int i = 0; i < kHandObjects; ++i)
        match().after(kSeatDealGap * i, [this, seat] {
            engine::Node* d = m_w.table.deck;
            engine::Node* b = m_w.table.backs[std::size_t(seat)];
            if (!d || !b)
                return;
            engine::Node* card = m_cards.make(d->parent(), -1, CardSide::Back);
            // Cards are made at kCardSize, so the scale fits them to the deck: a deck half as wide
            // as a card gives 0.5.
            card->setScale(d->size().width() / kCardSize.width());
            card->setPosition(d->position());
            engine::Weak<engine::Node> weak(card);
            // The flight can end after clearTable has removed the card or after the controller
            // itself is gone. Both are checked before m_cards, a member, is touched.
            engine::tween::moveWorld(card, b->worldPosition(), kSeatDealFly).onComplete([this, weak, alive = aliveToken()] {
                if (engine::Node* c = weak.get(); c && !alive.expired())
                    m_cards.destroy(c);
            });
        });
    // The face-down hand shows once the backs have landed, with what is left of it by then.
    const int look = m_backDeals[std::size_t(seat)];
    // Set after hideSeatBack, which clears the flag and raises the counter; the number in look
    // therefore belongs to this deal. Any later showSeatBack or hideSeatBack for the seat makes
    // the final step do nothing.
    m_backsLanding[std::size_t(seat)] = true;
    match().after(kSeatDealGap * kHandObjects, [this, seat, look] {
        if (look == m_backDeals[std::size_t(seat)])
            showSeatBack(seat, m_counts[std::size_t(seat)]);
    });
}

// Takes played cards off a seat's count. A negative count means that no hand is known, and nothing
// is taken off. While the backs are still landing just the number changes, since showSeatBack
// would uncover the hand early and call off the deal's last step: 13 dealt and 2 played meanwhile
// leaves 11, and 11 is what the deal then shows.
void BoardManager::countOff(int seat, int played)
{
    const int count = m_counts[std::size_t(seat)];
    if (count < 0)
        return;
    if (!m_backsLanding[std::size_t(seat)]) {
        showSeatBack(seat, count - played);
        return;
    }
    m_counts[std::size_t(seat)] = std::max(0, count - played);
    if (engine::Text* text = m_w.table.counts[std::size_t(seat)])
        text->setText(QString::number(m_counts[std::size_t(seat)]));
}

// Sets the count and ends any deal to the seat that is still under way. A count of 0 hides the
// back but remains a known count, unlike the -1 that hideSeatBack leaves.
void BoardManager::showSeatBack(int seat, int count)
{
    if (seat < 0 || seat >= TlmnWidgets::kSeats)
        return;
    ++m_backDeals[std::size_t(seat)];
    m_backsLanding[std::size_t(seat)] = false;
    const int shown = std::clamp(count, 0, kHandObjects);
    m_counts[std::size_t(seat)] = shown;
    if (engine::Text* text = m_w.table.counts[std::size_t(seat)])
        text->setText(QString::number(shown));
    if (engine::Node* back = m_w.table.backs[std::size_t(seat)])
        back->setActive(shown > 0);
}

void BoardManager::hideSeatBack(int seat)
{
    if (seat < 0 || seat >= TlmnWidgets::kSeats)
        return;
    ++m_backDeals[std::size_t(seat)];
    m_backsLanding[std::size_t(seat)] = false;
    // -1 stands for no known hand, so a later countOff leaves the seat hidden. The number's text
    // is not changed here.
    m_counts[std::size_t(seat)] = -1;
    if (engine::Node* back = m_w.table.backs[std::size_t(seat)])
        back->setActive(false);
}

int BoardManager::seatCount(int seat) const
{
    // -1 covers both a seat out of range and a seat without a known hand; 0 is a hand played out.
    return seat >= 0 && seat < TlmnWidgets::kSeats ? m_counts[std::size_t(seat)] : -1;
}

QString BoardManager::specialText(int seat) const
{
    return seat >= 0 && seat < TlmnWidgets::kSeats ? m_specialTexts[std::size_t(seat)] : QString();
}

std::vector<int> BoardManager::handLeft() const
{
    std::vector<int> out;
    for (int i = 0; i < int(m_ids.size()) && i < kHandObjects; ++i)
        if (!m_played[std::size_t(i)])
            out.push_back(m_ids[std::size_t(i)]);
    return out;
}

// Reads the pictures of the active nodes, not m_ids. A card still shrinking after a play is
// therefore listed here, though handLeft has already dropped it.
std::vector<int> BoardManager::shownCards() const
{
    std::vector<int> out;
    for (int i = 0; i < kHandObjects; ++i) {
        const engine::Node* card = m_objects[std::size_t(i)];
        if (card && card->activeSelf())
            out.push_back(cardOfPicture(cardPicture(card)));
    }
    return out;
}

// The place is the current one and changes as cards are dragged, so it should not be kept across a
// move. A null card gives -1.
int BoardManager::placeOf(const engine::Node* card) const
{
    for (int i = 0; i < kHandObjects; ++i)
        if (card && m_objects[std::size_t(i)] == card)
            return i;
    return -1;
}

engine::Node* BoardManager::cardAt(int place) const
{
    return place >= 0 && place < kHandObjects ? m_objects[std::size_t(place)] : nullptr;
}

CardControl* BoardManager::controlAt(int place) const
{
    engine::Node* card = cardAt(place);
    return card ? card->getComponent<CardControl>() : nullptr;
}

// --- the match ---

void BoardManager::onStartMatch(protocol::InPacket& frame)
{
    // The layout is read before anything is changed, so a frame that yields none leaves the table
    // as it was.
    const auto layout = readWhole("START_MATCH", frame, [](protocol::InPacket& p) {
        table::skipSlotValues(p);
        return BoardLayout::read(p, true);
    });
    if (!layout)
        return;
    log(QStringLiteral("RCV [START_MATCH]"));
    if (entry::CoinEffects* coins = entry::CoinEffects::instance())
        coins->delCoins();
    table::playUiSound("card_start");
    beginMatch();
    clearTable();
    // clearTable hides the nodes but leaves a raised or dragged state from the last match, which
    // would otherwise carry over to the new hand through the reused nodes.
    for (int i = 0; i < kHandObjects; ++i)
        if (CardControl* control = controlAt(i)) {
            control->cancelDrag();
            control->setRealSelected(false);
        }
    // The dealing loop in loadBoard begins at seat 1, so a watcher's seat 0 gets its full
    // face-down hand here. It has to follow clearTable, which hides the backs of the seats.
    if (!board().map().seated())
        showSeatBack(0, kHandObjects);
    loadBoard(*layout, true);
}

// Empties the table without touching the turn clock or the match's delayed steps; onTableData
// cancels those itself before calling.
void BoardManager::clearTable()
{
    hideHand();
    m_ids.clear();
    m_played.fill(false);
    m_dealing = false;
    m_sortPending = false;
    m_middle.clear();
    m_cards.clear();
    for (QString& text : m_specialTexts)
        text.clear();
    for (int seat = 0; seat < TlmnWidgets::kSeats; ++seat) {
        hideSeatBack(seat);
        if (const table::SeatView* view = board().view(seat)) {
            // The pulse that onGameOver starts on a result loops without end, so it is killed
            // before the result is cleared.
            if (engine::Text* money = view->money.get())
                engine::tween::kill(money->node());
            view->clearResult();
        }
    }
}

void BoardManager::turnSet(const table::SetTurn& turn)
{
    // Every turn hides the ring before, whether or not it starts one of its own.
    clock().stop();
    const bool mine = board().map().seated() && turn.slotId == board().mySlot();
    showPlayButtons(mine);
    if (mine)
        table::playUiSound("set_turn");
    // Last, so that a ring started for this turn is not ended by the stop above.
    TableController::turnSet(turn);
}

void BoardManager::countdownSet(int seconds)
{
    // The count-down hides the turn ring like every turn does.
    clock().stop();
    TableController::countdownSet(seconds);
}

// Sends the raised cards in the row's order, from left to right. The reply is just logged: the
// hand changes in onMove, so a play the server turns down leaves the cards where they are.
void BoardManager::FireCard()
{
    std::vector<int> raised;
    for (int i = 0; i < int(m_ids.size()) && i < kHandObjects; ++i) {
        CardControl* control = controlAt(i);
        if (control && control->realSelected() && !m_played[std::size_t(i)])
            raised.push_back(m_ids[std::size_t(i)]);
    }
    actions().send(
        QStringLiteral("FIRE_CARD"), table::ActionSender::Tracked,
        [raised](protocol::OutPacket& request) { request.WriteByteList(QList<int>(raised.begin(), raised.end())); },
        playButtons(), [](protocol::InPacket&) { log(QStringLiteral("CARD FIRED!")); });
}

void BoardManager::PassTurn()
{
    actions().send(QStringLiteral("PASS_TURN"), table::ActionSender::Tracked, {}, playButtons(),
                   [](protocol::InPacket&) { log(QStringLiteral("PASS TURN!")); });
}

// The reply brings no order; it marks that one is expected. The cards are moved by the next
// SET_CARDS after it, and one that comes before the reply is not used.
void BoardManager::sortCard()
{
    actions().send(QStringLiteral("SORT_CARD"), table::ActionSender::Tracked, {}, {}, [this](protocol::InPacket&) {
        log(QStringLiteral("CARD SORTED!"));
        m_sortPending = true;
    });
}

void BoardManager::onSetCards(protocol::InPacket& frame)
{
    const auto order = readWhole("SET_CARDS", frame, &HandOrder::read);
    if (!order)
        return;
    log(QStringLiteral("SET_CARDS"));
    // The mark is taken down whatever follows, so one sort allows one redraw. A SET_CARDS that was
    // not waited for is logged and leaves the row as the player arranged it.
    const bool pending = m_sortPending;
    m_sortPending = false;
    if (pending)
        sortHand(order->cards);
}

void BoardManager::sortHand(const std::vector<int>& ids)
{
    // The whole hand is drawn anew from the server's list: a drag under way ends where it is.
    for (int i = 0; i < kHandObjects; ++i)
        if (CardControl* control = controlAt(i)) {
            control->cancelDrag();
            control->setRealSelected(false);
        }
    hideHand();
    // The list becomes the whole hand, so the marks of played cards start afresh along with it.
    m_ids = handIds(ids);
    m_played.fill(false);
    const int n = int(m_ids.size());
    log(QStringLiteral("IDS COUNT = %1").arg(n));
    const int look = m_handLook;
    for (int i = 0; i < n; ++i) {
        engine::Node* card = m_objects[std::size_t(i)];
        if (!card)
            continue;
        showFace(card, m_ids[std::size_t(i)]);
        card->setScale(1);
        // Keeps the node's x but drops it to the resting height, so that a card that was raised
        // slides in level with the others.
        card->setPosition(card->position().x(), CardControl::kRestY);
        card->setActive(true);
        // Close up at the left, then spread out again from the right, one card at a time.
        engine::Weak<engine::Node> weak(card);
        // The nodes meet at place 0 in one kSortSeconds, then card i waits n - 1 - i further
        // steps. With 13 cards, card 12 leaves at once, card 11 one step later and card 0 after
        // twelve. A redraw in between raises m_handLook, and the second move is not started.
        engine::tween::move(card, restPlace(0), kSortSeconds).onComplete([this, weak, i, n, look] {
            engine::Node* c = weak.get();
            if (!c || look != m_handLook)
                return;
            engine::tween::move(c, restPlace(i), kSortSeconds).delay(kSortSeconds * (n - 1 - i));
        });
    }
}

void BoardManager::layRow(double seconds)
{
    for (int i = 0; i < kHandObjects; ++i) {
        engine::Node* card = m_objects[std::size_t(i)];
        if (!card || !card->activeSelf())
            continue;
        // A card being dragged is passed over, as the drag decides where it is; the others slide
        // along x.
        CardControl* control = card->getComponent<CardControl>();
        if (!control || control->dragging())
            continue;
        control->slideX(restPlace(i).x(), seconds);
    }
}

// Moves an id within the hand. It is taken out first and then put in, so to is its place in the
// finished row: from 0 to 2 turns a b c d into b c a d. A from outside the hand is ignored, while
// to is clamped to the ends.
void BoardManager::changeCardInMyCardList(int from, int to)
{
    const int count = int(m_ids.size());
    if (from < 0 || from >= count)
        return;
    to = std::clamp(to, 0, count - 1);
    const int id = m_ids[std::size_t(from)];
    m_ids.erase(m_ids.begin() + from);
    m_ids.insert(m_ids.begin() + to, id);
    log(QStringLiteral("NEW ID = %1preId = %2").arg(to).arg(from));
    // The nodes and played marks follow through the live controller. m_ids has already moved by
    // then, so leaving this out would pair cards with the wrong nodes.
    if (BoardManager* live = instance())
        live->changeSelectedCard(from, to);
}

// Does to m_objects and m_played what the take-out and put-in did to m_ids, so the three keep one
// index. Places 1 to 3 turn A B C D into A C D B, and 3 to 1 turns it into A D B C. Equal places
// change no list, but the row is still laid again, which brings a card dropped where it started
// back to its place.
void BoardManager::changeSelectedCard(int from, int to)
{
    if (from != to && from >= 0 && from < kHandObjects && to >= 0 && to < kHandObjects) {
        auto rotate = [](auto& list, int a, int b) {
            if (a < b)
                std::rotate(list.begin() + a, list.begin() + a + 1, list.begin() + b + 1);
            else
                std::rotate(list.begin() + b, list.begin() + a, list.begin() + a + 1);
        };
        rotate(m_objects, from, to);
        rotate(m_played, from, to);
    }
    layRow(kSortSeconds);
    for (int i = 0; i < kHandObjects; ++i)
        if (CardControl* control = controlAt(i); control && control->realSelected())
            control->pushCardUp();
}

QPointF BoardManager::seatOrigin(int seat) const
{
    // The own seat's plays start from the middle of the row, place 13 / 2 = 6 counted from 0. The
    // seat is used as an index unchecked, so it has to be a valid one, as seatOf gives in onMove.
    if (board().map().isOwnSeat(seat) && m_w.myRow)
        return m_w.myRow->localToWorld(restPlace(kHandObjects / 2));
    engine::Node* back = m_w.table.backs[std::size_t(seat)];
    return back ? back->worldPosition() : QPointF();
}

// Lays a play in the middle and takes it off the hand it came from. An unknown slot or a play
// without a real card changes nothing. The own seat has its cards marked and hidden one by one;
// for any other seat the count goes down and the turn ring stops.
void BoardManager::onMove(protocol::InPacket& frame)
{
    const auto move = readWhole("MOVE", frame, &Move::read);
    if (!move)
        return;
    log(QStringLiteral("- sourceSlotId = %1").arg(move->slotId));
    const auto seat = board().seatOf(move->slotId);
    if (!seat) {
        qCWarning(games::lcGames) << "board: move of slot" << move->slotId << "skipped";
        return;
    }
    const std::vector<int> played = cardIdsOnly(move->cards);
    if (played.empty())
        return;
    engine::Node* back = m_w.table.backs[std::size_t(*seat)];
    m_middle.playFromSeat(played, seatOrigin(*seat), back ? back->pivot() : QPointF(0.5, 0.5));
    if (board().map().isOwnSeat(*seat)) {
        for (int id : played) {
            // Looks for the first place that holds the id and is not yet played, so a repeated id
            // cannot mark the same place twice. A card that is not in the hand is passed over,
            // though the middle shows it.
            int e = -1;
            for (int i = 0; i < int(m_ids.size()) && i < kHandObjects; ++i)
                if (m_ids[std::size_t(i)] == id && !m_played[std::size_t(i)]) {
                    e = i;
                    break;
                }
            if (e < 0)
                continue;
            m_played[std::size_t(e)] = true;
            engine::Node* card = m_objects[std::size_t(e)];
            if (CardControl* control = controlAt(e)) {
                control->cancelDrag();
                control->setRealSelected(false);
            }
            if (!card)
                continue;
            engine::Weak<engine::Node> weak(card);
            // A new hand may take over the node before the shrinking ends. The check keeps this
            // step from hiding a card that now belongs to it.
            const int look = m_handLook;
            engine::tween::scale(card, QPointF(0, 1), kHideSeconds).onComplete([this, weak, look] {
                if (engine::Node* c = weak.get(); c && look == m_handLook)
                    c->setActive(false);
            });
        }
        return;
    }
    countOff(*seat, int(played.size()));
    clock().stop();
}

void BoardManager::onClearCards(protocol::InPacket&)
{
    log(QStringLiteral("CLEAR_CARDS"));
    m_middle.clear();
}

// --- the match's end ---

void BoardManager::onSetPlayerAttr(protocol::InPacket& frame)
{
    // Sorts the attribute three ways: some are ignored, freeze and white_win are kept for the
    // seat's result, and the rest go on the banner.
    const auto attr = readWhole("SET_PLAYER_ATTR", frame, &PlayerAttr::read);
    if (!attr)
        return;
    log(QStringLiteral("????? icon = %1|action = %2|content%3").arg(attr->icon).arg(attr->action).arg(attr->content));
    if (attr->icon == u"pass_turn" || attr->action == -1
        || (attr->action == -2 && (attr->icon == u"bet" || attr->icon.isEmpty())))
        return;
    if (attr->icon == u"freeze" || attr->icon == u"white_win") {
        // Kept until onGameOver writes the result, where it takes the place of the win or loss
        // word. It therefore has to arrive before GAMEOVER, and clearTable wipes it.
        if (const auto seat = board().seatOf(attr->slotId))
            m_specialTexts[std::size_t(*seat)] = boardSpecialHandText(attr->icon);
        return;
    }
    table::playUiSound("start_match");
    engine::Text* banner = m_w.table.banner;
    engine::Engine* eng = engine();
    if (!banner || !eng)
        return;
    banner->setText(boardSpecialHandText(attr->icon));
    banner->node()->setActive(true);
    banner->node()->setAsLastSibling();
    // The hide still waiting for an earlier banner is called off, or it would cut this one short.
    eng->delays().cancel(m_bannerHide);
    engine::Weak<engine::Text> weak(banner);
    m_bannerHide = eng->delay(this, kBannerSeconds, [weak] {
        if (engine::Text* b = weak.get())
            b->node()->setActive(false);
    });
}

void BoardManager::onShowPlayerCard(protocol::InPacket& frame)
{
    const auto shown = readWhole("SHOW_PLAYER_CARD", frame, &ShownCards::read);
    if (!shown)
        return;
    const auto seat = board().seatOf(shown->slotId);
    if (!seat)
        return;
    log(QStringLiteral("SHOW CARDS OF %1").arg(*seat));
    // The first hand laid open ends the face-down view for the whole table, the own row included.
    // Open cards of seats shown before stay, as m_cards is not cleared.
    hideHand();
    for (int s = 0; s < TlmnWidgets::kSeats; ++s)
        hideSeatBack(s);
    engine::Node* place = m_w.table.opens[std::size_t(*seat)];
    if (!place)
        return;
    const std::vector<int> ids = handCardsOf(shown->cards);
    // Seats 0 and 2 lie along x, running to the left; seats 1 and 3 run along y.
    const QPointF step = *seat % 2 == 0 ? QPointF(-60, 0) : QPointF(0, 60);
    const int c = int(ids.size());
    // Centres the row on the seat's place: 13 cards give h = -6 and offsets from -6 to 6, and 4
    // cards give -2 to 1. The cards start together at offset h, the place of card 0, and slide
    // apart from there.
    const int h = -(c / 2);
    for (int i = c - 1; i >= 0; --i) {
        engine::Node* card = m_cards.make(place, ids[std::size_t(i)], CardSide::Face);
        card->setColor(m_w.shownTint);
        card->setScale(*seat == 0 ? 0.9 : 0.8);
        card->setPosition(step * h);
        motion::slideTo(card, step * (i + h), kShowSeconds);
    }
}

void BoardManager::onGameOver(protocol::InPacket& frame)
{
    const auto over = readWhole("GAMEOVER", frame, &table::GameOverWithNote::read);
    if (!over)
        return;
    // The match is ended before the results are written, so playerInMatch is false from here on.
    // The cards still on the table are not removed; that is left to clearTable.
    setPlaying(false);
    m_ids.clear();
    m_dealing = false;
    clock().stop();
    showPlayButtons(false);
    table::MatchResult result;
    for (const table::GameOverEntry& entry : over->over.entries) {
        if (board().map().seated() && entry.slotId == board().mySlot())
            table::playUiSound(entry.money >= 1 ? "win" : "lost");
        const auto seat = board().seatOf(entry.slotId);
        const table::SeatView* view = seat ? board().view(*seat) : nullptr;
        engine::Text* text = view ? view->money.get() : nullptr;
        if (!text) {
            qCWarning(games::lcGames) << "board: result of slot" << entry.slotId << "skipped";
            continue;
        }
        // A seat without a result text was skipped above, so it takes no part in the coin flight
        // either. Neither does a result of 0.
        if (entry.money > 0)
            result.winners.push_back(entry.slotId);
        else if (entry.money < 0)
            result.losers.push_back(entry.slotId);
        m_w.table.fonts[entry.money > 0 ? 1 : 0].applyTo(text);
        text->setText(boardResultText(entry.money, m_specialTexts[std::size_t(*seat)]));
        text->node()->setActive(true);
        // An older pulse has to be killed before the scale is reset, or it would go on changing
        // it. The new one loops until clearTable or the next result kills it.
        engine::tween::kill(text->node());
        text->node()->setScale(1);
        if (entry.grade == 1)
            engine::tween::scale(text->node(), QPointF(1.2, 1.2), kPulseSeconds).loops(-1, engine::LoopType::Yoyo);
    }
    const services::AppState& state = services::AppState::instance();
    // Coins fly on the table list's screen alone, and not for a player who is leaving or has asked
    // to leave.
    if (!leave().registered() && !leave().leaving() && state.currentScreen.contains(u"TableList")) {
        if (!result.winners.empty())
            table::playUiSound("bet");
        std::vector<QPointF> points(m_w.table.coinPoints.begin(), m_w.table.coinPoints.end());
        result.flyCoins(board(), points, nullptr);
    }
    endMatch();
}

// --- around the table ---

void BoardManager::leaveRegistered(bool on)
{
    const TlmnWidgets& w = m_w.table;
    m_leaveNotice.show({.notice = w.leaveNotice, .text = w.leaveNoticeText, .icon = w.leaveIcon}, on);
}

void BoardManager::leaving()
{
    showPlayButtons(false);
    clock().stop();
}

void BoardManager::seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what)
{
    if (what != table::SeatBoard::Change::Left)
        return;
    // Seat 0 is left out: it is the own hand, or for a watcher the view drawn in onStartMatch.
    if (const auto seat = board().seatOf(change.slotId); seat && *seat != 0)
        hideSeatBack(*seat);
}

void BoardManager::seatsRotated()
{
    // The face-down hands were drawn for the old seats (seat 0's too, while watching).
    for (int seat = 0; seat < TlmnWidgets::kSeats; ++seat)
        hideSeatBack(seat);
}

// Opening shows the panel at once with the names it had, and the reply fills in the new ones.
// Closing slides it away and switches it off at the end of the move.
void BoardManager::openInvitePanel(bool open)
{
    engine::Node* panel = m_w.invitePanel;
    if (!open) {
        if (panel) {
            engine::Weak<engine::Node> weak(panel);
            engine::tween::move(panel, QPointF(0, -960), 0.35).onComplete([weak] {
                if (engine::Node* p = weak.get())
                    p->setActive(false);
            });
        }
        return;
    }
    if (panel) {
        // Stops a closing slide that is still running, which would carry the reopened panel away
        // and then hide it.
        engine::tween::kill(panel);
        panel->setPosition(0, 0);
        panel->setActive(true);
        panel->setAsLastSibling();
    }
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return;
    protocol::OutPacket request(QStringLiteral("LIST_ZONE_PLAYER"));
    request.WriteHeader();
    table::requestWithProcessing(*connection, request.ToBytes(), [this](protocol::InPacket& reply) {
        const auto names = readWhole("LIST_ZONE_PLAYER", reply, [](protocol::InPacket& p) {
            return entry::readZonePlayers(p);
        });
        // Two things can be absent: a readable frame, and a list within it. In both cases the old
        // names stay.
        if (!names || !*names)
            return;
        m_invitable = **names;
        if (engine::Text* list = m_w.inviteList)
            list->setText(m_invitable.join(QLatin1Char('\n')));
    }, {.owner = this});
}

void BoardManager::openSettingPanel()
{
    table::openSettings();
}

void BoardManager::openHelpPanel(bool show)
{
    table::showHelpPanel(m_w.table.help, show);
}

// Either entry may be null, so users of the list have to check, as showPlayButtons does.
std::vector<engine::Node*> BoardManager::playButtons() const
{
    return {m_w.table.playButtons[0], m_w.table.playButtons[1]};
}

void BoardManager::showPlayButtons(bool on)
{
    for (engine::Node* button : playButtons())
        if (button)
            button->setActive(on);
}

} // namespace games::cards::tlmn
