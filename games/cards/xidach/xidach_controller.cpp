/*
 * Turns the server's messages for a Xì Dách table into cards, chips, points and results, and sends
 * the player's hit, stay and bet. Two paths fill the table: the full state reply wipes and
 * rebuilds it at once, and START_MATCH followed by the single messages builds it up with flights.
 * Both lay cards through placeForSlot, which splits the player's own row from the other seats'
 * rows. m_state, m_myIds, m_myDone, m_hasBet and the mode of the clocks together decide which
 * buttons show, so code that changes one of them has to refresh the buttons afterwards.
 */
#include "games/cards/xidach/xidach_controller.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/sound_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_motion.h"
#include "games/cards/xidach/xidach_rules.h"
#include "games/table/bet_steps.h"
#include "games/table/frame_widgets.h"
#include "games/table/full_state.h"
#include "games/table/games_log.h"
#include "games/table/match_result.h"
#include "games/table/table_panels.h"

#include <algorithm>
#include <map>

namespace games::cards::xidach {

using table::readWhole;

namespace {
// The steps are added per card of a batch, so cards dealt together land one after another: the
// third card (order 2) of another seat moves with 0.25 + 0.05 * 2 = 0.35, one of the own row with
// 0.5 + 0.1 = 0.6.
constexpr double kTurnSeconds = 0.25;
constexpr double kTurnStep = 0.01;
constexpr double kTurnBack = 0.125;
constexpr double kDealMove = 0.25;
constexpr double kMyDealMove = 0.5;
constexpr double kMoveStep = 0.05;
constexpr double kDoneSeconds = 1;
constexpr double kDoneScale = 5;
constexpr double kRise = 100;
constexpr double kRiseSeconds = 0.5;
constexpr double kPulseSeconds = 1;
constexpr int kPulses = 5;
constexpr double kPulseScale = 1.2;

// Entry s belongs to seat s; later calls name a stack by its seat number alone.
std::vector<table::ChipStacks::Stack> stacksOf(const XiDachWidgets& w)
{
    std::vector<table::ChipStacks::Stack> out;
    for (int s = 0; s < XiDachWidgets::kSeats; ++s)
        out.push_back({w.stacks[std::size_t(s)], w.stackTexts[std::size_t(s)]});
    return out;
}

std::vector<PointTexts::Box> boxesOf(const XiDachWidgets& w)
{
    std::vector<PointTexts::Box> out;
    for (int s = 0; s < XiDachWidgets::kSeats; ++s)
        out.push_back({w.pointBoxes[std::size_t(s)], w.pointTexts[std::size_t(s)]});
    return out;
}

// The fonts are the points boxes' sizes; a result text keeps the size its seat gave it.
void applyKeepingSize(const table::TextLook& look, engine::Text* text)
{
    const int size = text->fontSize();
    look.applyTo(text);
    text->setFontSize(size);
}

// The largest scale up to `wanted` at which the node's box, grown about its pivot from its
// size at scale 1, stays on the screen; 1 when even that does not fit.
double scaleOnScreen(engine::Node* node, double wanted)
{
    const QPointF keep = node->scale();
    // The corners are measured at scale 1 and the old scale is put back below, so the caller sees
    // no change on the node.
    node->setScale(1);
    const QPointF pivot = node->worldPosition();
    const QRectF r = node->rect();
    double most = wanted;
    // A corner grown by s lies at from + s * (to - from); solving that for the screen's edge gives
    // the largest s. With the pivot at 1800, the corner at 1900 and the edge at 1920, s is 120 /
    // 100 = 1.2. A corner level with the pivot does not move on that axis and sets no limit.
    const auto limit = [&most](double from, double to, double lo, double hi) {
        if (to > from)
            most = std::min(most, (hi - from) / (to - from));
        else if (to < from)
            most = std::min(most, (from - lo) / (from - to));
    };
    for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        const QPointF w = node->localToWorld(corner);
        limit(pivot.x(), w.x(), 0, engine::Engine::kReferenceWidth);
        limit(pivot.y(), w.y(), 0, engine::Engine::kReferenceHeight);
    }
    node->setScale(keep);
    return std::max(1.0, most);
}

// The length of a list is used as the place of the next card, so nodes that are gone or on their
// way out must leave it first.
void prune(std::vector<engine::Weak<engine::Node>>& cards)
{
    std::erase_if(cards, [](const engine::Weak<engine::Node>& c) { return !c.get() || c.get()->isDestroying(); });
}
} // namespace

