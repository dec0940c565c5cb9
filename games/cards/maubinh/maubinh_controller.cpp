/*
 * Runs the player's side of a table where each hand is split into bands of 5, 5 and 3 cards.
 * Server frames drive it: a match start or a table snapshot goes through reset() and loadBoard()
 * into the deal, shown hands and the drop feed the comparison, and a game over shows results and
 * schedules the clean-up. m_bands holds the own card ids and m_cardViews the nodes showing them,
 * so a swap changes both. Deal, comparison, result and reset run on separate timelines whose steps
 * fire later, which is why reset() cancels all four before it clears the match.
 */
#include "games/cards/maubinh/maubinh_controller.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/shell_dialogs.h"
#include "core/services/sound_manager.h"
#include "core/net/log_hook.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/effects/coin_effects.h"
#include "games/cards/common/board_walk.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_motion.h"
#include "games/table/frame_widgets.h"
#include "games/table/full_state.h"
#include "games/table/games_log.h"
#include "games/table/match_result.h"
#include "games/table/table_frames.h"
#include "games/table/table_panels.h"

#include <QRandomGenerator>
#include <algorithm>

namespace games::cards::maubinh {

using table::readWhole;

namespace {
constexpr int kSeats = MaubinhWidgets::kSeats;
constexpr int kBands = MaubinhWidgets::kBands;
// The own deal: a card every kDealGap, flying kDealFly, turning kTurn each way.
constexpr double kDealGap = 0.05;
constexpr double kDealFly = 0.1;
constexpr double kTurn = 0.1;
constexpr double kSeatDealGap = 0.125;
constexpr double kSeatDealFly = 0.5;
constexpr double kBoardSeconds = 0.25;
constexpr double kSortSeconds = 0.5;
// Half of a card's turn in the comparison; the whole turn takes 0.25 s.
constexpr double kFlip = 0.125;
// The card shown for a seat's card the server did not lay open.
constexpr int kMissingFace = 15;

// A null widget is skipped, so callers need not check each one before switching it.
void setShown(engine::Node* node, bool on)
{
    if (node)
        node->setActive(on);
}

// Switches the whole node that carries the text, not the component alone.
void setShown(engine::Text* text, bool on)
{
    if (text)
        text->node()->setActive(on);
}

// Key of one seat's band in m_cardViews: seat 2, band 0 gives 21. The last digit runs from 1 to 3,
// so keys of different seats can't meet.
int keyOf(int seat, int band)
{
    return seat * 10 + band + 1;
}

} // namespace

namespace {
// Runs as an argument of the base constructor, before the controller's own members exist, so it
// may draw on constants only.
table::TableController::Setup setupOf()
{
    table::TableController::Setup setup{QString::fromLatin1(MauBinhController::kGameKey),
                                        QString::fromLatin1(MauBinhController::kName),
                                        QString::fromLatin1(MauBinhController::kScene), QStringLiteral("MẬU BINH"), kSeats};
    setup.joinSoundForNewSeatOnly = true;
    // The owner may put a player out from the seat's profile.
    setup.kickFromProfile = true;
    return setup;
}
} // namespace

// The base is complete before the members are built, so match() can already be handed to the four
// timelines here.
MauBinhController::MauBinhController(const MaubinhWidgets& widgets)
    : TableController(setupOf(),
                      table::frameWidgets(widgets.seats, widgets.addPlayerIcon, widgets.title, widgets.countdown)),
      m_w(widgets), m_clock(table::SeatClocks::ringsOf(widgets.seats)), m_deal(match()), m_compare(match()),
      m_result(match()), m_reset(match())
{
}

MauBinhController::~MauBinhController() = default;

// Null when no table is live or the live one belongs to another game, as the cast then fails.
MauBinhController* MauBinhController::instance()
{
    return dynamic_cast<MauBinhController*>(TableController::live());
}

// -1 tells start() to leave the picture alone. A single picture is taken without a draw, because
// count - 1 would give the generator an empty range.
int MauBinhController::backgroundIndex(int count, QRandomGenerator& random)
{
    if (count <= 0)
        return -1;
    return count == 1 ? 0 : int(random.bounded(count - 1));
}

// After the base has started, only the live controller goes on to set the help page and the
// background.
void MauBinhController::start()
{
    TableController::start();
    if (instance() != this)
        return;
    changeHelpTog(0);
    if (m_w.background)
        if (const int index = backgroundIndex(int(m_w.backgrounds.size()), *QRandomGenerator::global()); index >= 0)
            m_w.background->setSprite(m_w.backgrounds[index]);
}

void MauBinhController::update(double dt)
{
    TableController::update(dt);
    m_clock.step(dt);
    // Calls clockAhead() once for each started clock, on the first step with at most kSubmitLead
    // seconds left. The mode is tested because a stopped clock also reports 0 seconds left, and
    // the flag is set before the call so the next step doesn't repeat it; startClock() clears it.
    if (m_clock.mode() != table::SeatClocks::Mode::Stopped && !m_aheadFired && clockLeft() <= kSubmitLead) {
        m_aheadFired = true;
        clockAhead();
    }
}

// Seconds left, worked out from the rings' fill: a fill of 0.25 on a 60-second clock gives 15.
double MauBinhController::clockLeft() const
{
    return m_clock.mode() == table::SeatClocks::Mode::Stopped ? 0.0 : m_clock.fill() * m_clockLength;
}

void MauBinhController::registerGameHandlers(table::HandlerScope& scope)
{
    // Each handler below returns without touching the match when readWhole() yields no value, so a
    // frame that can't be read leaves the table as it was.
    services::AppState::instance().handShowCommand = QString::fromLatin1(kBaiDepCommand);
    scope.add(QStringLiteral("START_MATCH"), [this](protocol::InPacket& p) { onStartMatch(p); });
    scope.add(QStringLiteral("DROP"), [this](protocol::InPacket& p) { onDrop(p); });
    scope.add(QStringLiteral("SHOW_PLAYER_CARD"), [this](protocol::InPacket& p) { onShowPlayerCard(p); });
    scope.add(QStringLiteral("SET_PLAYER_ATTR"), [this](protocol::InPacket& p) { onSetPlayerAttr(p); });
    scope.add(QStringLiteral("GAMEOVER"), [this](protocol::InPacket& p) { onGameOver(p); });
}

void MauBinhController::requestTableData()
{
    table::requestFullState(this, [this](protocol::InPacket& reply) { onTableData(reply); });
}

void MauBinhController::onTableData(protocol::InPacket& reply)
{
    const auto state = table::readFullState(reply, [](protocol::InPacket& p, const table::TableBlock&) {
        return BandBoard::read(p);
    });
    if (!state)
        return;
    // The shared table state goes in before the rest, since isPlaying(), the players and the seat
    // map are read further down.
    applyTableState(state->states, state->block);
    // No seat has a turn of its own here: the one clock is the arranging clock below.
    clock().stop();
    reset();
    // No seat's turn: the arranging clock of everyone, its length and the time gone.
    const table::SetTurn& turn = state->block.turn;
    int gone = 0;
    // A turn of 60 seconds with 20 elapsed leaves 40 for loadBoard(). The clamp stops an elapsed
    // time beyond the length from giving a negative rest, which loadBoard() would take for an
    // unknown clock.
    if (turn.slotId == -1 && turn.seconds >= 1) {
        m_clockLength = turn.seconds;
        gone = std::clamp(turn.elapsed, 0, turn.seconds);
    }
    // Slots are remembered, not seats, so a rotation of the seats doesn't change who took part.
    // The final totals use this to tell a draw from a seat that sat out, and it is filled after
    // reset() because reset() empties it.
    if (isPlaying())
        for (const auto& [slot, player] : board().players())
            m_inMatch.insert(slot);
    // A watcher sees the other seats' clock too.
    if (loadBoard(state->board, false, m_clockLength > 0 ? m_clockLength - gone : -1) && m_clockLength > 0)
        startClock(m_clockLength, gone);
}

// Narrows the base's answer: the player must also have been listed with cards in the board.
bool MauBinhController::playerInMatch() const
{
    return TableController::playerInMatch() && m_dealt;
}

// The gate for arranging, closing, submitting and the own clock ring. m_dealt says only that some
// own band was listed; the sizes must fit as well, so a hand of 5, 5 and 2 cards is refused.
bool MauBinhController::threeBandsDealt() const
{
    if (!m_dealt)
        return false;
    for (int b = 0; b < kBands; ++b)
        if (int(m_bands[std::size_t(b)].size()) != rules::kBandSizes[std::size_t(b)])
            return false;
    return true;
}

// Leaves out slots not dealt yet and cards that are gone or being destroyed. A position in the
// result therefore equals the card's slot only while the band is complete.
std::vector<engine::Node*> MauBinhController::bandCards(int seat, int band) const
{
    std::vector<engine::Node*> out;
    const auto it = m_cardViews.find(keyOf(seat, band));
    if (it == m_cardViews.end())
        return out;
    for (const auto& card : it->second)
        if (engine::Node* node = card.get(); node && !node->isDestroying())
            out.push_back(node);
    return out;
}

// --- the match's start, the deal ---

void MauBinhController::onStartMatch(protocol::InPacket& frame)
{
    // The slot values stand before the board in this frame. They must be read past although
    // nothing here uses them, or BandBoard::read would start at the wrong place.
    const auto layout = readWhole("START_MATCH", frame, [](protocol::InPacket& p) {
        table::skipSlotValues(p);
        return BandBoard::read(p);
    });
    if (!layout)
        return;
    if (entry::CoinEffects* coins = entry::CoinEffects::instance())
        coins->delCoins();
    table::playUiSound("start_match");
    beginMatch();
    reset();
    for (const auto& [slot, player] : board().players())
        m_inMatch.insert(slot);
    // A fresh deal doesn't look at the time left, so -1 will do. The length is the one kept from
    // turnSet() or a snapshot; while there is none, the rings wait for turnSet().
    if (loadBoard(*layout, true, -1) && m_clockLength > 0)
        startClock(m_clockLength, 0);
}

// Clears the way for a new match or a snapshot. m_clockLength is left alone on purpose of order:
// onStartMatch() starts the clock from it after this call.
void MauBinhController::reset()
{
    // Nothing of the last match reaches into what follows: its comparison, result and reset.
    m_deal.cancel();
    m_compare.cancel();
    m_result.cancel();
    m_reset.cancel();
    m_clock.stop(true);
    clearCards();
    hideResults();
    m_autoSubmitted = false;
    m_arrangementClosed = false;
    m_dealFinished = false;
    m_instantWinShown = false;
    m_comparisonDone = false;
    m_inMatch.clear();
    m_drop = {};
    hideButtons({0, 1, 2, 3});
}

// Shared by reset() and the delayed clean-up after a game over, so the four timelines and the
// match flags are left to the callers. The swap and the prepared entries go first, as they refer
// to the cards cleared after them.
void MauBinhController::clearCards()
{
    m_swap.cancel();
    m_prepared.clear();
    m_dragging = false;
    m_cards.clear();
    m_cardViews.clear();
    m_shown.clear();
    m_bands = {};
    m_arrangement = {};
    m_dealt = false;
    // The step that would lift the blocker may have been cancelled with its deal or swap. Left on,
    // it would make acceptsTouch() refuse further presses.
    setShown(m_w.blocker, false);
    if (m_w.ownBoard)
        m_w.ownBoard->setScale(1);
}

void MauBinhController::hideResults()
{
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::size_t i = std::size_t(seat);
        setShown(m_w.handLabelPanels[i], false);
        setShown(m_w.pointsPanels[i], false);
        setShown(m_w.points[i], false);
        setShown(m_w.statuses[i], false);
        if (const table::SeatView* view = board().view(seat))
            view->clearResult();
    }
    // Covers and name boxes belong to the own hand, so they are indexed by band instead of by
    // seat.
    for (int b = 0; b < kBands; ++b) {
        setShown(m_w.bandCovers[std::size_t(b)], false);
        setShown(m_w.bandNameBoxes[std::size_t(b)], false);
    }
    setShown(m_w.summary, false);
    setShown(m_w.doneImage, false);
}

