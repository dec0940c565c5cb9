/*
 * Replays a finished match on a chess table. A reply to the match request becomes a record, a plan
 * of positions and steps, seated players and four texts; the controls then walk m_step through
 * that plan. Single steps act at once, while play, last and first set m_sequence, which update()
 * advances through tick() whenever m_wait has run out. The two popups open from their own
 * countdowns in update(), so they work with or without a running sequence.
 */
#include "games/boards/common/review_player.h"

#include "core/protocol/in_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/game_catalog.h"
#include "games/boards/common/board_requests.h"
#include "games/boards/common/chess_seats.h"
#include "games/table/games_log.h"
#include "games/table/table_frames.h"

namespace games::boards {

namespace {

// A null widget is passed over, here and in the two helpers below, so callers need no checks of
// their own.
void show(engine::Node* node, bool shown)
{
    if (node)
        node->setActive(shown);
}

void show(engine::Button* button, bool shown)
{
    if (button)
        button->node()->setActive(shown);
}

void setText(engine::Text* text, const QString& value)
{
    if (text)
        text->setText(value);
}

QString titleOf(const QString& gameKey)
{
    const entry::GameRow* row = entry::GameCatalog::instance().byGameKey(gameKey);
    return row ? row->title : QString();
}

} // namespace

// The seats are held by reference and must outlive the player.
ReviewPlayer::ReviewPlayer(ReviewWidgets widgets, ChessSeats& seats, ReviewRules rules)
    : m_widgets(widgets), m_seats(seats), m_rules(std::move(rules))
{
}

void ReviewPlayer::chessReviewMatch()
{
    show(m_widgets.media, true);
    showPlay(true);
    const services::AppState& state = services::AppState::instance();
    protocol::OutPacket request = requests::make("GET_MATCH_DATA");
    request.WriteLong(state.chessReviewMatchId);
    request.WriteAsciiString(state.chessReviewGameKey);
    requests::send(request, [this](protocol::InPacket& reply) { onMatchData(reply); }, this);
}

void ReviewPlayer::onMatchData(protocol::InPacket& reply)
{
    // The key is read from the state again, not carried over from the request, so the state must
    // keep naming the same game until the reply arrives.
    const QString gameKey = services::AppState::instance().chessReviewGameKey;
    const int squares = m_rules.squares;
    auto record = games::table::readWhole("GET_MATCH_DATA", reply,
                                          [squares](protocol::InPacket& r) { return ReviewRecord::read(r, squares); });
    // A reply that could not be read leaves the earlier record, plan and step as they were.
    if (!record)
        return;
    m_record = std::move(*record);
    // Without a planner the plan is empty: moves() is 0 and no step can be made, but the seats and
    // texts are still filled.
    m_plan = m_rules.plan ? m_rules.plan(*m_record, gameKey) : ReviewPlan{};
    m_step = 0;
    if (ChessBoard* board = m_board.get(); board && !m_plan.positions.empty())
        board->load(m_plan.positions.front(), false);
    seatPlayers();
    m_texts = reviewTexts(*m_record, titleOf(gameKey));
    for (std::size_t i = 0; i < m_widgets.texts.size(); ++i)
        setText(m_widgets.texts[i], i == 0 ? m_texts.headline : i == 1 ? m_texts.info : i == 2 ? m_texts.result : m_texts.details);
    m_startPopupIn = kStartPopupDelay;
}

void ReviewPlayer::seatPlayers()
{
    // By colour: red sits in seat 0, whatever order the server lists the players in.
    for (int seat = 0; seat < 2; ++seat) {
        const MatchPlayer* p = m_record->playerOf(seat == 0);
        if (!p) {
            m_seats.free(seat);
            continue;
        }
        games::table::SeatRecord r;
        r.slotId = seat;
        r.userId = p->userId;
        r.nick = p->name;
        r.extraShort = p->avatarNumber;
        r.avatar = p->avatarText;
        r.balance = p->chips;
        r.extraByte = p->level;
        m_seats.take(r);
    }
}

void ReviewPlayer::showPlay(bool play)
{
    show(m_widgets.play, play);
    show(m_widgets.pause, !play);
}

void ReviewPlayer::chessReviewMoveAnimation(const QString& control)
{
    if (control == u"info") {
        chessShowReviewMatchInfoPopup(true);
    } else if (control == u"play") {
        // At the end there is nothing to play, so only the end popup is scheduled and the play
        // button stays.
        if (m_step >= moves()) {
            m_endPopupIn = kEndPopupDelay;
            return;
        }
        startSequence(Sequence::AutoPlay);
    } else if (control == u"next") {
        chessReviewMediaNext();
    } else if (control == u"pre") {
        chessReviewMediaPrevious();
    } else if (control == u"first") {
        // Back to the opening, the first move undone too.
        if (m_step == 0) {
            showPlay(true);
            return;
        }
        startSequence(Sequence::Rewind);
    } else if (control == u"last") {
        startSequence(Sequence::FastForward);
    } else if (control == u"pause") {
        // Stops further steps only; a flight the board has already begun is not cut short here.
        showPlay(true);
        m_paused = true;
        m_sequence = Sequence::None;
    }
}

void ReviewPlayer::startSequence(Sequence sequence)
{
    showPlay(false);
    m_paused = false;
    m_sequence = sequence;
    // No wait before the first step: the next update() reaches tick() at once, and tick() itself
    // ends a sequence that has nowhere to go.
    m_wait = 0;
}

bool ReviewPlayer::chessReviewMediaNext()
{
    ChessBoard* board = m_board.get();
    if (!board || m_step >= moves() || board->busy())
        return false;
    board->clearHints();
    // With m_step at 2, steps[2] leads from positions[2] to positions[3]. The count goes up as the
    // flight starts, so the busy check above is what keeps a second step from starting on a
    // half-moved board.
    board->move(m_plan.steps[std::size_t(m_step)]);
    ++m_step;
    return true;
}

bool ReviewPlayer::chessReviewMediaPrevious()
{
    ChessBoard* board = m_board.get();
    if (!board || m_step < 1 || board->busy())
        return false;
    // This step leads back to the opening, where only play makes sense, so the pause button gives
    // way to it.
    if (m_step == 1)
        showPlay(true);
    board->clearHints();
    // The board flies every piece back to where it stood a move earlier, the taken one too.
    board->load(m_plan.positions[std::size_t(m_step - 1)], true);
    --m_step;
    return true;
}

void ReviewPlayer::update(double dt)
{
    if (m_startPopupIn && (*m_startPopupIn -= dt) <= 0) {
        // Cleared before the popup opens, so that the countdown fires once and not on each later
        // update.
        m_startPopupIn.reset();
        chessShowReviewMatchInfoPopup(true);
    }
    if (m_endPopupIn && (*m_endPopupIn -= dt) <= 0) {
        m_endPopupIn.reset();
        chessShowReviewMatchInfoEndPopup(true);
    }
    if (m_sequence == Sequence::None)
        return;
    // The wait runs from the start of a step, its flight included. If the flight takes longer,
    // m_wait stays at or below zero and tick() is tried on every update until the board is free.
    m_wait -= dt;
    if (m_wait > 0)
        return;
    tick();
}

void ReviewPlayer::tick()
{
    ChessBoard* board = m_board.get();
    if (m_paused || !board) {
        m_sequence = Sequence::None;
        return;
    }
    // A flight still under way: the next step waits for it.
    if (board->busy())
        return;
    if (m_sequence == Sequence::Rewind) {
        if (m_step < 1) {
            m_sequence = Sequence::None;
            showPlay(true);
            return;
        }
        chessReviewMediaPrevious();
        m_wait = kFastWait;
        return;
    }
    if (m_step >= moves()) {
        m_sequence = Sequence::None;
        showPlay(true);
        return;
    }
    // The last move is about to be made: with 3 moves this holds at m_step 2. The sequence ends
    // here and the end popup is timed from the start of that move, not from its landing.
    if (m_step + 1 == moves()) {
        m_endPopupIn = kEndPopupDelay;
        showPlay(true);
        m_sequence = Sequence::None;
    }
    chessReviewMediaNext();
    // After the last move the sequence is already None and this value goes unused, since
    // startSequence() sets the wait to zero.
    m_wait = m_sequence == Sequence::FastForward ? kFastWait : kPlayWait;
}

void ReviewPlayer::slide(engine::Node* popup, bool shown)
{
    if (!popup)
        return;
    // Ends an earlier slide of the same popup, so that a hide still under way does not work
    // against a popup that is being opened again.
    engine::tween::kill(popup);
    show(m_widgets.dim, shown);
    if (shown) {
        popup->setActive(true);
        popup->setPosition(QPointF(0, -960));
        engine::tween::move(popup, QPointF(0, 0), kPopupSeconds);
        return;
    }
    // The popup may be destroyed before the slide ends, so the callback holds it weakly. It is
    // switched off only after it has left through the side opposite to where it came in.
    engine::Weak<engine::Node> weak(popup);
    engine::tween::move(popup, QPointF(0, 960), kPopupSeconds).onComplete([weak] { show(weak.get(), false); });
}

void ReviewPlayer::chessShowReviewMatchInfoPopup(bool shown)
{
    // The other popup has to go first: hiding it turns the shared dim off, and the slide below
    // turns it on again. In the reverse order the new popup would stand without its dim.
    if (shown && m_widgets.endPopup && m_widgets.endPopup->activeSelf())
        slide(m_widgets.endPopup, false);
    slide(m_widgets.startPopup, shown);
}

void ReviewPlayer::chessShowReviewMatchInfoEndPopup(bool shown)
{
    if (shown && m_widgets.startPopup && m_widgets.startPopup->activeSelf())
        slide(m_widgets.startPopup, false);
    slide(m_widgets.endPopup, shown);
}

} // namespace games::boards