XiDachController::XiDachController(const XiDachWidgets& widgets)
    : TableController({QString::fromLatin1(kGameKey), QString::fromLatin1(kName), QString::fromLatin1(kMarker),
                       QStringLiteral("XÌ DÁCH"), kSeats},
                      table::frameWidgets(widgets.seats, widgets.emptySeat, widgets.title, widgets.countdown)),
      m_w(widgets),
      m_clocks(table::SeatClocks::ringsOf(widgets.seats)),
      m_stacks(this, stacksOf(widgets), widgets.chip, widgets.effects),
      m_points(boxesOf(widgets), widgets.banner),
      m_betPanel({widgets.betPanel, widgets.slider, widgets.betAmount})
{
}

XiDachController::~XiDachController() = default;

XiDachController* XiDachController::instance()
{
    // Null when the live table controller belongs to another game.
    return dynamic_cast<XiDachController*>(TableController::live());
}

std::optional<std::int64_t> XiDachController::tableBet()
{
    return table::BetSteps::amountOf(services::AppState::instance().currentTableBet);
}

int XiDachController::backgroundIndex(int roomIndex, int count)
{
    if (count <= 0)
        return -1;
    // Rooms 0 to 3 take the first picture, 4 to 7 the second and the rest the third, or the last
    // one there is when there are fewer.
    const int index = roomIndex < 4 ? 0 : roomIndex < 8 ? 1 : 2;
    return std::min(index, count - 1);
}

QPointF XiDachController::seatCardTarget(int seat, int k)
{
    // Seats 0 to 2 lay their cards leftwards from kSeatStart, the others rightwards from 0.
    // placeSeatCards uses the same split at seat 2 to choose which card lies on top; change both
    // together.
    return seat <= 2 ? QPointF(kSeatStart - kSeatStep * k, 0) : QPointF(kSeatStep * k, 0);
}

QPointF XiDachController::myCardTarget(int k)
{
    return QPointF(kMyStep * k, 0);
}

int XiDachController::seatCardCount(int seat) const
{
    if (seat < 0 || seat >= kSeats)
        return 0;
    // Counts only living cards but leaves the list as it is; prune does the removing when cards
    // are placed.
    return int(std::count_if(m_seatCards[std::size_t(seat)].begin(), m_seatCards[std::size_t(seat)].end(),
                             [](const engine::Weak<engine::Node>& c) { return c.get() && !c.get()->isDestroying(); }));
}

int XiDachController::myCardCount() const
{
    return int(std::count_if(m_myCards.begin(), m_myCards.end(),
                             [](const engine::Weak<engine::Node>& c) { return c.get() && !c.get()->isDestroying(); }));
}

void XiDachController::start()
{
    TableController::start();
    // The base start runs first; if another controller is the live one after it, this one leaves
    // the picture alone.
    if (instance() != this || !m_w.background)
        return;
    const services::AppState& state = services::AppState::instance();
    // Four levels to a zone: zone 1, level 2 is room 6 and gets the second picture. Negative
    // values count as 0.
    const int room = std::max(0, state.currentZoneId) * 4 + std::max(0, state.currentTableLevel);
    if (const int index = backgroundIndex(room, int(m_w.backgrounds.size())); index >= 0)
        m_w.background->setSprite(m_w.backgrounds[index]);
}

void XiDachController::update(double dt)
{
    TableController::update(dt);
    m_clocks.step(dt);
    // A bet named by its level is known once the bet list comes: the offer follows it.
    engine::Node* betButton = m_w.stateButtons[2];
    // Checked every frame, so the button's own state serves as the latch: once the offer is up,
    // the panel is not opened again. The waiting test keeps the offer from coming back between
    // sending a bet and its reply.
    if (m_state == u"bet" && betButton && !betButton->activeSelf() && !actions().waiting(QStringLiteral("BET")) &&
        mayBet())
        showBetOffer();
}

void XiDachController::registerGameHandlers(table::HandlerScope& scope)
{
    scope.add(QStringLiteral("SHOW_PLAYER_CARD"), [this](protocol::InPacket& p) { onShowPlayerCard(p); });
    scope.add(QStringLiteral("START_MATCH"), [this](protocol::InPacket& p) { onStartMatch(p); });
    scope.add(QStringLiteral("TAKE_CARD"), [this](protocol::InPacket& p) { onTakeCard(p); });
    scope.add(QStringLiteral("MOVE"), [this](protocol::InPacket& p) { onMove(p); });
    scope.add(QStringLiteral("SET_PLAYER_ATTR"), [this](protocol::InPacket& p) { onSetPlayerAttr(p); });
    scope.add(QStringLiteral("DIVIDE_CHIP"), [this](protocol::InPacket& p) { onDivideChip(p); });
    scope.add(QStringLiteral("GAMEOVER"), [this](protocol::InPacket& p) { onGameOver(p); });
}