// Takes the own bands out of the layout and deals the hands. False means nothing was dealt, and
// the callers then leave the clock off. clockLeft is in seconds, negative when unknown; fresh
// chooses the animated deal over cards simply laid down.
bool MauBinhController::loadBoard(const BandBoard& layout, bool fresh, double clockLeft)
{
    rules::Bands own;
    bool listed = false;
    walkBoard(layout, board().map(), "maubinh", {.middle = {}, .own = [&own, &listed](int, const BandBoard::Line& line) {
                  const int band = line.kind - 1;
                  // Kinds count from 1, so kind 3 is band index 2. A line that is skipped leaves
                  // its band empty, and threeBandsDealt() then refuses the hand.
                  if (band < 0 || band >= kBands || !line.isList()) {
                      qCWarning(games::lcGames) << "maubinh: line" << line.kind << "of the own slot skipped";
                      return;
                  }
                  own[std::size_t(band)] = cardIdsOnly(line.cards);
                  listed = true;
              }, .other = {}});
    // A watcher of a running match passes with nothing listed, so the other seats still get their
    // cards.
    if (!isPlaying() && !listed)
        return false;
    // A snapshot this late in the clock deals nothing: there is no time left to arrange.
    if (!fresh && clockLeft >= 0 && clockLeft < kSnapshotMinimum)
        return false;
    // Both members are set before dealHands(), which decides by them whether the own hand can be
    // dealt.
    m_bands = own;
    m_dealt = listed;
    dealHands(fresh);
    return true;
}

