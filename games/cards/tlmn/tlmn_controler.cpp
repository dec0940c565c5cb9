/*
 * Plays the table from the server's frames. START_MATCH and the full state both go through
 * loadBoard, MOVE carries cards from the own row or a seat's face-down hand to the middle, and
 * GAMEOVER shows results before a delayed clear. The buttons only send requests; cards leave the
 * hand when a frame says so. Each seat has a count, -1 when no hand is drawn, and a deal number
 * that is bumped whenever its face-down hand is redrawn, so timers of an older deal can tell they
 * are stale. m_autoDiscard tells a play the player fired from one that came unasked.
 */
#include "games/cards/tlmn/tlmn_controler.h"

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

namespace games::cards::tlmn {

using table::readWhole;

namespace {
// Laid-open cards: the own ones 65 apart, another seat's 55 apart, all at three quarters.
constexpr double kMyOpenStep = 65;
constexpr double kOpenStep = 55;
constexpr double kOpenScale = 0.75;
constexpr double kOpenShrinkSeconds = 0.05;

} // namespace

TLMNControler::TLMNControler(const TlmnWidgets& widgets)
    : TableController({QString::fromLatin1(kGameKey), QString::fromLatin1(kName), QString::fromLatin1(kScene),
                       QStringLiteral("TLMN"), TlmnWidgets::kSeats},
                      table::frameWidgets(widgets.seats, widgets.addPlayerIcon, widgets.title, widgets.countdown)),
      m_w(widgets),
      m_hand(std::make_unique<HandRow>(widgets.hand, m_cards)),
      m_middle(widgets.lastPlay, widgets.olderPlays, widgets.flash, m_cards)
{
}

TLMNControler::~TLMNControler() = default;

TLMNControler* TLMNControler::instance()
{
    // Null when no controller is live, and also when the live one is of another type.
    return dynamic_cast<TLMNControler*>(TableController::live());
}

int TLMNControler::seatCount(int seat) const
{
    // -1 stands both for a seat out of range and for a seat with no hand drawn; 0 is a hand that
    // has been played out.
    return seat >= 0 && seat < TlmnWidgets::kSeats ? m_counts[std::size_t(seat)] : -1;
}

int TLMNControler::backsFlying() const
{
    return int(std::count_if(m_flyingBacks.begin(), m_flyingBacks.end(), [](const engine::Weak<engine::Node>& card) {
        // Entries are weak and are pruned only when another back takes off, so backs already gone
        // or being destroyed have to be left out here.
        const engine::Node* node = card.get();
        return node && !node->isDestroying();
    }));
}

int TLMNControler::backgroundIndex(int count, QRandomGenerator& random)
{
    // With no backgrounds the result is -1, on which start() keeps the sprite it has.
    if (count <= 0)
        return -1;
    return count == 1 ? 0 : int(random.bounded(count - 1));
}

void TLMNControler::start()
{
    TableController::start();
    // After the base start another controller may be the live one; this one then leaves the
    // background alone.
    if (instance() != this || !m_w.background)
        return;
    if (const int index = backgroundIndex(int(m_w.backgrounds.size()), *QRandomGenerator::global()); index >= 0)
        m_w.background->setSprite(m_w.backgrounds[index]);
}

void TLMNControler::update(double dt)
{
    TableController::update(dt);
    // The cover is up while the hand's cards fly; a hand laid at once does not move.
    engine::Node* cover = m_w.handCover;
    const bool covered = m_hand->moving();
    if (cover && cover->activeSelf() != covered)
        cover->setActive(covered);
}

void TLMNControler::registerGameHandlers(table::HandlerScope& scope)
{
    services::AppState::instance().handShowCommand = QStringLiteral("TLMN.BAIDEP");
    scope.add(QStringLiteral("START_MATCH"), [this](protocol::InPacket& p) { onStartMatch(p); });
    scope.add(QStringLiteral("MOVE"), [this](protocol::InPacket& p) { onMove(p); });
    scope.add(QStringLiteral("CLEAR_CARDS"), [this](protocol::InPacket& p) { onClearCards(p); });
    scope.add(QStringLiteral("GAMEOVER"), [this](protocol::InPacket& p) { onGameOver(p); });
    scope.add(QStringLiteral("SHOW_PLAYER_CARD"), [this](protocol::InPacket& p) { onShowPlayerCard(p); });
    scope.add(QStringLiteral("SET_PLAYER_ATTR"), [this](protocol::InPacket& p) { onSetPlayerAttr(p); });
}

void TLMNControler::requestTableData()
{
    table::requestFullState(this, [this](protocol::InPacket& reply) { onTableData(reply); });
}

void TLMNControler::onTableData(protocol::InPacket& reply)
{
    const auto state = table::readFullState(reply, [](protocol::InPacket& p, const table::TableBlock& block) {
        return BoardLayout::read(p, block.playing);
    });
    if (!state)
        return;
    // Timers of the last match go first: the delayed clearTable set at game over would otherwise
    // wipe the board loaded here.
    match().cancelAll();
    clearTable();
    // The state has to be applied before the board, because loadBoard checks isPlaying() and reads
    // the seat map.
    applyTableState(state->states, state->block);
    loadBoard(state->board, true);
}

bool TLMNControler::playerInMatch() const
{
    // Being seated in a running match is not enough: a player whose hand row is empty no longer
    // counts as in it.
    return TableController::playerInMatch() && m_hand->count() > 0;
}

void TLMNControler::loadBoard(const BoardLayout& layout, bool atOnce)
{
    // Outside a running match nothing is drawn, so callers set the playing state beforehand.
    if (!isPlaying())
        return;
    const BoardDraw draw = BoardDraw::of(layout, board().map(), "tlmn");
    for (const std::vector<int>& play : draw.middle)
        m_middle.lay(play);
    for (const BoardDraw::Listed& line : draw.own) {
        if (line.kind != BoardLayout::kOwnHandKind)
            continue;
        if (atOnce)
            m_hand->setCards(line.cards);
        else
            m_hand->deal(line.cards, m_w.deckInHand);
    }
    for (int seat = 0; seat < int(draw.backs.size()); ++seat) {
        // An unset entry means no hand to draw at this seat, which is not the same as a count of
        // 0: that one is drawn and sets the count.
        if (!draw.backs[std::size_t(seat)])
            continue;
        if (atOnce)
            showSeatBack(seat, *draw.backs[std::size_t(seat)]);
        else
            dealSeatBack(seat, *draw.backs[std::size_t(seat)]);
    }
}

void TLMNControler::showSeatBack(int seat, int count)
{
    if (seat < 0 || seat >= TlmnWidgets::kSeats)
        return;
    const int shown = std::clamp(count, 0, kMaxHandCards);
    // A new number makes a running deal stale: backs not yet launched stay away, and its reveal no
    // longer touches this look.
    ++m_backDeals[std::size_t(seat)];
    m_counts[std::size_t(seat)] = shown;
    if (engine::Text* text = m_w.counts[std::size_t(seat)])
        text->setText(QString::number(shown));
    if (engine::Node* back = m_w.backs[std::size_t(seat)])
        back->setActive(shown > 0);
}

void TLMNControler::dealSeatBack(int seat, int count)
{
    if (seat < 0 || seat >= TlmnWidgets::kSeats)
        return;
    // The count is there from the start; the hand and its badge once the backs have flown.
    const int shown = std::clamp(count, 0, kMaxHandCards);
    const int deal = ++m_backDeals[std::size_t(seat)];
    m_counts[std::size_t(seat)] = shown;
    if (engine::Text* text = m_w.counts[std::size_t(seat)])
        text->setText(QString::number(shown));
    if (engine::Node* back = m_w.backs[std::size_t(seat)])
        back->setActive(false);
    // An empty hand has nothing to fly, and its back stays hidden.
    if (shown == 0)
        return;
    for (int i = 0; i < kDealtBacks; ++i)
        match().after(speeds::kDealGap * i, [this, seat, deal] { flyBack(seat, deal); });
    // The reveal falls when the last back lands. With three backs they leave at 0, 1 and 2 gaps,
    // and the hand appears at 2 gaps plus one flight.
    match().after(speeds::kDealGap * (kDealtBacks - 1) + kBackFlySeconds,
                  [this, seat, deal] { revealSeatBack(seat, deal); });
}

void TLMNControler::flyBack(int seat, int deal)
{
    engine::Node* deck = m_w.deck;
    engine::Node* back = m_w.backs[std::size_t(seat)];
    // A play or a clear during the deal changes the number, so the remaining backs are never made.
    if (deal != m_backDeals[std::size_t(seat)] || !deck || !deck->parent() || !back)
        return;
    engine::Node* card = m_cards.make(deck->parent(), -1, CardSide::Back);
    // The card starts at the deck's drawn width: a deck half as wide as a card gives scale 0.5.
    card->setScale(deck->size().width() / kCardSize.width());
    card->setPosition(deck->position());
    // Dropping dead entries at each launch keeps the list from growing with every deal.
    std::erase_if(m_flyingBacks, [](const engine::Weak<engine::Node>& c) { return !c.get(); });
    m_flyingBacks.emplace_back(card);
    engine::Weak<engine::Node> weak(card);
    // The flight may outlast both the card and the controller. The weak pointer covers the first;
    // the alive token covers the second, as m_cards is a member and is gone with the controller.
    engine::tween::moveWorld(card, back->worldPosition(), kBackFlySeconds)
        .onComplete([this, weak, alive = aliveToken()] {
            if (engine::Node* c = weak.get(); c && !alive.expired())
                m_cards.destroy(c);
        });
}

void TLMNControler::revealSeatBack(int seat, int deal)
{
    if (deal != m_backDeals[std::size_t(seat)])
        return;
    if (engine::Node* back = m_w.backs[std::size_t(seat)])
        back->setActive(m_counts[std::size_t(seat)] > 0);
}

void TLMNControler::hideSeatBack(int seat)
{
    if (seat < 0 || seat >= TlmnWidgets::kSeats)
        return;
    // Bumping the number here too keeps a deal in progress from showing the hand again after it
    // was hidden.
    ++m_backDeals[std::size_t(seat)];
    // From -1 on, onMove no longer counts plays off this seat, which would bring the back into
    // view.
    m_counts[std::size_t(seat)] = -1;
    // The label is put back to a full hand while its seat shows none.
    if (engine::Text* text = m_w.counts[std::size_t(seat)])
        text->setText(QString::number(kMaxHandCards));
    if (engine::Node* back = m_w.backs[std::size_t(seat)])
        back->setActive(false);
}

void TLMNControler::onStartMatch(protocol::InPacket& frame)
{
    const auto layout = readWhole("START_MATCH", frame, [](protocol::InPacket& p) {
        // The slot values come before the board in this frame and must be read past, or the board
        // would be read from the wrong position.
        table::skipSlotValues(p);
        return BoardLayout::read(p, true);
    });
    if (!layout)
        return;
    table::playUiSound("card_start");
    // loadBoard draws nothing unless a match is playing, so the match begins first; the table is
    // cleared in between because the last match's cards may still lie there.
    beginMatch();
    clearTable();
    loadBoard(*layout, false);
}

void TLMNControler::onMove(protocol::InPacket& frame)
{
    const auto move = readWhole("MOVE", frame, &Move::read);
    if (!move)
        return;
    table::playUiSound("card_drop");
    const auto seat = board().seatOf(move->slotId);
    if (!seat) {
        qCWarning(games::lcGames) << "tlmn: move of slot" << move->slotId << "skipped";
        return;
    }
    if (board().map().isOwnSeat(*seat)) {
        const std::vector<int> ids = move->cards;
        // After the player's own "fire" was answered the flag is false and the cards go at once. A
        // move that came without it waits for the row to be idle, so cards are not taken out of it
        // in mid-deal.
        if (m_autoDiscard)
            m_hand->runWhenIdle([this, ids] { playMyCards(ids); });
        else
            playMyCards(ids);
        return;
    }
    const std::vector<int> played = cardIdsOnly(move->cards);
    if (played.empty()) {
        qCWarning(games::lcGames) << "tlmn: a move of no card from slot" << move->slotId << "ignored";
        return;
    }
    engine::Node* back = m_w.backs[std::size_t(*seat)];
    m_middle.playFromSeat(played, seatCardPoint(*seat), back ? back->pivot() : QPointF(0.5, 0.5));
    // A seat at 13 that plays 3 cards is redrawn with 10, and one that reaches 0 loses its back. A
    // seat with no hand drawn stays hidden.
    if (const int count = m_counts[std::size_t(*seat)]; count >= 0)
        showSeatBack(*seat, count - int(played.size()));
}

QPointF TLMNControler::seatCardPoint(int seat) const
{
    engine::Node* back = m_w.backs[std::size_t(seat)];
    return back ? back->worldPosition() : QPointF();
}

void TLMNControler::playMyCards(const std::vector<int>& ids)
{
    // Reset before the early return, so one answered "fire" speeds up a single play even if none
    // of its cards were found.
    m_autoDiscard = true;
    const std::vector<engine::Node*> cards = m_hand->take(ids);
    if (cards.empty())
        return;
    // The very nodes taken from the row are passed on, so the play starts from where the cards
    // lie; the row then closes the gap.
    m_middle.playFromHand(cards);
    m_hand->closeUp(speeds::kCloseUp);
}

QPointF TLMNControler::myOpenTarget(int k, int n)
{
    // For three cards the places are -32.5, 32.5 and 97.5.
    return QPointF(kMyOpenStep * (k + 1) - kMyOpenStep * n / 2.0, 0);
}

QPointF TLMNControler::seatOpenTarget(int seat, int i, int n)
{
    // Even seats spread their cards along x, odd ones along y. Four cards lie at -110, -55, 0 and
    // 55.
    const QPointF step = seat % 2 == 0 ? QPointF(kOpenStep, 0) : QPointF(0, kOpenStep);
    return step * i - step * (n / 2.0);
}

void TLMNControler::showMyCards(const std::vector<int>& ids)
{
    m_autoDiscard = true;
    engine::Node* place = m_w.opens[0];
    const std::vector<engine::Node*> cards = m_hand->take(ids);
    const int n = int(cards.size());
    for (int k = 0; place && k < n; ++k) {
        engine::Node* card = cards[std::size_t(k)];
        if (!card)
            continue;
        // The target is measured from the open place, so the card becomes its child before it
        // slides.
        card->setParent(place, true);
        engine::Weak<engine::Node> weak(card);
        // The card shrinks only after it has arrived. A clear may remove it on the way, hence the
        // weak pointer.
        motion::slideTo(card, myOpenTarget(k, n), TableMiddle::kPushSeconds, [weak] {
            if (engine::Node* c = weak.get())
                engine::tween::scale(c, kOpenScale, kOpenShrinkSeconds);
        });
    }
    m_hand->closeUp(speeds::kCloseUp);
}

void TLMNControler::showSeatCards(const std::vector<int>& ids, int seat)
{
    engine::Node* place = m_w.opens[std::size_t(seat)];
    if (!place)
        return;
    const std::vector<int> kept = handCardsOf(ids);
    const int n = int(kept.size());
    for (int k = 0; k < n; ++k) {
        engine::Node* card = m_cards.make(place, kept[std::size_t(k)], CardSide::Face);
        card->setScale(kOpenScale);
        // Each card starts from the face-down hand, so the hand seems to open out.
        card->setWorldPosition(seatCardPoint(seat));
        // Up the side seats, each new card under the one before.
        if (seat % 2 == 1)
            card->setAsFirstSibling();
        motion::slideTo(card, seatOpenTarget(seat, k, n), TableMiddle::kFlySeconds);
    }
    // The open cards replace the back, and the count goes to -1 with it.
    hideSeatBack(seat);
}

void TLMNControler::onClearCards(protocol::InPacket&)
{
    m_middle.clear();
}

void TLMNControler::onGameOver(protocol::InPacket& frame)
{
    const auto over = readWhole("GAMEOVER", frame, &table::GameOver::read);
    if (!over)
        return;
    clock().stop();
    showPlayButtons(false);
    for (const table::GameOverEntry& entry : over->entries) {
        const auto seat = board().seatOf(entry.slotId);
        const table::SeatView* view = seat ? board().view(*seat) : nullptr;
        // A slot with no seat here is passed over, and the other results are still shown.
        if (!view) {
            qCWarning(games::lcGames) << "tlmn: result of slot" << entry.slotId << "skipped";
            continue;
        }
        // A result of 0 money counts as lost.
        const bool win = entry.money >= 1;
        if (board().map().isOwnSeat(*seat))
            services::SoundManager::instance().PlayEffectSound(win ? QStringLiteral("phom_win") : QStringLiteral("lost"));
        else
            hideSeatBack(*seat);
        if (engine::Text* grade = view->grade.get()) {
            // A special mark such as "CÓNG" stays in place of the grade.
            showResultText(grade, grade->text().isEmpty() ? gradeText(entry.grade) : grade->text(), win);
        }
        showResultText(view->money.get(), table::MatchResult::moneyText(entry.money), win);
    }
    // A player on the way out sees no coins.
    if (!leave().registered()) {
        table::MatchResult result = table::MatchResult::of(*over);
        // The winner check uses the full list, before it is cut to one: winners {2, 0} become {2}.
        if (!result.winners.empty())
            table::playUiSound("bet");
        // Every loser's coins go to the first winner.
        if (result.winners.size() > 1)
            result.winners = std::vector<int>{result.winners.front()};
        // Over the hand and its cover, under the buttons and whatever panel opens.
        std::vector<QPointF> points(m_w.coinPoints.begin(), m_w.coinPoints.end());
        result.flyCoins(board(), points, m_w.coins);
    }
    // Both timers belong to the match, so a full state arriving meanwhile cancels them together
    // with the rest.
    match().after(kCoinSeconds, [this] { setPlaying(false); });
    match().after(kClearSeconds, [this] { clearTable(); });
    endMatch();
}

void TLMNControler::showResultText(engine::Text* text, const QString& value, bool win) const
{
    if (!text)
        return;
    // Font 1 is for a win, font 0 for a loss.
    m_w.fonts[win ? 1 : 0].applyTo(text);
    text->setText(value);
    text->node()->setActive(true);
}

void TLMNControler::onShowPlayerCard(protocol::InPacket& frame)
{
    const auto shown = readWhole("SHOW_PLAYER_CARD", frame, &ShownCards::read);
    if (!shown)
        return;
    const auto seat = board().seatOf(shown->slotId);
    if (!seat)
        return;
    if (board().map().isOwnSeat(*seat)) {
        // The ids are copied into the task, which may run after the frame is gone. Waiting for an
        // idle row keeps a last play or a deal from being cut short.
        const std::vector<int> ids = handCardsOf(shown->cards);
        m_hand->runWhenIdle([this, ids] { showMyCards(ids); });
        return;
    }
    showSeatCards(shown->cards, *seat);
}

void TLMNControler::onSetPlayerAttr(protocol::InPacket& frame)
{
    const auto attr = readWhole("SET_PLAYER_ATTR", frame, &PlayerAttr::read);
    // "pass_turn" and "bet" show nothing at this table, nor does any action other than 0 and 2.
    if (!attr || attr->icon.isEmpty() || attr->icon == u"pass_turn" || attr->icon == u"bet")
        return;
    if (attr->action != 0 && attr->action != 2)
        return;
    // This mark belongs to one seat and is written in its grade text, where onGameOver finds it
    // and keeps it. All other icons go to the shared banner.
    if (attr->icon == u"freeze") {
        const auto seat = board().seatOf(attr->slotId);
        const table::SeatView* view = seat ? board().view(*seat) : nullptr;
        if (engine::Text* grade = view ? view->grade.get() : nullptr) {
            grade->setText(specialHandText(attr->icon));
            grade->node()->setActive(true);
        }
        return;
    }
    table::playUiSound("start_match");
    engine::Text* banner = m_w.banner;
    engine::Engine* eng = engine();
    if (!banner || !eng)
        return;
    banner->setText(specialHandText(attr->icon));
    banner->node()->setActive(true);
    // The earlier hide is cancelled, so a banner that follows quickly gets its full time instead
    // of vanishing with the one before.
    eng->delays().cancel(m_bannerHide);
    engine::Weak<engine::Text> weak(banner);
    m_bannerHide = eng->delay(this, kBannerSeconds, [weak] {
        if (engine::Text* b = weak.get())
            b->node()->setActive(false);
    });
}

void TLMNControler::clearTable()
{
    m_hand->clear();
    m_middle.clear();
    m_cards.clear();
    for (int seat = 0; seat < TlmnWidgets::kSeats; ++seat) {
        // Besides hiding the back this makes the seat's deal stale, so launches and reveals still
        // waiting do nothing on the cleared table.
        hideSeatBack(seat);
        if (const table::SeatView* view = board().view(seat))
            view->clearResult();
    }
}

void TLMNControler::stateBtnsAction(const QString& action)
{
    if (action == u"fire") {
        const std::vector<int> raised = m_hand->raisedCards();
        // Nothing is sent without a raised card; the player is told instead.
        if (raised.empty()) {
            Utils::ShowError(QStringLiteral("Bạn chưa chọn bài"));
            return;
        }
        const table::TableState* state = currentState();
        // In mode 1 the request carries one bare byte, otherwise a list. With 5 and 9 raised, mode
        // 1 sends just 5 and the other modes send both.
        const bool single = state && state->mode == 1;
        actions().send(
            QStringLiteral("FIRE_CARD"), table::ActionSender::Tracked,
            [raised, single](protocol::OutPacket& request) {
                if (single)
                    request.WriteByte(raised.front());
                else
                    request.WriteByteList(QList<int>(raised.begin(), raised.end()));
            },
            playButtons(), [this](protocol::InPacket&) { m_autoDiscard = false; });
    } else if (action == u"pass") {
        actions().send(QStringLiteral("PASS_TURN"), table::ActionSender::Tracked, {}, playButtons());
    } else if (action == u"unselect") {
        // Lowered cards lose their raised mark too, so a later "fire" never plays them.
        m_hand->lowerAll();
    }
}

void TLMNControler::showHelpPanel(bool show)
{
    table::showHelpPanel(m_w.help, show);
}

void TLMNControler::showSettingPanel()
{
    table::openSettings();
}

std::vector<engine::Node*> TLMNControler::playButtons() const
{
    return {m_w.playButtons.begin(), m_w.playButtons.end()};
}

void TLMNControler::showPlayButtons(bool on)
{
    for (engine::Node* button : m_w.playButtons)
        if (button)
            button->setActive(on);
}

void TLMNControler::stateEntered(const table::TableState& state)
{
    // Hiding first on every state means no other branch has to take the buttons away: they are up
    // only in "turn", and only for a seated player.
    showPlayButtons(false);
    if (state.name == u"turn" && board().map().seated()) {
        table::playUiSound("set_turn");
        showPlayButtons(true);
    }
}

void TLMNControler::seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what)
{
    // Other seat changes leave the face-down hand as it is.
    if (what != table::SeatBoard::Change::Left)
        return;
    if (const auto seat = board().seatOf(change.slotId))
        hideSeatBack(*seat);
}

void TLMNControler::seatsRotated()
{
    // The face-down hands were drawn for the old seats; the next deal draws them again.
    for (int seat = 0; seat < TlmnWidgets::kSeats; ++seat)
        hideSeatBack(seat);
}

void TLMNControler::leaveRegistered(bool on)
{
    m_leaveNotice.show({.notice = m_w.leaveNotice, .text = m_w.leaveNoticeText, .icon = m_w.leaveIcon}, on);
}

void TLMNControler::leaving()
{
    showPlayButtons(false);
}

} // namespace games::cards::tlmn