void XiDachController::requestTableData()
{
    table::requestFullState(this, [this](protocol::InPacket& reply) { onTableData(reply); });
}

void XiDachController::onTableData(protocol::InPacket& reply)
{
    const auto state = table::readFullState(reply, [](protocol::InPacket& p, const table::TableBlock& block) {
        return Board::read(p, block.playing);
    });
    // A reply that cannot be read leaves the table as it stands; nothing has been cleared yet.
    if (!state)
        return;
    // Timers left by onGameOver would otherwise end the match and clear the table that is about to
    // be drawn.
    match().cancelAll();
    clearTable();
    // Comes before loadBoard, which looks up seats by slot and draws nothing unless a match is
    // being played.
    applyTableState(state->states, state->block);
    loadBoard(state->board, false);
    // The shared clock of one seat is not this table's: its own clocks start from the turn, once
    // the hands say whose clocks run.
    clock().stop();
    // After loadBoard, because turnSet reads m_myIds and m_hasBet to decide whether the bottom
    // seat has a clock.
    turnSet(state->block.turn);
    if (const table::TableState* current = currentState())
        stateEntered(*current);
}

bool XiDachController::ownerDeals() const
{
    // The table's owner is the dealer: it gets no bet offer and plays on the dealer's turn.
    return board().ownsTable();
}

bool XiDachController::playerInMatch() const
{
    // Sitting at the table during a match is not enough; the player must hold cards or have chips
    // down.
    return TableController::playerInMatch() && (!m_myIds.empty() || m_hasBet);
}

QPointF XiDachController::seatPoint(int seat) const
{
    const table::SeatView* view = board().view(seat);
    const engine::Image* avatar = view ? view->avatar.get() : nullptr;
    // Without an avatar the point is the origin, not an error.
    return avatar ? avatar->node()->worldPosition() : QPointF();
}

// --- cards ---

void XiDachController::loadBoard(const Board& layout, bool animate)
{
    if (!isPlaying())
        return;
    for (const Board::Hand& hand : layout.hands) {
        // Cards of a slot without a seat are logged and dropped there, so the check below only has
        // to skip the mark.
        placeForSlot(hand.slotId, hand.cards, Mode::Deal, animate);
        const auto seat = board().seatOfPlayer(hand.slotId);
        if (!seat)
            continue;
        // A finished hand shows its mark in place of its points.
        if (hand.mark == u"done") {
            showDone(*seat);
            if (hand.slotId == board().mySlot())
                m_myDone = true;
        } else {
            showPoint(*seat, hand.pointKey, hand.pointNumber);
        }
    }
    for (const Board::Bet& bet : layout.bets) {
        const auto seat = board().seatOfPlayer(bet.slotId);
        if (!seat || bet.amount <= 0)
            continue;
        m_stacks.setAmount(*seat, bet.amount);
        // Keeps the offer away from a player whose bet is already on the table.
        if (bet.slotId == board().mySlot())
            m_hasBet = true;
    }
}

void XiDachController::placeForSlot(int slot, const std::vector<int>& ids, Mode mode, bool animate)
{
    // The seated test comes first because someone watching has no own row; every slot then goes to
    // its seat's row.
    if (board().map().seated() && slot == board().mySlot()) {
        placeMyCards(ids, mode, animate);
        return;
    }
    const auto seat = board().seatOfPlayer(slot);
    if (!seat) {
        qCWarning(games::lcGames) << "xidach: cards of slot" << slot << "skipped";
        return;
    }
    placeSeatCards(*seat, ids, mode, animate);
}

engine::Node* XiDachController::makeCard(engine::Node* row, int id, double scale, QPointF target, bool beneath,
                                         bool animate, int order, bool dealt)
{
    // A dealt card starts face down and is turned during its flight. Cards shown at the end, and
    // cards laid without animation, are face up from the start.
    engine::Node* card = m_cards.make(row, id, animate && dealt ? CardSide::Back : CardSide::Face);
    // In a row that grows to the left each new card goes under the earlier ones, which keeps the
    // first card on top.
    if (beneath)
        card->setAsFirstSibling();
    card->setScale(scale);
    if (!animate) {
        card->setPosition(target);
        return card;
    }
    // Each animated card counts as one flight, and the landing callback below takes it off again.
    flightStarted();
    if (m_w.deck && dealt)
        card->setWorldPosition(m_w.deck->worldPosition());
    const double move = (row == m_w.myRow ? kMyDealMove : kDealMove) + kMoveStep * order;
    engine::Weak<engine::Node> weak(card);
    // The slide may end after the controller is gone; the token is checked before `this` is
    // touched.
    motion::slideTo(card, target, move, [this, alive = aliveToken()] {
        if (!alive.expired())
            flightLanded();
    });
    if (dealt)
        motion::turnToFace(card, id, kTurnSeconds + kTurnStep * order, kTurnBack);
    return card;
}