void MauBinhController::dealHands(bool fresh)
{
    m_cardViews.clear();
    // One timeline carries the own deal and those of the other seats. It is restarted here, before
    // they add their steps, so that none wipes out another's.
    m_deal.restart();
    // The deal clears the last match's closed arrangement: the new one opens.
    m_arrangementClosed = false;
    if (threeBandsDealt())
        dealOwn(fresh);
    else if (m_dealt)
        qCWarning(games::lcGames) << "maubinh: the own bands are not of 5, 5 and 3 cards; nothing to arrange";
    for (int seat = 1; seat < kSeats; ++seat)
        if (board().playerAtSeat(seat))
            dealSeat(seat, fresh);
}

void MauBinhController::dealOwn(bool fresh)
{
    engine::Node* boardNode = m_w.ownBoard;
    if (!boardNode)
        return;
    // Sized ahead because a fresh deal runs from the last card back and stores each one by its
    // slot. Slots still waiting stay null, and bandCards() passes over them.
    for (int b = 0; b < kBands; ++b)
        m_cardViews[keyOf(0, b)].resize(m_bands[std::size_t(b)].size());
    // Holds nothing but `this`, so it can be copied into steps that run after dealOwn() has
    // returned. A missing row gives null and the card is skipped.
    const auto make = [this](int b, int p) -> engine::Node* {
        engine::Node* row = m_w.bands[0][std::size_t(b)];
        if (!row)
            return nullptr;
        engine::Node* card = m_cards.make(row, -1, CardSide::Back);
        card->setScale(kOwnCardScale);
        auto* ctrl = card->addComponent<HandCardCtrl>(this);
        ctrl->setDragLayer(m_w.dragLayer);
        m_cardViews[keyOf(0, b)][std::size_t(p)] = card;
        return card;
    };
    // A snapshot lays the cards face up at once, with the board at its open size and no blocker,
    // and goes straight to the buttons.
    if (!fresh) {
        for (int b = 0; b < kBands; ++b)
            for (int p = 0; p < int(m_bands[std::size_t(b)].size()); ++p)
                if (engine::Node* card = make(b, p)) {
                    card->setPosition(bandSlot(0, b, p));
                    showFace(card, m_bands[std::size_t(b)][std::size_t(p)]);
                }
        boardNode->setScale(kOpenScale);
        ownDealt();
        return;
    }
    // Keeps acceptsTouch() from taking presses while cards are in the air; a later step of the
    // same timeline lifts it.
    setShown(m_w.blocker, true);
    // From the last card of band 2 back to the first of band 0, one after another.
    for (int k = rules::kHandSize - 1; k >= 0; --k) {
        // Splits the flat index into band and place: 12 is band 2, place 2; 7 is band 1, place 2;
        // 0 is band 0, place 0.
        const int b = k < 10 ? k / 5 : 2;
        const int p = k < 10 ? k % 5 : k - 10;
        m_deal.then([this, make, b, p] {
            engine::Node* card = make(b, p);
            if (!card)
                return;
            // The start is given in world space because the card already hangs under its row,
            // whereas bandSlot() is a place inside that row. The deal point counts from the screen
            // node when there is one.
            const QPointF from = m_w.screen ? m_w.screen->worldPosition() + m_w.dealPoint : m_w.dealPoint;
            card->setWorldPosition(from);
            const int id = m_bands[std::size_t(b)][std::size_t(p)];
            // The card can be destroyed before its flight ends, so the callback holds it weakly.
            engine::Weak<engine::Node> weak(card);
            motion::slideTo(card, bandSlot(0, b, p), kDealFly, [weak, id] {
                if (engine::Node* c = weak.get()) {
                    if (!isCardId(id))
                        qCWarning(games::lcGames) << "maubinh: SAI" << id;
                    motion::turnToFace(c, id, kTurn, kTurn);
                }
            });
        });
        m_deal.wait(kDealGap);
    }
    // Gives the last card time to land and turn, 0.1 s of flight and 0.1 s for each half of the
    // turn, before the blocker goes.
    m_deal.wait(kDealFly + 2 * kTurn);
    m_deal.then([this] { setShown(m_w.blocker, false); });
    m_deal.wait(kBoardSeconds);
    m_deal.then([this] {
        if (m_w.ownBoard)
            engine::tween::scale(m_w.ownBoard, kOpenScale, kBoardSeconds).ease(engine::Ease::OutBack);
    });
    // Covers the 0.25 s in which the board grows and as long again at rest before arranging opens.
    m_deal.wait(2 * kBoardSeconds);
    m_deal.then([this] {
        // An instant win shown during the deal has already closed the arrangement; ownDealt()
        // would bring its buttons back.
        if (!m_instantWinShown)
            ownDealt();
    });
}

void MauBinhController::ownDealt()
{
    // Runs before the buttons appear, so button 0 finds a verdict on the bands just dealt.
    checkArrangement();
    setShown(m_w.doneImage, false);
    showButtons({0, 2});
    hideButtons({1, 3});
}

