/*
 * Draws one card table from server frames and sends the player's button presses back as commands.
 * A frame is read whole or dropped; a MOVE is sorted into a kind and then moves card nodes between
 * the hand and the melds, discards and shown lines of the seats, which are built on one card
 * registry. m_autoDiscard decides whether an own lay-down or discard waits for the hand to come to
 * rest. Later steps, such as the dealt backs and the result, are scheduled on match(), so a full
 * state cancels them before it rebuilds the table. The table is cleared before a board is loaded,
 * because loadBoard clears no line itself.
 */
#include "games/cards/phom/phom_controller.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/shell_dialogs.h"
#include "core/services/sound_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/effects/coin_effects.h"
#include "games/cards/common/board_lines.h"
#include "games/cards/common/board_walk.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_motion.h"
#include "games/cards/common/card_speeds.h"
#include "games/table/frame_widgets.h"
#include "games/table/full_state.h"
#include "games/table/games_log.h"
#include "games/table/match_result.h"
#include "games/table/table_frames.h"
#include "games/table/table_panels.h"

#include <QRandomGenerator>
#include <algorithm>

namespace games::cards::phom {

using table::readWhole;

namespace {
// The state buttons each state shows.
std::vector<int> buttonsOf(const QString& state)
{
    using B = PhomWidgets::Button;
    if (state == u"take")
        return {B::Take};
    // Both buttons show here, so the player can still send TAKE instead of EAT.
    if (state == u"eat")
        return {B::Eat, B::Take};
    if (state == u"remove")
        return {B::Remove};
    if (state == u"drop")
        return {B::Drop, B::Drop2, B::Send};
    // Any other state name shows no button; callers pass an empty name on purpose to hide them
    // all.
    return {};
}

// Ties the action text of a button to the command it sends. stateBtnActions finds the row by
// action, so a new action needs a row here before it can send anything.
struct Request {
    const char* action;
    const char* command;
    // When true, the raised cards of the hand are the payload, and nothing is sent while no card
    // is raised.
    bool cards;
};
constexpr Request kRequests[] = {
    {"take", "TAKE", false},      {"eat", "EAT", false},
    {"remove", "REMOVE", true},   {"drop", "DROP_AVAILABLE_BAND", false},
    {"drop2", "DROP_BAND", true}, {"send", "SEND_CARD", true},
};
} // namespace

// The hand and the card lines are built on m_cards. The class declares m_cards ahead of them, so
// it is constructed before they need it and destroyed after them; keep that member order.
PhomController::PhomController(const PhomWidgets& widgets)
    : TableController({QString::fromLatin1(kGameKey), QString::fromLatin1(kName), QString::fromLatin1(kScene),
                       QStringLiteral("PHỎM"), PhomWidgets::kSeats},
                      table::frameWidgets(widgets.seats, widgets.addPlayerIcon, widgets.title, widgets.countdown)),
      m_w(widgets), m_hand(std::make_unique<HandRow>(widgets.hand, m_cards))
{
    for (int s = 0; s < PhomWidgets::kSeats; ++s) {
        const PhomWidgets::SeatLines& l = widgets.lines[std::size_t(s)];
        m_melds[std::size_t(s)] = std::make_unique<CardLine>(l.melds, l.meldLook, m_cards);
        m_discards[std::size_t(s)] = std::make_unique<CardLine>(l.discards, l.discardLook, m_cards);
        m_shown[std::size_t(s)] = std::make_unique<CardLine>(l.shown, l.shownLook, m_cards);
        // The seat widgets may be fewer than kSeats. A seat without a money text keeps (0, 0) as
        // its home. The position is taken here, before a result can lift the text, since
        // clearTable later returns the text to it.
        if (std::size_t(s) < widgets.seats.size())
            if (engine::Text* money = widgets.seats[std::size_t(s)].money.get())
                m_resultHomes[std::size_t(s)] = money->node()->localPosition();
    }
}

PhomController::~PhomController() = default;

PhomController* PhomController::instance()
{
    // Null when no table is live and also when the live table is another kind of controller.
    return dynamic_cast<PhomController*>(TableController::live());
}

const CardLine* PhomController::melds(int seat) const
{
    return seatOk(seat) ? m_melds[std::size_t(seat)].get() : nullptr;
}

const CardLine* PhomController::discards(int seat) const
{
    return seatOk(seat) ? m_discards[std::size_t(seat)].get() : nullptr;
}

const CardLine* PhomController::shown(int seat) const
{
    return seatOk(seat) ? m_shown[std::size_t(seat)].get() : nullptr;
}

void PhomController::start()
{
    TableController::start();
    // If another controller is the live one after the base start, this one must not write its hand
    // command into the shared AppState.
    if (instance() != this)
        return;
    services::AppState::instance().handShowCommand = QStringLiteral("PHOM.BAIDEP");
    if (m_w.background && m_w.backgrounds.size() > 0) {
        const int n = int(m_w.backgrounds.size());
        m_w.background->setSprite(m_w.backgrounds[n == 1 ? 0 : int(QRandomGenerator::global()->bounded(n - 1))]);
    }
}

void PhomController::update(double dt)
{
    TableController::update(dt);
    // The cover is active exactly while cards of the hand are moving. It is switched only on a
    // change, not on each frame.
    engine::Node* cover = m_w.handCover;
    const bool covered = m_hand->moving();
    if (cover && cover->activeSelf() != covered)
        cover->setActive(covered);
    // Seat -1 means no turn is being timed.
    if (m_turn.seat < 0)
        return;
    m_turn.elapsed += dt;
    // The own draw time runs out: the table draws once for the player.
    if (!m_turn.drawn && clock().running() && ownSeat(m_turn.seat) && m_stateName == u"take"
        && m_turn.seconds - m_turn.elapsed < kAutoDrawLeft) {
        // Set before the request goes out, so the following frames of the same turn do not send a
        // second TAKE. With a 20 second turn the draw fires on the first frame where less than 1
        // second is left, for example at 19.02 elapsed (0.98 left).
        m_turn.drawn = true;
        clock().stop();
        ++m_autoDraws;
        // Takes the same path as a press on the button, so a refusal is counted in
        // m_actionsRefused too.
        stateBtnActions(QStringLiteral("take"));
    }
}

void PhomController::registerGameHandlers(table::HandlerScope& scope)
{
    // The table's own: an unknown state hides the buttons.
    scope.add(QStringLiteral("ENTER_STATE"), [this](protocol::InPacket& p) { onEnterState(p); });
    scope.add(QStringLiteral("MOVE"), [this](protocol::InPacket& p) { onMove(p); });
    scope.add(QStringLiteral("GAMEOVER"), [this](protocol::InPacket& p) { onGameOver(p); });
    scope.add(QStringLiteral("START_MATCH"), [this](protocol::InPacket& p) { onStartMatch(p); });
    scope.add(QStringLiteral("SHOW_PLAYER_CARD"), [this](protocol::InPacket& p) { onShowPlayerCard(p); });
    scope.add(QStringLiteral("SET_CARDS"), [this](protocol::InPacket& p) { onSetCards(p); });
    scope.add(QStringLiteral("SET_PLAYER_ATTR"), [this](protocol::InPacket& p) { onSetPlayerAttr(p); });
}

void PhomController::requestTableData()
{
    table::requestFullState(this, [this](protocol::InPacket& reply) { onTableData(reply); });
}

// Rebuilds the table from a full state. The order matters: pending steps are cancelled, the old
// cards go, the new state is applied, and only then are the turn and the board put in.
void PhomController::onTableData(protocol::InPacket& reply)
{
    // How the board part is read depends on the playing flag of the table block, so the block is
    // handed to the board reader.
    const auto state = table::readFullState(reply, [](protocol::InPacket& p, const table::TableBlock& block) {
        return BoardLines::read(p, block.playing);
    });
    if (!state)
        return;
    // Steps scheduled earlier, such as the clear some seconds after a result, would otherwise run
    // against the rebuilt table and wipe it.
    match().cancelAll();
    clearTable();
    // Must come before the stock and loadBoard, since both depend on isPlaying().
    applyTableState(state->states, state->block);
    if (m_w.stock)
        m_w.stock->setActive(isPlaying());
    stopTurn();
    // A turn is resumed only for a real slot and a length of at least one second. The elapsed part
    // is kept, so the automatic draw is timed from the real start of the turn and not from the
    // arrival of this reply.
    if (state->block.turn.slotId >= 0 && state->block.turn.seconds >= 1)
        if (const auto seat = seatOfSlot(state->block.turn.slotId))
            startTurn(*seat, state->block.turn.seconds, state->block.turn.elapsed);
    loadBoard(state->board, true);
}

void PhomController::onEnterState(protocol::InPacket& frame)
{
    const auto entered = readWhole("ENTER_STATE", frame, &table::EnterState::read);
    if (!entered)
        return;
    if (!states().find(entered->stateId)) {
        // Not a state of this table: no button of the last one stays.
        qCWarning(games::lcGames) << "phom: unknown state" << entered->stateId << "skipped";
        // Forgetting the name also holds back the automatic draw, which runs only in the state
        // "take".
        m_stateName.clear();
        showButtons(QString());
        return;
    }
    enterState(entered->stateId);
}

bool PhomController::playerInMatch() const
{
    // An empty hand or a displayed result ends the match for this player even if the base class
    // still says otherwise. The result flag rises 3.5 seconds after GAMEOVER (kCoinDelay 2.5 plus
    // kPlayingEnds 1).
    return TableController::playerInMatch() && m_hand->count() > 0 && !m_resultShown;
}

// Puts the cards of a board on the table. With atOnce the own hand is simply set, as for a full
// state; without it the hand is dealt out of the stock, as at the start of a match. Nothing
// happens unless the table is playing, so the playing flag must be set first.
void PhomController::loadBoard(const BoardLines& layout, bool atOnce)
{
    if (!isPlaying())
        return;
    // Laid melds and discards show at every seat; the hand at the own seat, its origin elsewhere.
    const auto lay = [this](int seat, const BoardLines::Line& line) {
        if (!line.isList())
            return;
        // A line of any other kind has no target here and is skipped.
        CardLine* target = line.kind == MeldLine      ? m_melds[std::size_t(seat)].get()
                           : line.kind == DiscardLine ? m_discards[std::size_t(seat)].get()
                                                      : nullptr;
        if (!target)
            return;
        for (const int id : cardIdsOnly(line.cards))
            target->lay(id);
    };
    walkBoard(layout, board().map(), "phom",
              {.middle = {},
               .own =
                   [this, atOnce, lay](int seat, const BoardLines::Line& line) {
                       // Own melds and discards are laid just like those of other seats; only the
                       // hand line depends on atOnce.
                       if (line.kind != HandLine)
                           lay(seat, line);
                       else if (line.isList() && atOnce)
                           m_hand->setCards(line.cards);
                       else if (line.isList())
                           m_hand->deal(line.cards, m_w.stockInHand);
                   },
               .other =
                   [this, lay](int seat, const BoardLines::Line& line) {
                       // The cards of another player's hand are not drawn; the origin node stands
                       // for them.
                       if (line.kind == HandLine)
                           showSeatOrigin(seat, true);
                       else
                           lay(seat, line);
                   }});
}

void PhomController::startTurn(int seat, int seconds, int elapsed)
{
    // The false at the end arms the automatic draw again for the new turn.
    m_turn = Turn{seat, double(seconds), double(elapsed), false};
}

void PhomController::stopTurn()
{
    // A default Turn has seat -1, which makes update() stop timing.
    m_turn = Turn{};
}

void PhomController::turnSet(const table::SetTurn& turn)
{
    TableController::turnSet(turn);
    // The base class sees the turn in any case, but m_turn is replaced only by a turn of at least
    // one second whose slot maps to a seat. Otherwise the turn timed so far stays.
    if (turn.seconds < 1)
        return;
    if (const auto seat = seatOfSlot(turn.slotId))
        startTurn(*seat, turn.seconds, turn.elapsed);
}

void PhomController::stateEntered(const table::TableState& state)
{
    m_stateName = state.name;
    ++m_statesEntered;
    qCInfo(games::lcGames) << "phom: ENTER STATE =" << state.name;
    // A viewer without a seat gets no buttons, although the state name is still remembered.
    showButtons(board().map().seated() ? state.name : QString());
}

void PhomController::showButtons(const QString& stateName)
{
    // Everything is hidden first, so buttons of the previous state never mix with those of the new
    // one. A button missing from the scene is null and passed over.
    for (engine::Node* button : m_w.buttons)
        if (button)
            button->setActive(false);
    for (const int b : buttonsOf(stateName))
        if (engine::Node* button = m_w.buttons[std::size_t(b)])
            button->setActive(true);
}

// Sends the command that belongs to a button action. Commands that carry cards take the raised
// ones from the hand. The hand itself is not changed here; it changes when a frame such as MOVE
// comes back.
void PhomController::stateBtnActions(const QString& action)
{
    const auto request = std::find_if(std::begin(kRequests), std::end(kRequests),
                                      [&](const Request& r) { return action == QLatin1String(r.action); });
    if (action.isEmpty() || request == std::end(kRequests))
        return;
    std::vector<int> selected;
    if (request->cards) {
        selected = m_hand->raisedCards();
        if (selected.empty()) {
            Utils::ShowError(QStringLiteral("Bạn chưa chọn bài"));
            return;
        }
        if (action == u"remove" && selected.size() >= 2) {
            Utils::ShowError(QStringLiteral("Bạn không được chọn quá 2 quân bài"));
            return;
        }
    }
    const table::TableState* state = currentState();
    // The mode of the current state picks the payload form: in mode 1 only the first raised card
    // is written as a single byte, otherwise the cards go as a byte list. With 12 and 30 raised,
    // mode 1 writes 12 and the list form writes both. Without a current state the list form is
    // used.
    const bool single = state && state->mode == 1;
    const bool withCards = request->cards;
    // After the answer to "remove" or "drop" the flag m_autoDiscard falls, and ownMove then draws
    // the resulting move without waiting for the hand. The other actions leave the flag alone.
    const bool clearsAutoDiscard = action == u"remove" || action == u"drop";
    // A player's move leaves the silence watchdog alone.
    actions().send(
        QString::fromLatin1(request->command), table::ActionSender::Untracked,
        [selected, single, withCards](protocol::OutPacket& out) {
            // Commands such as TAKE carry no payload. For the others the card list cannot be
            // empty, because that case returned earlier, so front() below is valid.
            if (!withCards)
                return;
            if (single)
                out.WriteByte(selected.front());
            else
                out.WriteByteList(QList<int>(selected.begin(), selected.end()));
        },
        // The buttons stay: only the next state changes them.
        {},
        [this, clearsAutoDiscard](protocol::InPacket&) {
            // What answers the player's own discard or lay-down request is drawn at once.
            if (clearsAutoDiscard)
                m_autoDiscard = false;
        },
        [this] { ++m_actionsRefused; });
}

void PhomController::onStartMatch(protocol::InPacket& frame)
{
    // The values per slot stand ahead of the board in the frame and have to be skipped to reach
    // it. The board is read as that of a running match, so no playing flag is consulted.
    const auto layout = readWhole("START_MATCH", frame, [](protocol::InPacket& p) {
        table::skipSlotValues(p);
        return BoardLines::read(p, true);
    });
    if (!layout)
        return;
    table::playUiSound("card_start");
    // Comes before loadBoard, which returns without drawing anything unless the table is playing.
    beginMatch();
    m_fullBand = false;
    m_resultShown = false;
    clearTable();
    // clearTable has just hidden the stock, so it can be shown only after that call.
    if (m_w.stock)
        m_w.stock->setActive(true);
    if (entry::CoinEffects* coins = entry::CoinEffects::instance())
        coins->delCoins(nullptr);
    // Seat 0 gets no flying backs; the own hand is dealt from its real cards by loadBoard.
    for (int seat = 1; seat < PhomWidgets::kSeats; ++seat)
        if (board().playerAtSeat(seat))
            dealToSeat(seat);
    loadBoard(*layout, false);
}

// Sends kDealtBacks (9) face-down cards to a seat, one each kDealGap. The last leaves after 8 gaps
// and lands kBackFlySeconds (0.25) later, which is when the seat's face-down hand appears.
void PhomController::dealToSeat(int seat)
{
    for (int i = 0; i < kDealtBacks; ++i)
        match().after(speeds::kDealGap * i, [this, seat] { flyBack(seat); });
    match().after(speeds::kDealGap * (kDealtBacks - 1) + kBackFlySeconds, [this, seat] {
        // Asked again because the player may have left while the cards were in the air.
        if (board().playerAtSeat(seat))
            showSeatOrigin(seat, true);
    });
}

void PhomController::flyBack(int seat)
{
    engine::Node* stock = m_w.stock;
    engine::Node* origin = seatOk(seat) ? m_w.origins[std::size_t(seat)] : nullptr;
    // Without a stock, its parent or an origin for the seat there is no path to fly, so the
    // animation is left out.
    if (!stock || !stock->parent() || !origin)
        return;
    engine::Node* card = m_cards.make(stock->parent(), -1, CardSide::Back);
    // Shrinks or enlarges the card to the width of the stock: a stock 60 wide with a card 120 wide
    // gives a scale of 0.5.
    card->setScale(stock->size().width() / kCardSize.width());
    card->setPosition(stock->position());
    // The card can be cleared away before it lands, which the weak handle reveals, and the
    // controller can be gone as well, which the alive token reveals. Both are tested before
    // m_cards is used.
    engine::Weak<engine::Node> weak(card);
    engine::tween::moveWorld(card, origin->worldPosition(), kBackFlySeconds)
        .onComplete([this, weak, alive = aliveToken()] {
            if (engine::Node* c = weak.get(); c && !alive.expired())
                m_cards.destroy(c);
        });
}

void PhomController::showSeatOrigin(int seat, bool on)
{
    // Seat 0 is left out because the own hand is drawn as a row of its own, not as a face-down
    // origin.
    if (seatOk(seat) && seat != 0)
        if (engine::Node* origin = m_w.origins[std::size_t(seat)])
            origin->setActive(on);
}

QPointF PhomController::stockWorld() const
{
    return m_w.stock ? m_w.stock->worldPosition() : QPointF();
}

// Where cards of a seat start their flight: the origin node if the scene has one, else the avatar,
// else the stock.
QPointF PhomController::originWorld(int seat) const
{
    engine::Node* origin = seatOk(seat) ? m_w.origins[std::size_t(seat)] : nullptr;
    if (origin)
        return origin->worldPosition();
    const table::SeatView* view = board().view(seat);
    engine::Image* avatar = view ? view->avatar.get() : nullptr;
    return avatar ? avatar->node()->worldPosition() : stockWorld();
}

void PhomController::onMove(protocol::InPacket& frame)
{
    const auto move = readWhole("MOVE", frame, &Move::read);
    if (!move)
        return;
    table::playUiSound("card_drop");
    // The kind depends on the own slot too: a discard by this player becomes OwnDiscard and takes
    // its card from the hand, while another player's becomes OtherDiscard and flies in from that
    // seat.
    const MoveKind kind = routeMove(*move, board().mySlot());
    qCInfo(games::lcGames) << "phom: MOVE" << moveKindName(kind) << "from" << move->fromSlot << move->fromLine << "to"
                           << move->toSlot << move->toLine;
    switch (kind) {
    case MoveKind::None:
        return;
    case MoveKind::DiscardShift: {
        const auto from = seatOfSlot(move->fromSlot);
        const auto to = seatOfSlot(move->toSlot);
        if (from && to)
            shiftDiscard(*from, *to);
        return;
    }
    case MoveKind::OwnDraw:
        ownDraw(*move);
        return;
    case MoveKind::OwnLayDown: {
        // The ids are copied out because the move may run after this frame has been handled and
        // its data is gone.
        const std::vector<int> ids = cardIdsOnly(move->cards);
        ownMove([this, ids] { ownLayDown(ids); });
        return;
    }
    case MoveKind::OwnDiscard: {
        const std::vector<int> ids = cardIdsOnly(move->cards);
        ownMove([this, ids] { ownDiscard(ids); });
        return;
    }
    case MoveKind::OwnEat:
        ownEat(*move);
        return;
    case MoveKind::OwnSend: {
        const auto seat = seatOfSlot(move->toSlot);
        if (!seat) {
            qCWarning(games::lcGames) << "phom: a send to slot" << move->toSlot << "skipped";
            return;
        }
        const std::vector<int> ids = cardIdsOnly(move->cards);
        // Unlike a lay-down or a discard, a send waits for the hand to be idle whatever
        // m_autoDiscard says. The seat is resolved now and carried along by value.
        const int target = *seat;
        m_hand->runWhenIdle([this, ids, target] { ownSend(ids, target); });
        return;
    }
    default:
        otherMove(kind, *move);
        return;
    }
}

void PhomController::ownMove(std::function<void()> move)
{
    // The own move handlers set the flag back to true, so one cleared flag lets at most one
    // lay-down or discard skip the wait.
    if (m_autoDiscard)
        m_hand->runWhenIdle(std::move(move));
    else
        move();
}

void PhomController::ownDraw(const Move& move)
{
    m_autoDiscard = true;
    const std::vector<int> ids = cardIdsOnly(move.cards);
    if (ids.empty()) {
        qCWarning(games::lcGames) << "phom: an own draw of no card ignored";
        return;
    }
    // Only the first card of the frame is drawn. The id and index are copied because the insertion
    // may run later.
    const int id = ids.front();
    const int index = move.index;
    // Into a hand at rest, after what waits for it.
    m_hand->runWhenIdle([this, id, index] { m_hand->insert(id, index, m_w.stockInHand); });
}

// Moves a meld from the hand to the own meld line. A card found in the hand keeps its node and is
// handed over; a card not in the hand is drawn anew, starting from its place on the line if it was
// eaten and from the stock otherwise.
void PhomController::ownLayDown(const std::vector<int>& ids)
{
    m_autoDiscard = true;
    CardLine& line = *m_melds[0];
    for (const int id : ids) {
        if (m_hand->indexOf(id) >= 0) {
            const std::vector<engine::Node*> taken = m_hand->take({id});
            if (!taken.empty() && taken.front())
                line.adopt(taken.front(), id);
            continue;
        }
        // An eaten card shown on the line is laid again with its meld; only that card leaves.
        QPointF from = stockWorld();
        // The position is read before the card is removed, since its node may not be used
        // afterwards. The new card then starts where the old one lay.
        if (engine::Node* shownEaten = line.nodeOf(id)) {
            from = shownEaten->worldPosition();
            line.remove(id);
        }
        // The card now belongs to a laid meld, so it no longer counts as an eaten card on display.
        std::erase(m_eaten, id);
        line.flyIn(id, from, false);
    }
    // The hand closes up with every card left at rest.
    m_hand->closeUpLowering(speeds::kCloseUp, 0);
}

void PhomController::ownDiscard(const std::vector<int>& ids)
{
    m_autoDiscard = true;
    if (ids.empty())
        return;
    const int id = ids.front();
    std::vector<int> places;
    // places receives the index the card held in the hand. Closing up starts there: a card taken
    // from index 4 passes 4, and the cards at 0 to 3 are left alone.
    const std::vector<engine::Node*> taken = m_hand->take({id}, &places);
    if (taken.empty() || !taken.front() || places.empty())
        return;
    // The newest discard is recorded only if the pile accepted the card, so takeEaten is not sent
    // after a card that never arrived.
    if (m_discards[0]->adopt(taken.front(), id)) {
        m_lastDiscardSeat = 0;
        m_lastDiscard = id;
    }
    // The cards behind it slide down into the gap; those before it keep their height.
    m_hand->closeUpLowering(speeds::kCloseUp, places.front());
}

// Shows an eaten card on the own meld line. The hand is not touched and the move does not wait for
// it.
void PhomController::ownEat(const Move& move)
{
    m_autoDiscard = true;
    const std::vector<int> ids = cardIdsOnly(move.cards);
    if (ids.empty())
        return;
    const int id = ids.front();
    announce(0, QStringLiteral("ĂN"));
    const auto from = seatOfSlot(move.fromSlot);
    CardLine& line = *m_melds[0];
    // An unknown source slot becomes seat -1, which takeEaten rejects before it tries its other
    // ways to find a discard.
    if (const auto taken = takeEaten(from.value_or(-1), id, 0); taken && taken->node) {
        // With the right card on the pile its own node moves over, so the player sees that very
        // card travel.
        if (taken->id == id) {
            line.adopt(taken->node, id);
        } else {
            // The card on the pile was another: it goes, the eaten one is drawn in its place.
            const QPointF at = taken->node->worldPosition();
            m_cards.destroy(taken->node);
            line.flyIn(id, at, false);
        }
    } else {
        // No discard on the table to take: the eaten card still reaches the meld line.
        line.flyIn(id, stockWorld(), false);
    }
    // Keeps each id once in m_eaten even if the same eat is reported twice.
    if (std::find(m_eaten.begin(), m_eaten.end(), id) == m_eaten.end())
        m_eaten.push_back(id);
}

// Finds the discard an eat refers to and removes it from its pile. The returned card may have
// another id than the one asked for, so callers compare the two and, if they differ, destroy the
// node and draw the right card at its place.
std::optional<CardLine::Taken> PhomController::takeEaten(int fromSeat, int id, int eaterSeat)
{
    if (seatOk(fromSeat))
        if (auto taken = m_discards[std::size_t(fromSeat)]->take(id))
            return taken;
    if (seatOk(m_lastDiscardSeat) && m_lastDiscard >= 0)
        if (auto taken = m_discards[std::size_t(m_lastDiscardSeat)]->take(m_lastDiscard)) {
            // The recorded discard has left the table, so a later search must not count on it.
            m_lastDiscardSeat = -1;
            m_lastDiscard = -1;
            return taken;
        }
    // The nearest seat before the eater whose pile holds a card; an empty pile is passed over.
    for (int step = 1; step < PhomWidgets::kSeats; ++step) {
        // Walks backwards round the table. For eater 0 the first step gives -1, which the modulo
        // wraps to the last seat; the eater's own pile is never looked at.
        const int seat = table::trueModulo(eaterSeat - step, PhomWidgets::kSeats);
        if (m_discards[std::size_t(seat)]->count() > 0)
            return m_discards[std::size_t(seat)]->takeNewest();
    }
    // With no discard to be found, the callers fly the card in from the stock.
    return std::nullopt;
}

void PhomController::ownSend(const std::vector<int>& ids, int seat)
{
    m_autoDiscard = true;
    if (!seatOk(seat))
        return;
    for (const int id : ids) {
        // An id the hand does not hold gives no node and is passed over. The rest are still laid
        // on the target seat's melds.
        const std::vector<engine::Node*> taken = m_hand->take({id});
        if (!taken.empty() && taken.front())
            m_melds[std::size_t(seat)]->adopt(taken.front(), id);
    }
    m_hand->closeUpLowering(speeds::kCloseUp, 0);
}

// Draws the moves of the other players. Their cards are not held here as nodes, so a played card
// is created on its target line and flies in from the player's origin, while a draw shows only a
// card back.
void PhomController::otherMove(MoveKind kind, const Move& move)
{
    const std::vector<int> ids = cardIdsOnly(move.cards);
    const auto from = seatOfSlot(move.fromSlot);
    const auto to = seatOfSlot(move.toSlot);
    switch (kind) {
    case MoveKind::OtherDraw:
        if (to && seatOk(*to))
            flyBack(*to);
        return;
    case MoveKind::OtherLayDown:
    case MoveKind::OtherDiscard:
    case MoveKind::OtherShow: {
        // The acting seat supplies both the line and the start of the flight, so nothing can be
        // drawn without it.
        if (!from || !seatOk(*from)) {
            qCWarning(games::lcGames) << "phom: a move of slot" << move.fromSlot << "skipped";
            return;
        }
        const int seat = *from;
        CardLine& line = kind == MoveKind::OtherLayDown   ? *m_melds[std::size_t(seat)]
                         : kind == MoveKind::OtherDiscard ? *m_discards[std::size_t(seat)]
                                                          : *m_shown[std::size_t(seat)];
        for (const int id : ids) {
            // A card it ate is laid again with its meld: only that card leaves the line.
            if (kind == MoveKind::OtherLayDown)
                line.remove(id);
            // If several cards come in one discard, the last one accepted remains as the newest
            // discard.
            if (line.flyIn(id, originWorld(seat), true) && kind == MoveKind::OtherDiscard) {
                m_lastDiscardSeat = seat;
                m_lastDiscard = id;
            }
        }
        return;
    }
    case MoveKind::OtherEat: {
        if (!to || !seatOk(*to) || ids.empty())
            return;
        const int eater = *to;
        announce(eater, QStringLiteral("ĂN"));
        CardLine& line = *m_melds[std::size_t(eater)];
        const int id = ids.front();
        // Works like an own eat but leaves m_eaten alone, since that list holds only the player's
        // own eaten cards.
        if (const auto taken = takeEaten(from.value_or(-1), id, eater); taken && taken->node) {
            if (taken->id == id) {
                line.adopt(taken->node, id);
                return;
            }
            const QPointF at = taken->node->worldPosition();
            m_cards.destroy(taken->node);
            line.flyIn(id, at, false);
            return;
        }
        line.flyIn(id, stockWorld(), false);
        return;
    }
    case MoveKind::OtherSend: {
        if (!from || !to || !seatOk(*from) || !seatOk(*to))
            return;
        // The cards leave the sender's origin and join the melds of the seat they are sent to.
        for (const int id : ids)
            m_melds[std::size_t(*to)]->flyIn(id, originWorld(*from), false);
        return;
    }
    default:
        return;
    }
}

void PhomController::shiftDiscard(int fromSeat, int toSeat)
{
    if (!seatOk(fromSeat) || !seatOk(toSeat))
        return;
    // Takes whichever card lies newest on the source pile, without comparing it with the ids in
    // the move. An empty pile ends the shift.
    const auto taken = m_discards[std::size_t(fromSeat)]->takeNewest();
    if (!taken || !taken->node)
        return;
    m_discards[std::size_t(toSeat)]->adopt(taken->node, taken->id);
}

// Shows a short text over a seat in its grade label, growing from 1 to 1.2 over two seconds and
// then hiding. The placing text at the end of the match uses the same label, so onGameOver stops
// this animation first.
void PhomController::announce(int seat, const QString& text)
{
    const table::SeatView* view = board().view(seat);
    engine::Text* grade = view ? view->grade.get() : nullptr;
    if (!grade)
        return;
    m_w.fonts[1].applyTo(grade);
    grade->setText(text);
    engine::Node* node = grade->node();
    node->setActive(true);
    // An earlier announcement may have left the label enlarged, so the growth starts again from 1.
    node->setScale(1);
    engine::Weak<engine::Node> weak(node);
    engine::tween::scale(node, 1.2, kAnnounceSeconds).ease(engine::Ease::OutBounce).onComplete([weak] {
        if (engine::Node* n = weak.get()) {
            n->setActive(false);
            n->setScale(1);
        }
    });
}

// Lays a player's remaining cards open at the end of a match and writes their points at the seat.
void PhomController::onShowPlayerCard(protocol::InPacket& frame)
{
    const auto cards = readWhole("SHOW_PLAYER_CARD", frame, &ShownCards::read);
    if (!cards)
        return;
    const auto seat = seatOfSlot(cards->slotId);
    if (!seat || !seatOk(*seat)) {
        qCWarning(games::lcGames) << "phom: shown cards of slot" << cards->slotId << "skipped";
        return;
    }
    if (m_w.stock)
        m_w.stock->setActive(false);
    const std::vector<int> ids = cardIdsOnly(cards->cards);
    if (const table::SeatView* view = board().view(*seat))
        if (engine::Text* money = view->money.get()) {
            m_w.fonts[1].applyTo(money);
            // The points stand in the money label until showResults writes the money over them.
            money->setText(handPointsText(ids));
            money->node()->setActive(true);
            // Another seat's rises out of the way of the hand it lays open; the own hand stays in
            // its row, so the own text stays by the own seat. The clear puts it back.
            if (!ownSeat(*seat))
                engine::tween::moveLocal(money->node(), m_resultHomes[std::size_t(*seat)] + QPointF(0, kPointsRise),
                                         1.0);
        }
    if (ownSeat(*seat)) {
        // A drag in progress ends; the own hand stays where it is.
        m_hand->runWhenIdle([] {});
        return;
    }
    // The open cards replace the face-down hand. Its position still serves as the start of their
    // flight although the node is hidden.
    showSeatOrigin(*seat, false);
    for (const int id : ids)
        m_shown[std::size_t(*seat)]->flyIn(id, originWorld(*seat), true);
}

// Handles the end of a match in steps. Sound and texts are prepared at once, but the texts stay
// hidden; coins and results appear after 2.5 seconds, playing ends after 3.5, and the table clears
// 5 seconds after the hand is at rest.
void PhomController::onGameOver(protocol::InPacket& frame)
{
    const auto over = readWhole("GAMEOVER", frame, &table::GameOverWithNote::read);
    if (!over)
        return;
    // Stopping the clock and the turn keeps the automatic draw from firing after the end.
    clock().stop();
    stopTurn();
    showButtons(QString());
    table::MatchResult coins;
    // Each entry's grade is its placing code; the closing text is not shown.
    for (const table::GameOverEntry& entry : over->over.entries) {
        const auto seat = seatOfSlot(entry.slotId);
        const table::SeatView* view = seat ? board().view(*seat) : nullptr;
        // The view is null whenever the slot maps to no seat, so the seat is dereferenced only
        // when it exists.
        if (!view || !seatOk(*seat)) {
            qCWarning(games::lcGames) << "phom: result of slot" << entry.slotId << "skipped";
            continue;
        }
        // Only the player's own entry makes a sound. Money of 0 plays the losing one, as the test
        // is for less than 1.
        if (entry.slotId == board().mySlot())
            services::SoundManager::instance().PlayEffectSound(entry.money < 1 ? QStringLiteral("lost")
                                                                               : QStringLiteral("phom_win"));
        if (engine::Text* grade = view->grade.get()) {
            // A running announcement would hide this label when it finishes, and with it the
            // placing text.
            engine::tween::kill(grade->node());
            grade->node()->setScale(1);
            m_w.fonts[placingWins(entry.grade) ? 1 : 0].applyTo(grade);
            grade->setText(placingText(entry.grade));
            // The text is filled in now and stays hidden until showResults turns it on.
            grade->node()->setActive(false);
        }
        if (entry.grade == 5 && m_w.middleText) {
            // "Ù" large in the middle, then it shrinks away.
            m_w.middleText->setText(placingText(5));
            engine::Node* big = m_w.middleText->node();
            big->setActive(true);
            // Starts at three times the size and settles to 1 within 1.5 seconds, after which the
            // text is hidden.
            big->setScale(3);
            engine::Weak<engine::Node> weak(big);
            engine::tween::scale(big, 1, 1.5).ease(engine::Ease::OutBounce).onComplete([weak] {
                if (engine::Node* n = weak.get())
                    n->setActive(false);
            });
        }
        // The text is kept for showResults. For the coins only a negative amount counts as a
        // loser, so 0 is listed with the winners.
        m_results[std::size_t(*seat)] = table::MatchResult::moneyText(entry.money);
        (entry.money < 0 ? coins.losers : coins.winners).push_back(entry.slotId);
    }
    // The lists of slots are captured by value because this function has long returned when the
    // step runs. The results are shown whether or not coins fly.
    match().after(kCoinDelay, [this, coins] {
        // Coins fly only at a table opened from the table list, and not for a player leaving.
        const bool fromList = services::AppState::instance().currentScreen.contains(u"TableList");
        if (fromList && !leave().registered() && !leave().requesting() && !leave().leaving()) {
            if (!coins.winners.empty())
                table::playUiSound("bet");
            std::vector<QPointF> points(m_w.coinPoints.begin(), m_w.coinPoints.end());
            coins.flyCoins(board(), points, nullptr);
        }
        showResults();
    });
    match().after(kCoinDelay + kPlayingEnds, [this] {
        m_resultShown = true;
        setPlaying(false);
    });
    // The table clears once the hand is at rest, a while after the result.
    m_hand->runWhenIdle([this] { match().after(kClearSeconds, [this] { clearTable(); }); });
    endMatch();
}

void PhomController::showResults()
{
    // An empty result marks a seat that had no entry in the GAMEOVER frame, and its labels are
    // left as they are.
    for (int seat = 0; seat < PhomWidgets::kSeats; ++seat) {
        const QString& result = m_results[std::size_t(seat)];
        const table::SeatView* view = board().view(seat);
        if (result.isEmpty() || !view)
            continue;
        if (engine::Text* grade = view->grade.get())
            grade->node()->setActive(!grade->text().isEmpty());
        if (engine::Text* money = view->money.get()) {
            // The sign is read from the finished text: "-500" is a loss and takes font 0, while
            // "+500" or "0" takes font 1.
            const bool lost = result.contains(u'-');
            m_w.fonts[lost ? 0 : 1].applyTo(money);
            money->setText(result);
            money->node()->setActive(true);
            // After a full hand another seat's loss lifts as far as the shown hand's points
            // rose, no further (a text risen already stays); the own stays by the own seat.
            const QPointF lifted = m_resultHomes[std::size_t(seat)] + QPointF(0, kPointsRise);
            // The target is measured from the home position, not from where the text is now. With
            // a home at y 40 the target is 140; a text already raised to 140 by the open cards
            // fails the test and is not moved again.
            if (m_fullBand && lost && !ownSeat(seat) && money->node()->localPosition().y() < lifted.y())
                engine::tween::moveLocal(money->node(), lifted, 1.0);
        }
    }
}

void PhomController::onSetCards(protocol::InPacket& frame)
{
    const auto set = readWhole("SET_CARDS", frame, &SetCards::read);
    // A frame that does not ask for a replacement changes nothing.
    if (!set || !set->replaces)
        return;
    m_hand->setCards(set->cards);
}

void PhomController::onSetPlayerAttr(protocol::InPacket& frame)
{
    const auto attr = readWhole("SET_PLAYER_ATTR", frame, &PlayerAttr::read);
    if (!attr)
        return;
    qCInfo(games::lcGames) << "phom: player attribute" << attr->icon << "of slot" << attr->slotId;
    // No other attribute has an effect here. The flag makes showResults lift the losing texts of
    // the other seats, and clearTable lowers it again.
    if (attr->icon == u"full_band")
        m_fullBand = true;
}

// Empties the card lines and hides the face-down hands, without touching the hand, the registry or
// the result texts.
void PhomController::resetLines()
{
    for (int s = 0; s < PhomWidgets::kSeats; ++s) {
        m_melds[std::size_t(s)]->clear();
        m_discards[std::size_t(s)]->clear();
        m_shown[std::size_t(s)]->clear();
        showSeatOrigin(s, false);
    }
    // These describe cards on the lines just emptied. Left in place, they would send the next eat
    // after a card that is gone.
    m_eaten.clear();
    m_lastDiscardSeat = -1;
    m_lastDiscard = -1;
}

// Brings the table back to its empty look, both before a new board is loaded and some time after a
// result.
void PhomController::clearTable()
{
    m_fullBand = false;
    m_resultShown = false;
    m_hand->clear();
    resetLines();
    // The registry also holds cards that lie on no line, such as a back still in flight, so
    // emptying the lines alone would leave them on the screen.
    m_cards.clear();
    if (m_w.stock)
        m_w.stock->setActive(false);
    if (m_w.middleText)
        m_w.middleText->node()->setActive(false);
    for (int seat = 0; seat < PhomWidgets::kSeats; ++seat) {
        m_results[std::size_t(seat)].clear();
        if (const table::SeatView* view = board().view(seat)) {
            view->clearResult();
            if (engine::Text* money = view->money.get()) {
                // The rise has to be stopped first, or it would carry on and move the text away
                // from its home again.
                engine::tween::kill(money->node());
                money->node()->setLocalPosition(m_resultHomes[std::size_t(seat)]);
            }
        }
    }
}

void PhomController::seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what)
{
    // Only a leaving player needs work here: the face-down hand must not stay at an empty seat.
    if (what != table::SeatBoard::Change::Left)
        return;
    if (const auto seat = seatOfSlot(change.slotId))
        showSeatOrigin(*seat, false);
}

void PhomController::seatsRotated()
{
    // The lines were drawn for the old seats; the next match or full state draws them again.
    resetLines();
    m_cards.clear();
    m_hand->clear();
    // m_turn holds a seat number of the old arrangement. After the rotation it could stand for
    // another player and start the automatic draw at the wrong time.
    stopTurn();
}

void PhomController::leaveRegistered(bool on)
{
    m_leaveNotice.show({.notice = m_w.leaveNotice, .text = m_w.leaveNoticeText, .icon = m_w.leaveIcon}, on);
}

void PhomController::leaving()
{
    showButtons(QString());
    // Without a turn, no automatic draw is sent while the player is on the way out.
    stopTurn();
}

void PhomController::openHelp(bool show)
{
    table::showHelpPanel(m_w.help, show);
}

void PhomController::openSetting()
{
    table::openSettings();
}

} // namespace games::cards::phom
