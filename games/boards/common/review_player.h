#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "games/boards/common/chess_board.h"
#include "games/boards/common/review_layout.h"
#include "games/boards/common/review_plan.h"
#include "games/boards/common/review_texts.h"

#include <QString>
#include <optional>

namespace protocol {
class InPacket;
}

namespace games::boards {

class ChessSeats;

// A chess table's match review: it asks "GET_MATCH_DATA" for the match the player chose, lays
// the opening position, seats the players by their colours, fills the review texts, and steps
// through the moves with the board's own flights: one forward or back, play, pause, first and
// last. A step asked while the board still moves is ignored, so every step starts from the
// position the last one left. Shared by both chess tables; each game gives its planner.
class ReviewPlayer : public engine::Component {
public:
    static constexpr double kStartPopupDelay = 0.2;
    static constexpr double kEndPopupDelay = 1.5;
    static constexpr double kPlayWait = 1.0;
    static constexpr double kFastWait = 0.5;
    static constexpr double kPopupSeconds = 0.3;

    ReviewPlayer(ReviewWidgets widgets, ChessSeats& seats, ReviewRules rules);

    void setBoard(ChessBoard* board) { m_board = board; }
    const ReviewWidgets& widgets() const { return m_widgets; }

    // Shows the media bar and sends "GET_MATCH_DATA" for the chosen match.
    void chessReviewMatch();
    // The media bar's controls by name: "info", "play", "pause", "next", "pre", "first", "last".
    void chessReviewMoveAnimation(const QString& control);
    // One step forward or back; false when there is none or the board still moves.
    bool chessReviewMediaNext();
    bool chessReviewMediaPrevious();
    void chessShowReviewMatchInfoPopup(bool show);
    void chessShowReviewMatchInfoEndPopup(bool show);

    bool loaded() const { return m_record.has_value(); }
    const ReviewRecord* record() const { return m_record ? &*m_record : nullptr; }
    const ReviewPlan& plan() const { return m_plan; }
    const ReviewTexts& texts() const { return m_texts; }
    int reviewStep() const { return m_step; }
    int moves() const { return m_plan.moves(); }
    bool paused() const { return m_paused; }
    // Whether a timed sequence (play, last, first) runs.
    bool running() const { return m_sequence != Sequence::None; }

protected:
    void update(double dt) override;

private:
    enum class Sequence { None, AutoPlay, FastForward, Rewind };

    void onMatchData(protocol::InPacket& reply);
    void seatPlayers();
    void showPlay(bool play);
    void startSequence(Sequence sequence);
    void tick();
    void slide(engine::Node* popup, bool show);

    ReviewWidgets m_widgets;
    ChessSeats& m_seats;
    ReviewRules m_rules;
    engine::Weak<ChessBoard> m_board;
    std::optional<ReviewRecord> m_record;
    ReviewPlan m_plan;
    ReviewTexts m_texts;
    int m_step = 0;
    bool m_paused = false;
    Sequence m_sequence = Sequence::None;
    double m_wait = 0;
    std::optional<double> m_endPopupIn;
    std::optional<double> m_startPopupIn;
};

} // namespace games::boards