// Lays down backs only. The other seats' ids are not taken from the board, so the sizes come from
// the rules, and the faces wait for the comparison.
void MauBinhController::dealSeat(int seat, bool fresh)
{
    for (int b = 0; b < kBands; ++b)
        m_cardViews[keyOf(seat, b)].resize(std::size_t(rules::kBandSizes[std::size_t(b)]));
    const auto make = [this, seat](int b, int p) -> engine::Node* {
        engine::Node* row = m_w.bands[std::size_t(seat)][std::size_t(b)];
        if (!row)
            return nullptr;
        engine::Node* card = m_cards.make(row, -1, CardSide::Back);
        card->setScale(kSeatCardScale);
        // A dark, half-transparent cover (alpha 130 of 255), off at first. The comparison looks it
        // up by this name to dim the cards whose band is not being compared.
        engine::Layout(card, QString::fromLatin1(kCoverName)).stretch().rect(QColor(0, 0, 0, 130), 6).active(false);
        m_cardViews[keyOf(seat, b)][std::size_t(p)] = card;
        return card;
    };
    if (!fresh) {
        for (int b = 0; b < kBands; ++b)
            for (int p = 0; p < rules::kBandSizes[std::size_t(b)]; ++p)
                if (engine::Node* card = make(b, p))
                    card->setPosition(bandSlot(seat, b, p));
        // onDrop() starts a comparison only with this flag set, and a snapshot has no flight to
        // wait for.
        m_dealFinished = true;
        return;
    }
    // Every seat's deal runs at once, on the deal's timeline from its start.
    for (int k = rules::kHandSize - 1, i = 0; k >= 0; --k, ++i) {
        const int b = k < 10 ? k / 5 : 2;
        const int p = k < 10 ? k % 5 : k - 10;
        m_deal.at(kSeatDealGap * i, [this, make, seat, b, p] {
            engine::Node* card = make(b, p);
            if (!card)
                return;
            card->setWorldPosition(m_w.screen ? m_w.screen->worldPosition() + m_w.dealPoint : m_w.dealPoint);
            motion::slideTo(card, bandSlot(seat, b, p), kSeatDealFly);
        });
    }
    // The last of 13 cards lands at 12 x 0.125 + 0.5 = 2.0 s. The seat is then marked as still
    // arranging, unless an instant win has ended that.
    m_deal.at(kSeatDealGap * (rules::kHandSize - 1) + kSeatDealFly, [this, seat] {
        if (!m_instantWinShown)
            playerAttUpdate(seat, false);
        m_dealFinished = true;
    });
}

// --- the arrangement ---

void MauBinhController::checkArrangement()
{
    // The verdict is stored for arrangeButton(), subMidCard() and clockAhead(), which don't work
    // it out themselves. It must be renewed after any change to m_bands.
    m_arrangement = rules::checkArrangement(m_bands);
    // The last band that has a name. A foul at band 1 gives named = 1, yet the foul text then
    // replaces the names on all three labels; without a foul named is 2 and each band keeps its
    // own.
    const int named = m_arrangement.fouled ? m_arrangement.foulBand : kBands - 1;
    for (int b = 0; b < kBands; ++b) {
        engine::Text* label = m_w.bandNames[std::size_t(b)];
        if (label && b <= named)
            label->setText(QString::fromStdString(m_arrangement.names[std::size_t(b)]));
        if (m_arrangement.fouled && label)
            label->setText(QString::fromUtf8(rules::kHandFouled.data(), qsizetype(rules::kHandFouled.size())));
        // A closed arrangement keeps its name boxes hidden even when the texts are renewed.
        if (m_arrangement.fouled || b <= named)
            setShown(m_w.bandNameBoxes[std::size_t(b)], !m_arrangementClosed);
    }
    if (Utils::LogOn())
        for (int b = 0; b < kBands; ++b)
            Utils::Log(QStringLiteral("Chi %1 = ").arg(b) + QString::fromStdString(rules::cardListText(m_bands[std::size_t(b)])),
                       QStringLiteral("white"));
}

// Tells a band by the row its cards hang under. Null, or a row that isn't one of the own seat's,
// gives -1.
int MauBinhController::bandOfRow(const engine::Node* row) const
{
    for (int b = 0; b < kBands; ++b)
        if (row && m_w.bands[0][std::size_t(b)] == row)
            return b;
    return -1;
}

bool MauBinhController::acceptsTouch() const
{
    // The blocker covers the deal and the end of a swap, the other tests a drag under way, a swap
    // in motion, a closed arrangement and a hand that can't be arranged.
    const bool blocked = m_w.blocker && m_w.blocker->activeSelf();
    return !m_dragging && !blocked && !m_swap.running() && !m_arrangementClosed && threeBandsDealt();
}

void MauBinhController::addCardPrepare(int order, const PreparedCard& card)
{
    m_prepared.add(order, card);
}

void MauBinhController::removeCardPrepare(const engine::Node* card)
{
    m_prepared.remove(card);
}

// Ends a drag with a swap or a return. Bands and ids come from the parents and picture names
// recorded in the prepared entries, not from where the cards hang now, as the dragged one may have
// been moved.
void MauBinhController::swapPrepareCard()
{
    const PreparedCard* dragged = m_prepared.dragged();
    if (!dragged)
        return;
    const PreparedCard* target = m_prepared.target();
    const int bandA = bandOfRow(dragged->parent.get());
    const int bandB = target ? bandOfRow(target->parent.get()) : -1;
    const int a = cardOfPicture(dragged->name);
    const int b = target ? cardOfPicture(target->name) : -1;
    // Band 0 stands in for a band not found so that the references have something to bind to. The
    // check below turns that case away before a list is changed.
    auto& listA = bandA >= 0 ? m_bands[std::size_t(bandA)] : m_bands[0];
    auto& listB = bandB >= 0 ? m_bands[std::size_t(bandB)] : m_bands[0];
    const auto atA = std::find(listA.begin(), listA.end(), a);
    const auto atB = std::find(listB.begin(), listB.end(), b);
    // Without two cards that both resolve to the own bands nothing is traded: no target, a foreign
    // row or an id missing from its band all send the dragged card home.
    if (!target || bandA < 0 || bandB < 0 || atA == listA.end() || atB == listB.end()) {
        // `dragged` points into m_prepared, so the card is put back before the list is cleared.
        m_swap.putBack(*dragged);
        m_prepared.clear();
        return;
    }
    // The two cards trade places, in one band or across two: each band's order is its views'.
    std::iter_swap(atA, atB);
    // One card goes each way, so the sizes stay 5, 5 and 3 and threeBandsDealt() still holds after
    // a swap across bands.
    auto& viewsA = m_cardViews[keyOf(0, bandA)];
    auto& viewsB = m_cardViews[keyOf(0, bandB)];
    const auto viewA = std::find(viewsA.begin(), viewsA.end(), dragged->card.get());
    const auto viewB = std::find(viewsB.begin(), viewsB.end(), target->card.get());
    if (viewA != viewsA.end() && viewB != viewsB.end())
        std::iter_swap(viewA, viewB);
    setShown(m_w.blocker, true);
    // The lists are already traded when the motion begins; the verdict and the names follow once
    // it ends. The token keeps the callback from touching a controller destroyed in the meantime.
    m_swap.swap(*dragged, *target, [this, alive = aliveToken()] {
        if (alive.expired())
            return;
        checkArrangement();
        setShown(m_w.blocker, false);
    });
    m_prepared.clear();
}