void XiDachController::placeSeatCards(int seat, const std::vector<int>& ids, Mode mode, bool animate)
{
    engine::Node* row = m_w.rows[std::size_t(seat)];
    // An empty list returns before the old cards are removed, so showing no cards leaves the row
    // untouched.
    if (!row || ids.empty())
        return;
    auto& cards = m_seatCards[std::size_t(seat)];
    // Show replaces the row with the cards given, while Deal adds to what lies there.
    if (mode == Mode::Show) {
        for (const engine::Weak<engine::Node>& c : cards)
            if (engine::Node* node = c.get())
                m_cards.destroy(node);
        cards.clear();
    }
    prune(cards);
    const int already = int(cards.size());
    if (already + int(ids.size()) > kMaxRowCards)
        qCWarning(games::lcGames) << "xidach: cards beyond a hand's" << kMaxRowCards << "at seat" << seat << "skipped";
    const bool leftwards = seat <= 2;
    // New cards carry on after the living ones: with two in the row, a single taken card gets k =
    // 2 but order 0, so it flies without extra delay. Cards past kMaxRowCards are left out.
    for (int i = 0; i < int(ids.size()) && already + i < kMaxRowCards; ++i) {
        const int k = already + i;
        engine::Node* card = makeCard(row, ids[std::size_t(i)], kSeatScale, seatCardTarget(seat, k), leftwards, animate,
                                      i, mode == Mode::Deal);
        // Shown cards do not come from the deck: they start together at the first card's place and
        // spread out from there.
        if (mode == Mode::Show && animate)
            card->setPosition(seatCardTarget(seat, 0));
        cards.emplace_back(card);
    }
}

// Works like placeSeatCards for the own row, and also keeps the ids. m_myIds is what the hand is
// judged by and what tells the buttons and playerInMatch that the player has cards.
void XiDachController::placeMyCards(const std::vector<int>& ids, Mode mode, bool animate)
{
    engine::Node* row = m_w.myRow;
    if (!row || ids.empty())
        return;
    if (mode == Mode::Show) {
        for (const engine::Weak<engine::Node>& c : m_myCards)
            if (engine::Node* node = c.get())
                m_cards.destroy(node);
        m_myCards.clear();
        // The ids go with the cards; otherwise the shown hand would be judged together with the
        // dealt one.
        m_myIds.clear();
    }
    prune(m_myCards);
    const int already = int(m_myCards.size());
    if (already + int(ids.size()) > kMaxRowCards)
        qCWarning(games::lcGames) << "xidach: own cards beyond a hand's" << kMaxRowCards << "skipped";
    for (int i = 0; i < int(ids.size()) && already + i < kMaxRowCards; ++i) {
        const int id = ids[std::size_t(i)];
        engine::Node* card = makeCard(row, id, 1, myCardTarget(already + i), false, animate, i, mode == Mode::Deal);
        if (mode == Mode::Show && animate)
            card->setPosition(myCardTarget(0));
        m_myCards.emplace_back(card);
        m_myIds.push_back(id);
    }
    // A hand of these cards is over by itself: hit and stay go.
    const rules::Hand hand = rules::judge(cardIdsOnly(m_myIds));
    // Under and Enough leave the hand open. The flag is only set here, not taken back;
    // onStartMatch resets it for the next match.
    if (hand.standing != rules::Standing::Under && hand.standing != rules::Standing::Enough)
        m_myDone = true;
    updatePlayButtons();
}

void XiDachController::flightStarted()
{
    // The effects layer is on from the first of several overlapping flights to the last landing:
    // with two cards the count goes 0, 1, 2, 1, 0 and only the first and last steps switch it.
    if (m_flights++ == 0 && m_w.effects)
        m_w.effects->setActive(true);
}

void XiDachController::flightLanded()
{
    // A landing that finds the count already at zero, as after clearCards, changes nothing.
    if (m_flights > 0 && --m_flights == 0 && m_w.effects)
        m_w.effects->setActive(false);
}

void XiDachController::clearCards()
{
    m_cards.clear();
    for (auto& cards : m_seatCards)
        cards.clear();
    m_myCards.clear();
    m_myIds.clear();
    // Set back by hand because the flying cards have just been destroyed. A leftover count would
    // keep the next deal's first flight from switching the layer on.
    m_flights = 0;
    if (m_w.effects)
        m_w.effects->setActive(false);
}