// Closes or opens the arrangement: open shows the band names with buttons 0 and 2, closed the done
// picture with buttons 1 and 3. It neither looks at the foul verdict nor sends anything; that is
// left to the callers.
void MauBinhController::sortDone(bool open)
{
    // A watcher, or a player who came in mid-match, has no arrangement to close or open.
    if (!threeBandsDealt())
        return;
    setShown(m_w.doneImage, !open);
    for (engine::Node* box : m_w.bandNameBoxes)
        setShown(box, open);
    if (m_w.ownBoard)
        engine::tween::scale(m_w.ownBoard, open ? kOpenScale : kClosedScale, kSortSeconds).ease(engine::Ease::OutBack);
    if (open) {
        showButtons({0, 2});
        hideButtons({1, 3});
    } else {
        showButtons({1, 3});
        hideButtons({0, 2});
    }
    m_arrangementClosed = !open;
}

void MauBinhController::arrangeButton(int index)
{
    switch (index) {
    case 0:
        // A fouled hand is not sent and gets an error message. The same verdict then keeps the
        // arrangement open, so the player can go on sorting.
        subMidCard();
        if (!m_arrangement.fouled)
            sortDone(false);
        break;
    case 1:
        sortDone(true);
        break;
    // Closes without sending, even when the hand is fouled. Button 3 can submit it afterwards, and
    // button 1 opens it again.
    case 2:
        sortDone(false);
        break;
    case 3:
        subMidCard();
        break;
    default:
        break;
    }
}

void MauBinhController::subMidCard()
{
    // A watcher, a player who came in mid-match or a deal not of three bands: nothing to send.
    if (!threeBandsDealt()) {
        qCInfo(games::lcGames) << "maubinh: no three dealt bands; nothing submitted";
        return;
    }
    if (m_arrangement.fouled) {
        Utils::ShowError(QStringLiteral("Bài lủng. Vui lòng xếp lại bài"));
        return;
    }
    // From here clockAhead() no longer submits by itself. reset() clears the flag; reopening the
    // arrangement doesn't, so a hand changed after that goes out only by a button.
    m_autoSubmitted = true;
    // The writer gets its own copy, so the message holds the bands as they are now even if it is
    // written after another swap.
    const rules::Bands bands = m_bands;
    // The message is the number of bands, then one list of ids for each in band order. The reply
    // takes away buttons 1 and 3, which ends reopening and sending again.
    actions().send(
        QStringLiteral("SUBMIT"), table::ActionSender::Untracked,
        [bands](protocol::OutPacket& request) {
            request.WriteByte(kBands);
            for (const auto& band : bands)
                request.WriteByteList(QList<int>(band.begin(), band.end()));
        },
        {}, [this](protocol::InPacket&) { hideButtons({1, 3}); });
}

void MauBinhController::showButtons(std::initializer_list<int> shown)
{
    for (engine::Node* button : buttonNodes(shown))
        button->setActive(true);
}

void MauBinhController::hideButtons(std::initializer_list<int> hidden)
{
    for (engine::Node* button : buttonNodes(hidden))
        button->setActive(false);
}

// Indexes outside the list and missing buttons are dropped, so callers can name all four without
// checking.
std::vector<engine::Node*> MauBinhController::buttonNodes(std::initializer_list<int> which) const
{
    std::vector<engine::Node*> out;
    for (int i : which)
        if (i >= 0 && i < int(m_w.buttons.size()) && m_w.buttons[std::size_t(i)])
            out.push_back(m_w.buttons[std::size_t(i)]);
    return out;
}

// --- the clock, the seats ---

void MauBinhController::turnSet(const table::SetTurn& turn)
{
    // A length of zero stops the rings and leaves m_clockLength as it was.
    if (turn.seconds == 0) {
        m_clock.stop(true);
        return;
    }
    // The length is kept because a match start that comes later begins its clock from it. A
    // negative length counts as 0.
    m_clockLength = std::max(0, turn.seconds);
    startClock(m_clockLength, 0);
}

void MauBinhController::countdownSet(int seconds)
{
    TableController::countdownSet(seconds);
    // The last match's summary and instant-win banner go as the next one is counted in.
    setShown(m_w.summary, false);
    setShown(m_w.bannerPanel, false);
}

void MauBinhController::startClock(int length, int gone)
{
    // Every seat's ring shows the one clock, the own only with bands to arrange.
    std::vector<int> seats;
    for (int seat = 0; seat < kSeats; ++seat)
        if (seat == 0 ? threeBandsDealt() : board().playerAtSeat(seat) != nullptr)
            seats.push_back(seat);
    m_clockLength = length;
    // A new clock may fire again. Whether that leads to a submission still depends on
    // m_autoSubmitted, which is not cleared here.
    m_aheadFired = false;
    // The time gone moves the rings on: a length of 60 with 20 gone starts with 40 seconds left.
    m_clock.startPlayers(seats, length, gone);
}

void MauBinhController::clockAhead()
{
    // Once a match, and never after a submission went out.
    if (m_autoSubmitted || !threeBandsDealt())
        return;
    // Set before the foul check, so the automatic attempt is spent even if nothing can be sent.
    m_autoSubmitted = true;
    // The arrangement closes whatever the verdict. A fouled hand stays unsent, but button 1 is
    // shown and can still reopen it.
    sortDone(false);
    if (m_arrangement.fouled) {
        Utils::ShowError(QStringLiteral("Bài lủng. Vui lòng xếp lại bài"));
        return;
    }
    subMidCard();
}

void MauBinhController::onSetPlayerAttr(protocol::InPacket& frame)
{
    table::playUiSound("ready");
    const auto status = readWhole("SET_PLAYER_ATTR", frame, &ArrangeStatus::read);
    if (!status)
        return;
    // Frames name slots while the widgets are indexed by seat. A slot without a seat is logged and
    // passed over.
    const auto seat = board().seatOf(status->slotId);
    if (!seat) {
        qCWarning(games::lcGames) << "maubinh: status of slot" << status->slotId << "skipped";
        return;
    }
    playerAttUpdate(*seat, status->done());
}

void MauBinhController::playerAttUpdate(int seat, bool done)
{
    // The own state shows in the buttons and the done picture, so the status text is for the other
    // seats. The bounds are tested first because the seat indexes the widget arrays.
    if (seat <= 0 || seat >= kSeats || board().map().isOwnSeat(seat))
        return;
    engine::Text* text = m_w.statuses[std::size_t(seat)];
    if (!text)
        return;
    m_w.fonts[done ? 0 : 1].applyTo(text);
    text->setText(done ? QStringLiteral("Xếp Xong") : QStringLiteral("Đang Xếp..."));
    // Put back to half size each time, so a change from arranging to done bounces again.
    text->node()->setScale(0.5);
    text->node()->setActive(true);
    engine::tween::scale(text->node(), 1.0, 0.5).ease(engine::Ease::OutBounce);
}

void MauBinhController::seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what)
{
    if (what != table::SeatBoard::Change::Left)
        return;
    // The ring and the status go at once; this hook doesn't touch the seat's cards.
    if (const auto seat = board().seatOf(change.slotId); seat && *seat > 0) {
        m_clock.hideSeat(*seat);
        setShown(m_w.statuses[std::size_t(*seat)], false);
    }
}

// bandCards() hands out a list of its own, so destroying cards doesn't disturb the loop over it.
// The entries left in m_cardViews are filtered out by bandCards() from then on.
void MauBinhController::seatsRotated()
{
    // The other seats' cards were dealt for the old seats.
    for (int seat = 1; seat < kSeats; ++seat)
        for (int b = 0; b < kBands; ++b)
            for (engine::Node* card : bandCards(seat, b))
                m_cards.destroy(card);
}

// --- the hands shown, the comparison ---

void MauBinhController::onShowPlayerCard(protocol::InPacket& frame)
{
    const auto shown = readWhole("SHOW_PLAYER_CARD", frame, &ShownHand::read);
    if (!shown)
        return;
    // The first hand laid open closes the own arrangement without submitting it. For a watcher
    // sortDone() returns at once.
    if (!m_arrangementClosed)
        sortDone(false);
    for (int seat = 1; seat < kSeats; ++seat)
        setShown(m_w.statuses[std::size_t(seat)], false);
    const auto seat = board().seatOf(shown->slotId);
    if (!seat) {
        qCWarning(games::lcGames) << "maubinh: shown cards of slot" << shown->slotId << "skipped";
        return;
    }
    // A later showing of the same slot replaces the first.
    m_shown[shown->slotId] = shown->cards;
    // An ordinary hand just waits in m_shown until flipSeatBand() turns the cards over in the
    // comparison.
    if (shown->instantWin.isEmpty())
        return;
    services::SoundManager::instance().PlayEffectSound(board().map().isOwnSeat(*seat) ? QStringLiteral("win")
                                                                                      : QStringLiteral("lost"));
    // sortDone() shows buttons 1 and 3 as it closes, so they must be hidden after it, not before.
    sortDone(false);
    hideButtons({1, 3});
    if (engine::Text* label = m_w.handLabels[std::size_t(*seat)]) {
        label->setText(instantWinText(shown->instantWin));
        setShown(m_w.handLabelPanels[std::size_t(*seat)], true);
    }
    // Keeps the steps still waiting in the deal from opening the arrangement or marking a seat as
    // arranging.
    m_instantWinShown = true;
    if (m_w.banner && m_w.bannerPanel) {
        m_w.banner->setText(QStringLiteral("THẮNG TRẮNG"));
        m_w.bannerPanel->setScale(0.5);
        m_w.bannerPanel->setActive(true);
        engine::tween::scale(m_w.bannerPanel, 1.0, 0.5).ease(engine::Ease::OutBounce).loops(2);
    }
}

void MauBinhController::onDrop(protocol::InPacket& frame)
{
    const auto drop = readWhole("DROP", frame, &Comparison::read);
    if (!drop)
        return;
    m_drop = *drop;
    hideButtons({0, 1, 2, 3});
    // The comparison turns over cards on the table, so they must have been dealt first.
    if (isPlaying() && m_dealFinished)
        startComparison();
}

// The look's numeric value is the index of its font, so the order of ChiLook and of the font list
// must stay in step.
void MauBinhController::applyLook(engine::Text* text, ChiLook look) const
{
    m_w.fonts[std::size_t(look)].applyTo(text);
}

void MauBinhController::showChi(int seat, int chi)
{
    // startComparison() can pass -1 here, for a viewer's slot that has no seat.
    if (seat < 0 || seat >= kSeats)
        return;
    engine::Text* text = m_w.points[std::size_t(seat)];
    if (!text)
        return;
    const ChiText c = chiText(chi);
    applyLook(text, c.look);
    text->setText(c.text);
    text->node()->setActive(true);
    setShown(m_w.pointsPanels[std::size_t(seat)], true);
}

void MauBinhController::flipSeatBand(int seat, int band, int slot)
{
    const std::vector<engine::Node*> cards = bandCards(seat, band);
    const auto shown = m_shown.find(slot);
    for (int k = 0; k < int(cards.size()); ++k) {
        // A shown hand is one flat list in band order: band 2, card 1 is entry 11.
        const int at = band * 5 + k;
        int id = kMissingFace;
        if (shown != m_shown.end() && at < int(shown->second.size()) && isCardId(shown->second[std::size_t(at)]))
            id = shown->second[std::size_t(at)];
        else
            qCWarning(games::lcGames) << "maubinh: no shown card" << at << "of slot" << slot;
        engine::Node* card = cards[std::size_t(k)];
        // Raising the cards one by one in slot order leaves them stacked in that order, whereas a
        // fresh deal added them from the last slot back.
        card->setAsLastSibling();
        engine::Weak<engine::Node> weak(card);
        // The cover goes after the turn, and the card is held weakly since it may be destroyed
        // while turning.
        motion::turnToFace(card, id, kFlip, kFlip, [weak] {
            if (engine::Node* c = weak.get())
                if (engine::Node* cover = c->findChild(QString::fromLatin1(kCoverName)))
                    cover->setActive(false);
        });
    }
}