void XiDachController::clearTable()
{
    // Clears what is drawn, and the own ids with the cards, but not m_myDone or m_hasBet.
    clearCards();
    m_stacks.clear();
    m_points.hideAll();
    for (int seat = 0; seat < kSeats; ++seat)
        if (const table::SeatView* view = board().view(seat))
            view->clearResult();
}

// --- handlers ---

void XiDachController::onStartMatch(protocol::InPacket& frame)
{
    const auto layout = readWhole("START_MATCH", frame, [](protocol::InPacket& p) {
        // The values per slot come before the hands in this message and are not used, but they
        // must be read past to reach the board.
        table::skipSlotValues(p);
        return Board::read(p, true);
    });
    if (!layout)
        return;
    table::playUiSound("card_start");
    beginMatch();
    clearTable();
    // Both flags are reset before loadBoard, which may set them again at once: a dealt hand can be
    // over by itself and bets can come with the deal.
    m_myDone = false;
    m_hasBet = false;
    loadBoard(*layout, true);
}

void XiDachController::onTakeCard(protocol::InPacket& frame)
{
    const auto taken = readWhole("TAKE_CARD", frame, &TakeCard::read);
    if (!taken)
        return;
    table::playUiSound("card_drop");
    // One card is a batch of one, added to the end of the slot's row.
    placeForSlot(taken->slotId, {taken->card}, Mode::Deal, true);
}

void XiDachController::onMove(protocol::InPacket& frame)
{
    const auto move = readWhole("MOVE", frame, &CardsMove::read);
    if (!move)
        return;
    table::playUiSound("card_drop");
    qCDebug(games::lcGames) << "xidach: MOVE of" << move->cards.size() << "cards to slot" << move->targetSlot;
    // Only the slot the cards go to matters here; they fly from the deck like dealt ones.
    placeForSlot(move->targetSlot, move->cards, Mode::Deal, true);
}

void XiDachController::onShowPlayerCard(protocol::InPacket& frame)
{
    const auto shown = readWhole("SHOW_PLAYER_CARD", frame, &ShownHand::read);
    if (!shown)
        return;
    // Looked up before anything is placed, so for a slot without a seat neither cards nor points
    // appear.
    const auto seat = board().seatOfPlayer(shown->slotId);
    if (!seat)
        return;
    placeForSlot(shown->slotId, shown->cards, Mode::Show, true);
    showPoint(*seat, shown->pointKey, shown->pointNumber);
}

void XiDachController::showPoint(int seat, const QString& key, const QString& number)
{
    const std::optional<PointText> point = pointText(key, number);
    if (!point) {
        // A key that gives no text blanks the seat's box, so that the points of an earlier hand do
        // not stay.
        m_points.show(seat, QString(), m_w.fonts[0]);
        return;
    }
    m_points.show(seat, point->text, m_w.fonts[std::size_t(point->font)]);
    // The banner is for the player's own special hand; the same hand at another seat shows only in
    // its box.
    if (point->font == kBannerFont && board().map().isOwnSeat(seat))
        m_points.banner(point->text, m_w.fonts[std::size_t(point->font)]);
}

void XiDachController::showDone(int seat)
{
    const table::SeatView* view = board().view(seat);
    engine::Text* grade = view ? view->grade.get() : nullptr;
    if (!grade)
        return;
    // Uses the grade text that showResult later writes the result into; clearResult on the seat's
    // view takes it away.
    applyKeepingSize(m_w.fonts[1], grade);
    grade->setText(QStringLiteral("XONG"));
    engine::Node* node = grade->node();
    // A pulse still running on this text would go on changing the scale set below.
    engine::tween::kill(node);
    // Huge as it drops in, but whole on the screen: a seat by the edge starts it smaller.
    node->setScale(scaleOnScreen(node, kDoneScale));
    node->setActive(true);
    engine::tween::scale(node, 1.0, kDoneSeconds).ease(engine::Ease::OutBounce);
}

void XiDachController::onSetPlayerAttr(protocol::InPacket& frame)
{
    const auto attr = readWhole("SET_PLAYER_ATTR", frame, &PlayerAttr::read);
    if (!attr)
        return;
    const bool mine = board().map().seated() && attr->slotId == board().mySlot();
    // Any attribute for the own slot closes the bet panel, even one whose seat is not found below.
    if (mine)
        showToPanel(false);
    const auto seat = board().seatOfPlayer(attr->slotId);
    if (!seat) {
        qCWarning(games::lcGames) << "xidach: attribute of slot" << attr->slotId << "skipped";
        return;
    }
    if (attr->icon == u"done") {
        showDone(*seat);
        if (mine) {
            m_myDone = true;
            updatePlayButtons();
        }
    } else if (attr->icon == u"bet") {
        bool ok = false;
        // The amount comes as text; anything that is not a whole number above zero is dropped
        // before chips move or m_hasBet is set.
        const qlonglong amount = attr->content.toLongLong(&ok);
        if (!ok || amount <= 0) {
            qCWarning(games::lcGames) << "xidach: a bet of" << attr->content << "dropped";
            return;
        }
        // The chips start from the seat's avatar, unlike the bets of loadBoard, which have no
        // starting point.
        m_stacks.showBet(*seat, amount, seatPoint(*seat));
        if (mine)
            m_hasBet = true;
    } else {
        // Every other icon is taken as a points key, with the content as its number.
        showPoint(*seat, attr->icon, attr->content);
    }
}