// Builds the whole show in advance as one timeline: three rounds of bands, then the sweep marks,
// then the totals. Names, points and slots from m_drop are copied into the steps, while cards and
// widgets are looked up when a step fires.
void MauBinhController::startComparison()
{
    const int pairs = m_drop.pairs();
    if (pairs == 0)
        return;
    // A watcher has no hand of their own, so the first entry's slot serves as the viewer, and that
    // seat's cards are turned over like the others.
    const bool ownPlays = board().map().seated() && m_dealt;
    const int viewer = ownPlays ? board().mySlot() : m_drop.first.front().slotId;
    // Opponents of one player when everyone meets everyone: 1 pair gives 1, 3 pairs give 2 and 6
    // pairs give 3. It tells when the viewer's last pair of a round has been shown.
    const int opponents = (pairs + 1) / 2;
    const auto seatOf = [this](int slot) { return board().seatOf(slot).value_or(-1); };
    std::array<int, kSeats> seatChi{};
    std::array<QString, kSeats> titles;
    // The totals and titles are the server's: gathered once, shown at the end.
    for (int i = 0; i < pairs; ++i) {
        const CompareEntry& a = m_drop.first[std::size_t(i)];
        const CompareEntry& b = m_drop.second[std::size_t(i)];
        // A pair holds an entry for both sides, so a seat gains once for each pair it is in:
        // entries of 3, -1 and 2 end at 4.
        for (const CompareEntry* e : {&a, &b})
            if (const int s = seatOf(e->slotId); s >= 0)
                seatChi[std::size_t(s)] += e->total();
        // Null when the viewer isn't in this pair. Of several titles for one seat, the first that
        // isn't empty stays.
        const CompareEntry* opponent = a.slotId == viewer ? &b : b.slotId == viewer ? &a : nullptr;
        if (opponent)
            if (const int o = seatOf(opponent->slotId); o >= 0 && titles[std::size_t(o)].isEmpty())
                titles[std::size_t(o)] = opponent->title;
    }
    m_comparisonDone = false;
    m_compare.restart();
    for (int band = 0; band < kBands; ++band) {
        // Brings each round back to the same picture: covers on, the last round's names and points
        // off. The steps that follow lift the covers of the band being compared.
        m_compare.then([this, band, ownPlays] {
            for (int seat = 1; seat < kSeats; ++seat)
                for (int b = 0; b < kBands; ++b)
                    for (engine::Node* card : bandCards(seat, b))
                        if (engine::Node* cover = card->findChild(QString::fromLatin1(kCoverName)))
                            cover->setActive(true);
            for (int seat = 0; seat < kSeats; ++seat) {
                setShown(m_w.handLabelPanels[std::size_t(seat)], false);
                setShown(m_w.points[std::size_t(seat)], false);
                setShown(m_w.pointsPanels[std::size_t(seat)], false);
            }
            if (ownPlays)
                for (engine::Node* cover : m_w.bandCovers)
                    setShown(cover, true);
            if (m_w.summary) {
                m_w.summary->setText(QStringLiteral("SO CHI %1").arg(band + 1));
                m_w.summary->node()->setActive(true);
            }
        });
        m_compare.wait(0.5);
        // Both count while the timeline is being built, not while it plays, so the steps below
        // capture finished values.
        int shown = 0;
        int sum = 0;
        for (int i = 0; i < pairs; ++i) {
            const CompareEntry& a = m_drop.first[std::size_t(i)];
            const CompareEntry& b = m_drop.second[std::size_t(i)];
            // Pairs between two other players are not played out; their points are already in the
            // totals.
            const CompareEntry* mine = b.slotId == viewer ? &b : a.slotId == viewer ? &a : nullptr;
            if (!mine)
                continue;
            const CompareEntry* opponent = mine == &a ? &b : &a;
            const int m = seatOf(mine->slotId);
            const int o = seatOf(opponent->slotId);
            // The viewer's own band opens once a round, ahead of the first opponent.
            if (shown == 0) {
                // Band outcomes by their index: an instant win carries none and shows none.
                const BandOutcome* own = mine->band(band);
                m_compare.then([this, band, ownPlays, m, name = own ? own->bandName : QString(), slot = mine->slotId] {
                    // The own cards already lie face up, so lifting the cover is enough; a watched
                    // seat's cards have to be turned.
                    if (ownPlays)
                        setShown(m_w.bandCovers[std::size_t(band)], false);
                    else if (m >= 0)
                        flipSeatBand(m, band, slot);
                    if (m >= 0 && !name.isEmpty() && m_w.handLabels[std::size_t(m)]) {
                        m_w.handLabels[std::size_t(m)]->setText(name);
                        setShown(m_w.handLabelPanels[std::size_t(m)], true);
                    }
                });
                // A turned band needs both halves, 0.25 s; an own band, with no turn to wait for,
                // gets 0.125 s.
                m_compare.wait(ownPlays ? kFlip : 2 * kFlip);
            }
            ++shown;
            const BandOutcome* theirs = opponent->band(band);
            const int p = theirs ? theirs->bandPoint : 0;
            sum += p;
            // Seat 0 gets no backs from dealSeat(), and -1 is a slot without a seat, so neither
            // has cards to turn here.
            m_compare.then([this, band, o, slot = opponent->slotId] {
                if (o > 0)
                    flipSeatBand(o, band, slot);
            });
            // Waits for the first half of the turn, so the name and points appear as the face
            // comes up.
            m_compare.wait(kFlip);
            m_compare.then([this, o, p, name = theirs ? theirs->bandName : QString()] {
                if (o < 0)
                    return;
                if (!name.isEmpty())
                    showChi(o, p);
                if (!name.isEmpty() && m_w.handLabels[std::size_t(o)]) {
                    m_w.handLabels[std::size_t(o)]->setText(name);
                    setShown(m_w.handLabelPanels[std::size_t(o)], true);
                }
            });
            m_compare.wait(0.5);
            if (shown == opponents) {
                // The points were summed from the opponents' side, so the viewer's are the
                // negative: opponents at 2 and -1 sum to 1, and the viewer shows -1.
                m_compare.then([this, ownPlays, m, sum] { showChi(ownPlays ? 0 : m, -sum); });
                m_compare.wait(0.5);
            }
        }
    }
    m_compare.then([this] {
        for (int seat = 0; seat < kSeats; ++seat) {
            setShown(m_w.handLabelPanels[std::size_t(seat)], false);
            setShown(m_w.points[std::size_t(seat)], false);
            setShown(m_w.pointsPanels[std::size_t(seat)], false);
        }
    });
    m_compare.wait(1);
    // Titles were gathered for opponents, so the search starts at seat 1. With no sweep among them
    // the pause for the marks falls to zero.
    const bool marks = std::any_of(titles.begin() + 1, titles.end(), [](const QString& t) {
        return t == u"win3band" || t == u"lost3band";
    });
    m_compare.then([this, titles] {
        for (int seat = 1; seat < kSeats; ++seat) {
            engine::Text* text = m_w.statuses[std::size_t(seat)];
            const QString& title = titles[std::size_t(seat)];
            if (!text || (title != u"win3band" && title != u"lost3band"))
                continue;
            const bool won = title == u"win3band";
            // The mark is the viewer's side: a seat that swept it is a loss for the viewer.
            m_w.fonts[won ? 1 : 0].applyTo(text);
            text->setText(won ? QStringLiteral("THẮNG 3 CHI") : QStringLiteral("SẬP 3 CHI"));
            text->node()->setActive(true);
        }
    });
    m_compare.wait(marks ? 1 : 0);
    // The covers come off so that all the hands can be seen under the totals.
    m_compare.then([this] {
        for (int seat = 1; seat < kSeats; ++seat) {
            setShown(m_w.statuses[std::size_t(seat)], false);
            for (int b = 0; b < kBands; ++b)
                for (engine::Node* card : bandCards(seat, b))
                    if (engine::Node* cover = card->findChild(QString::fromLatin1(kCoverName)))
                        cover->setActive(false);
        }
        for (engine::Node* cover : m_w.bandCovers)
            setShown(cover, false);
        if (m_w.summary)
            m_w.summary->setText(QStringLiteral("TỔNG KẾT"));
    });
    m_compare.wait(0.5);
    // These are the totals gathered at the start, over all the pairs, not the sums shown round by
    // round.
    m_compare.then([this, seatChi] {
        for (int seat = 0; seat < kSeats; ++seat) {
            const table::SeatRecord* player = board().playerAtSeat(seat);
            if (!player)
                continue;
            const int chi = seatChi[std::size_t(seat)];
            // A seat left out of the match shows no draw.
            if (chi == 0 && !m_inMatch.count(player->slotId))
                continue;
            // The own slot can be in m_inMatch without having been dealt cards, since a match
            // start enters all the players at the table.
            if (seat == 0 && !m_dealt)
                continue;
            showChi(seat, chi);
        }
        m_comparisonDone = true;
    });
}

// --- the result, the reset ---

void MauBinhController::onGameOver(protocol::InPacket& frame)
{
    const auto over = readWhole("GAMEOVER", frame, &table::GameOverWithNote::read);
    if (!over)
        return;
    // With this flag and the playing state off, a drop that comes now starts no comparison.
    m_dealFinished = false;
    setPlaying(false);
    m_clock.stop(true);
    if (!m_arrangementClosed && threeBandsDealt())
        sortDone(false);
    // Must follow sortDone(), which shows buttons 1 and 3 again.
    hideButtons({0, 1, 2, 3});
    showResults(over->over);
    // The reset clears what the comparison draws on: a comparison still running stops with it.
    m_reset.restart();
    // The results stay up for kResetSeconds. A match that starts sooner goes through reset(),
    // which cancels this clean-up before it can clear the new cards.
    m_reset.wait(kResetSeconds);
    m_reset.then([this] {
        if (entry::CoinEffects* coins = entry::CoinEffects::instance())
            coins->delCoins();
        m_compare.cancel();
        m_clock.stop(true);
        clearCards();
        hideResults();
        // hideResults() leaves the instant-win banner alone, so it is hidden here as well.
        setShown(m_w.bannerPanel, false);
    });
    endMatch();
}

void MauBinhController::showResults(const table::GameOver& over)
{
    m_result.restart();
    m_result.wait(1);
    // The result is copied into the step, which runs a second after the caller has returned.
    m_result.then([this, over] {
        // The points go with their panels: an empty panel would stay between the results.
        for (int seat = 0; seat < kSeats; ++seat) {
            setShown(m_w.points[std::size_t(seat)], false);
            setShown(m_w.pointsPanels[std::size_t(seat)], false);
        }
        // Each entry's grade is its ranking, 1 to 4.
        for (const table::GameOverEntry& r : over.entries) {
            const auto seat = board().seatOf(r.slotId);
            // A slot without a seat, a seat without a view and a view without a grade text all end
            // in a null text and are skipped with a warning.
            const table::SeatView* view = seat ? board().view(*seat) : nullptr;
            engine::Text* text = view ? view->grade.get() : nullptr;
            if (!text) {
                qCWarning(games::lcGames) << "maubinh: result of slot" << r.slotId << "skipped";
                continue;
            }
            // The money picks the look, not the grade: 500 gives the ranking with +500, -500
            // brings its own minus sign, and 0 shows a draw without a ranking.
            if (r.money >= 1) {
                applyLook(text, ChiLook::Gain);
                text->setText(rankingText(r.grade) + u'\n' + u'+' + QString::number(r.money));
            } else if (r.money < 0) {
                applyLook(text, ChiLook::Loss);
                text->setText(rankingText(r.grade) + u'\n' + QString::number(r.money));
            } else {
                applyLook(text, ChiLook::Draw);
                text->setText(QStringLiteral("HÒA"));
            }
            // The pulse starts from full size whatever scale an earlier one left behind.
            text->node()->setScale(1);
            text->node()->setActive(true);
            engine::tween::scale(text->node(), 1.2, 0.5).loops(10, engine::LoopType::Yoyo);
            // A draw plays the losing sound, as the winning one needs at least 1.
            if (board().map().isOwnSeat(*seat))
                services::SoundManager::instance().PlayEffectSound(r.money >= 1 ? QStringLiteral("win")
                                                                                 : QStringLiteral("lost"));
        }
        // No coins fly for a player who is leaving or has registered to leave.
        if (table::MatchResult::openedFromTableList() && !leave().registered() && !leave().leaving()) {
            std::vector<QPointF> points(m_w.coinPoints.begin(), m_w.coinPoints.end());
            table::MatchResult::of(over).flyCoins(board(), points, nullptr);
        }
    });
    // The sound comes half a second after the results, 1.5 s after the game over.
    m_result.wait(0.5);
    m_result.then([] { table::playUiSound("bet"); });
}

// --- the panels, leaving ---

void MauBinhController::showHelp(bool show)
{
    table::showHelpPanel(m_w.help, show);
}

void MauBinhController::changeHelpTog(int page)
{
    // Any other page number leaves the open page as it is.
    if (page != 0 && page != 1)
        return;
    for (int p = 0; p < 2; ++p) {
        setShown(m_w.helpPages[std::size_t(p)], p == page);
        // The open page's button is not pressed again; the other one is.
        if (engine::Node* tab = m_w.helpTabs[std::size_t(p)])
            if (auto* button = tab->getComponent<engine::Button>())
                button->setInteractable(p != page);
    }
}

void MauBinhController::openSettingPanel()
{
    table::openSettings();
}

void MauBinhController::leaveRegistered(bool on)
{
    m_leaveNotice.show({.notice = m_w.leaveNotice, .text = m_w.leaveNoticeText, .icon = m_w.leaveIcon}, on);
}

void MauBinhController::leaving()
{
    // A stopped clock keeps update() from submitting a hand on the way out, and the cancelled
    // timelines run no further steps on a table being left. Unlike reset(), this leaves the cards
    // and results in place.
    m_clock.stop(true);
    m_deal.cancel();
    m_compare.cancel();
    m_result.cancel();
    m_reset.cancel();
    hideButtons({0, 1, 2, 3});
}

} // namespace games::cards::maubinh