void XiDachController::onDivideChip(protocol::InPacket& frame)
{
    const auto divide = readWhole("DIVIDE_CHIP", frame, &DivideChip::read);
    if (!divide)
        return;
    const auto dealer = board().seatOfPlayer(divide->dealerSlot);
    if (!dealer) {
        qCWarning(games::lcGames) << "xidach: chips of dealer slot" << divide->dealerSlot << "skipped";
        return;
    }
    // The dealer pays after the losers' chips have come in; a seat paid twice is paid once, in full.
    std::vector<int> paidOrder;
    // The map adds up and the vector keeps the order in which seats first appear. Entries of -100
    // for seat 1 and +50 twice for seat 3 give one move of -100 to the dealer at once and one of
    // 100 to seat 3 after kPayDelay.
    std::map<int, std::int64_t> paid;
    for (const DivideChip::Entry& entry : divide->entries) {
        const auto seat = board().seatOfPlayer(entry.slotId);
        // The dealer's own entry is skipped, since its chips already move as the other side of
        // each seat's entry.
        if (!seat || *seat == *dealer || entry.amount == 0)
            continue;
        if (entry.amount < 0) {
            m_stacks.move(*seat, *dealer, entry.amount, 0);
        } else {
            if (!paid.contains(*seat))
                paidOrder.push_back(*seat);
            paid[*seat] += entry.amount;
        }
    }
    for (int seat : paidOrder)
        m_stacks.move(*dealer, seat, paid[seat], kPayDelay);
}

void XiDachController::showResult(int seat, const table::GameOverEntry& entry)
{
    const table::SeatView* view = board().view(seat);
    if (!view)
        return;
    if (engine::Text* grade = view->grade.get()) {
        // Any grade that is neither a win nor a draw reads as a loss.
        const bool win = entry.grade == kGradeWin;
        const bool draw = entry.grade == kGradeDraw;
        applyKeepingSize(m_w.fonts[win ? 1 : draw ? 3 : 0], grade);
        grade->setText(win ? QStringLiteral("Thắng") : draw ? QStringLiteral("Hòa") : QStringLiteral("Thua"));
        engine::Node* node = grade->node();
        engine::tween::kill(node);
        node->setScale(1);
        node->setActive(true);
        // The pulses last for seconds and the seat's node may go before they end, so the callback
        // holds it weakly. It sets the scale to 1 whatever size the last pulse leaves.
        engine::Weak<engine::Node> weak(node);
        engine::tween::scale(node, kPulseScale, kPulseSeconds).loops(kPulses).onComplete([weak] {
            if (engine::Node* n = weak.get())
                n->setScale(1);
        });
    }
    if (engine::Text* money = view->money.get()) {
        // Zero takes the winner's font; only a real loss takes the other.
        applyKeepingSize(m_w.fonts[entry.money >= 0 ? 1 : 0], money);
        money->setText(table::MatchResult::moneyText(entry.money));
        engine::Node* node = money->node();
        engine::tween::kill(node);
        // The seat's layout decides where the text rests: it starts 100 below that place and rises
        // back to it.
        const QPointF place = node->position();
        node->setPosition(place - QPointF(0, kRise));
        node->setActive(true);
        engine::tween::move(node, place, kRiseSeconds);
    }
}

void XiDachController::onGameOver(protocol::InPacket& frame)
{
    const auto over = readWhole("GAMEOVER", frame, &table::GameOverWithNote::read);
    if (!over)
        return;
    // Input is shut first: with the clocks stopped, the panel closed and the buttons hidden,
    // nothing can be played while the results show.
    m_clocks.stop(false);
    m_betPanel.close();
    for (engine::Node* button : m_w.stateButtons)
        if (button)
            button->setActive(false);
    for (const table::GameOverEntry& entry : over->over.entries) {
        const auto seat = board().seatOfPlayer(entry.slotId);
        if (!seat) {
            qCWarning(games::lcGames) << "xidach: result of slot" << entry.slotId << "skipped";
            continue;
        }
        // Only the player's own result is heard here, and a draw sounds like a loss.
        if (board().map().isOwnSeat(*seat))
            services::SoundManager::instance().PlayUISound(entry.grade == kGradeWin ? QStringLiteral("phom_win")
                                                                                    : QStringLiteral("lost"));
        showResult(*seat, entry);
    }
    // A player on the way out sees no coins.
    const bool fromList = services::AppState::instance().currentScreen.contains(QLatin1String("TableList"));
    if (!leave().registered() && fromList) {
        // The match's end is heard whoever won; the coins fly only where someone did.
        const table::MatchResult result = table::MatchResult::of(over->over);
        table::playUiSound("bet");
        std::vector<QPointF> points(m_w.coinPoints.begin(), m_w.coinPoints.end());
        result.flyCoins(board(), points, m_w.effects);
    }
    // Playing, the own ids and the bet outlast the message by kMatchEndSeconds, and the cards stay
    // on the table until the second timer clears it. Both timers belong to the match, so the
    // cancelAll in onTableData drops them when a full state comes first.
    match().after(kMatchEndSeconds, [this] {
        setPlaying(false);
        m_myIds.clear();
        m_hasBet = false;
    });
    match().after(kClearSeconds, [this] { clearTable(); });
    endMatch();
}

// --- seats, turns, states ---

void XiDachController::turnSet(const table::SetTurn& turn)
{
    // Without time to run the clocks stop. Zero and a negative time differ only in the flag handed
    // to stop.
    if (turn.seconds == 0) {
        m_clocks.stop(true);
    } else if (turn.seconds < 0) {
        m_clocks.stop(false);
    } else {
        const auto ownerSeat = board().seatOfPlayer(board().ownerSlot());
        // Slot -1 means all players at once: every seated one but the owner gets a clock. If the
        // owner has no seat, nobody is left out.
        if (turn.slotId == -1) {
            std::vector<int> running;
            for (const auto& [slot, player] : board().players())
                if (const auto seat = board().seatOfPlayer(slot); seat && seat != ownerSeat)
                    running.push_back(*seat);
            m_clocks.startPlayers(running, turn.seconds, turn.elapsed);
            // The bottom seat's clock is the player's own: none while watching or out of the match.
            if (!board().map().seated() || (m_myIds.empty() && !m_hasBet && m_state != u"bet"))
                m_clocks.hideSeat(0);
        } else if (turn.slotId >= 0 && ownerSeat) {
            // The clock goes to the owner's seat whichever slot the turn names: a single turn in
            // this game is the dealer's. Other slot values, or an owner without a seat, stop the
            // clocks instead.
            m_clocks.startSeat(*ownerSeat, turn.seconds, turn.elapsed);
        } else {
            m_clocks.stop(true);
        }
    }
    // Last, because the buttons depend on the mode the clocks have just been given.
    updatePlayButtons();
}

void XiDachController::stateEntered(const table::TableState& state)
{
    // Stored before anything else: showBetOffer and updatePlayButtons below both read it.
    m_state = state.name;
    // All three go first, so a state with no buttons of its own ends with none showing.
    for (engine::Node* button : m_w.stateButtons)
        if (button)
            button->setActive(false);
    if (state.name == u"bet")
        showBetOffer();
    else
        m_betPanel.close();
    updatePlayButtons();
}

bool XiDachController::mayBet() const
{
    // The dealer does not bet, a player bets once a match, and both the table's bet and enough
    // balance for one step of it must be known.
    return m_state == u"bet" && board().map().seated() && !ownerDeals() && !m_hasBet && tableBet() &&
           maxBetSteps() >= 1;
}

int XiDachController::maxBetSteps() const
{
    const auto bet = tableBet();
    if (!bet)
        return 0;
    const services::AppState& state = services::AppState::instance();
    const table::SeatRecord* me = board().playerInSlot(board().mySlot());
    // The seat's record is preferred as the balance at this table; the account's balance stands in
    // when the player has no record here.
    const std::int64_t balance = me ? me->balance : state.chipBalance;
    return table::BetSteps::maxSteps(*bet, state.tableMaxBet, balance);
}

void XiDachController::showBetOffer()
{
    // Also withdraws the offer, so callers may call it whenever something changed without testing
    // first.
    if (!mayBet()) {
        setButton(2, false);
        m_betPanel.close();
        return;
    }
    setButton(2, true);
    showToPanel(true);
}

void XiDachController::updatePlayButtons()
{
    // Hit and stay need the prepare state, a seat, cards in hand and a hand that is not over.
    bool on = m_state == u"prepare" && board().map().seated() && !m_myIds.empty() && !m_myDone;
    if (on) {
        // A clock on a single seat means the dealer's turn. The dealer may act only then, the
        // other players only outside it.
        const bool dealersTurn = m_clocks.mode() == table::SeatClocks::Mode::Seat;
        on = ownerDeals() ? dealersTurn : !dealersTurn;
    }
    // Button 0 is hit and 1 is stay. Each stays hidden while its own request waits for a reply.
    for (int i = 0; i < 2; ++i)
        setButton(i, on && !actions().waiting(i == 0 ? QStringLiteral("HIT") : QStringLiteral("STAY")));
}

void XiDachController::setButton(int index, bool on)
{
    if (engine::Node* button = m_w.stateButtons[std::size_t(index)])
        button->setActive(on);
}

std::vector<engine::Node*> XiDachController::playButtons() const
{
    return {m_w.stateButtons[0], m_w.stateButtons[1]};
}

void XiDachController::stateBtnAct(const QString& action)
{
    if (action == u"hit" || action == u"stay") {
        // Checked again on the click, since the hand may have ended after the button was shown.
        if (m_myDone || m_myIds.empty())
            return;
        const QString command = action == u"hit" ? QStringLiteral("HIT") : QStringLiteral("STAY");
        actions().send(command, table::ActionSender::Untracked, {}, playButtons(),
                       [this](protocol::InPacket&) { updatePlayButtons(); });
    } else if (action == u"bet") {
        if (!mayBet())
            return;
        // Read before the panel closes, and kept in m_lastBetSteps so that the next offer opens at
        // the same place.
        const int steps = m_betPanel.steps();
        if (steps < 1)
            return;
        m_lastBetSteps = steps;
        m_betPanel.close();
        // What is sent is the number of steps, not an amount. The reply marks the bet as made,
        // which ends the offer; the other callback brings button and panel back through
        // showBetOffer.
        actions().send(
            QStringLiteral("BET"), table::ActionSender::Untracked,
            [steps](protocol::OutPacket& request) { request.WriteShort(steps); }, {m_w.stateButtons[2]},
            [this](protocol::InPacket&) { m_hasBet = true; }, [this] { showBetOffer(); });
    }
}

void XiDachController::showToPanel(bool show)
{
    if (!show) {
        m_betPanel.close();
        return;
    }
    // Asked for again although mayBet tests it too, because the amount itself is needed to open
    // the panel.
    const auto bet = tableBet();
    if (!mayBet() || !bet)
        return;
    m_betPanel.open(*bet, maxBetSteps(), m_lastBetSteps);
}

void XiDachController::sliderChanged()
{
    m_betPanel.refresh();
}

void XiDachController::sliderChaned2(const QString& direction)
{
    // "cong" passes true; any other word passes false.
    m_betPanel.step(direction == u"cong");
}

void XiDachController::showHelpPanel(bool show)
{
    table::showHelpPanel(m_w.help, show);
}

void XiDachController::openSetting()
{
    table::openSettings();
}

void XiDachController::test(int seat)
{
    const table::SeatView* view = board().view(seat);
    engine::Text* money = view ? view->money.get() : nullptr;
    if (!money)
        return;
    // The same rise as the money text in showResult, taking one second and leaving text and font
    // as they are.
    engine::Node* node = money->node();
    engine::tween::kill(node);
    const QPointF place = node->position();
    node->setPosition(place - QPointF(0, kRise));
    node->setActive(true);
    engine::tween::move(node, place, 1.0);
}

void XiDachController::seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what)
{
    // Only a player leaving matters: the result and the clock belonged to that player and must not
    // pass to the next one on the seat. Cards and chips are not touched here.
    if (what != table::SeatBoard::Change::Left)
        return;
    if (const auto seat = board().seatOfPlayer(change.slotId)) {
        if (const table::SeatView* view = board().view(*seat))
            view->clearResult();
        m_clocks.hideSeat(*seat);
    }
}

// Clearing the cards also empties m_myIds, so hit and stay are refused in stateBtnAct until the
// own cards have been laid again.
void XiDachController::seatsRotated()
{
    // The rows were drawn for the old seats; the table's next full state or deal draws them again.
    clearCards();
    m_stacks.clear();
    m_points.hideAll();
}

void XiDachController::leaveRegistered(bool on)
{
    m_leaveNotice.show({.notice = m_w.leaveNotice, .text = m_w.leaveNoticeText, .icon = m_w.leaveIcon}, on);
}

// Takes away the controls only: cards, chips and results stay as they are, and m_state keeps its
// value.
void XiDachController::leaving()
{
    m_betPanel.close();
    for (engine::Node* button : m_w.stateButtons)
        if (button)
            button->setActive(false);
}

} // namespace games::cards::xidach
