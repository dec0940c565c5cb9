/*
 * Keeps the pieces on screen in step with the server's board block and moves, and turns clicks and
 * drags into move requests. load() lays the whole position; move() queues a server move,
 * startNext() updates the board and starts the flight, and land() finishes it and goes on with the
 * queue. m_board and m_faces describe the same squares and must change together. Clicking a piece
 * fills m_hints, and both a clicked marker and a dropped piece may send only a target from that
 * list. Sending changes nothing on the board: the piece moves when the server's move arrives.
 */
#include "games/boards/xiangqi/xiangqi_board.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/input.h"
#include "engine/widgets/image.h"
#include "games/boards/xiangqi/face_down.h"
#include "games/table/games_log.h"

#include <algorithm>

namespace games::boards::xiangqi {

namespace {

const QColor kIvory{244, 226, 190};
const QColor kRedInk{190, 30, 30};
const QColor kBlackInk{30, 30, 30};
const QColor kGlow{80, 200, 255};
const QColor kHint{60, 190, 90, 220};
constexpr double kPieceShare = 0.84;
constexpr double kTakenScale = 0.62;
constexpr int kTakenPerLine = 8;
// With the default square of 76 a taken piece is 76 * 0.84 * 0.62, about 40 wide, so a step of 46
// leaves a small gap.
constexpr double kTakenStep = 46;
constexpr double kBlinkSeconds = 0.25;
constexpr int kBlinkLoops = 8;

// Accepts null because the parts of the board default to null.
void show(engine::Node* node, bool shown)
{
    if (node)
        node->setActive(shown);
}

// Lines of eight centred on x 0: index 0 gives (-161, 26), index 7 gives (161, 26), and index 8
// starts the next line at (-161, -20).
QPointF takenPoint(int index)
{
    const int column = index % kTakenPerLine;
    const int line = index / kTakenPerLine;
    return {(column - (kTakenPerLine - 1) / 2.0) * kTakenStep, 26 - line * kTakenStep};
}

// Hands a piece's drag to the board.
class PieceDrag : public engine::Component,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
public:
    explicit PieceDrag(XiangqiBoard* board) : m_board(board) {}
    void onBeginDrag(const engine::PointerEvent&) override
    {
        if (XiangqiBoard* b = m_board.get())
            b->beginDrag(node());
    }
    void onDrag(const engine::PointerEvent& event) override
    {
        if (XiangqiBoard* b = m_board.get())
            b->dragBy(node(), event.delta);
    }
    void onEndDrag(const engine::PointerEvent&) override
    {
        if (XiangqiBoard* b = m_board.get())
            b->endDrag(node());
    }

private:
    // Held weakly, so a drag that outlives the board does nothing.
    engine::Weak<XiangqiBoard> m_board;
};

} // namespace

void XiangqiBoard::markAs(engine::Node* marker, bool capture) const
{
    // A capture rings the piece it takes, so that piece stays in sight; a move is a dot.
    const double s = m_parts.square;
    // For a square of 76 the ring is about 73 wide, larger than the 64 of a piece, so it shows
    // around it; the dot is about 32.
    const double side = capture ? s * 0.96 : s * 0.42;
    marker->setSize(side, side);
    if (auto* image = marker->getComponent<engine::Image>()) {
        // Half the side makes a circle. Fill and border are both set on each call because the same
        // marker serves as a ring one time and a dot the next.
        image->setCornerRadius(side / 2);
        image->setColor(capture ? QColor(Qt::transparent) : kHint);
        image->setBorder(kHint, capture ? 5 : 0);
    }
}

XiangqiBoard::XiangqiBoard(BoardParts parts, HintRule hints) : m_parts(parts), m_hintRule(std::move(hints)) {}

// The origin is the middle of the board, between rows 4 and 5 on column 4. With a square of 76,
// square 0 lies at (-304, -342), and at (304, 342) when the board is turned.
QPointF XiangqiBoard::squarePoint(int square) const
{
    const double s = m_parts.square;
    double x = (square % kColumns - 4) * s;
    double y = (square / kColumns - 4.5) * s;
    if (m_turned) {
        x = -x;
        y = -y;
    }
    return {x, y};
}

// Null has two meanings here: an empty square, or a piece whose node is gone or was never made.
// Use faceAt() to tell whether a square is occupied.
engine::Node* XiangqiBoard::pieceAt(int square) const
{
    if (!onBoard(square) || !m_board[std::size_t(square)])
        return nullptr;
    return m_board[std::size_t(square)]->node.get();
}

int XiangqiBoard::takenCount(bool red) const
{
    return int(red ? m_bottomTaken.size() : m_topTaken.size());
}

// Returns null when there is no layer for pieces; the callers still record the piece, so the
// position stays right without nodes.
engine::Node* XiangqiBoard::makePiece(const Piece& piece)
{
    if (!m_parts.pieces)
        return nullptr;
    const double side = m_parts.square * kPieceShare;
    engine::Layout p = engine::Layout(m_parts.pieces).add(pieceName(piece.origin, piece.face, piece.faceUp));
    p.size(side, side).rect(kIvory, side / 2);
    const std::optional<Kind> kind = kindOf(piece.face);
    // Starts switched off. clickPiece(), clearHints() and takeAway() find it by this name.
    engine::Layout glow = p.add("Glow");
    glow.size(side + 8, side + 8).rect(Qt::transparent, side / 2 + 4).active(false);
    glow.node()->getComponent<engine::Image>()->setBorder(kGlow, 4);
    p.add("Label").stretch(4).plainText(kind ? kindLabel(*kind) : QString(), 17,
                                        isRed(piece.face) ? kRedInk : kBlackInk);
    auto* button = p.component<engine::Button>();
    button->setClickSound(QString());
    showFace(p.node(), piece.face, piece.faceUp);
    engine::Weak<engine::Node> weak(p.node());
    // The square is looked up at the click, not stored, because the piece changes squares during
    // the match.
    button->addOnClick([this, weak] {
        if (const int square = squareOf(weak.get()); square >= 0)
            clickPiece(square);
    });
    p.component<PieceDrag>(this);
    return p;
}

void XiangqiBoard::clearAll()
{
    m_pending.clear();
    // A flight whose node is gone never reaches land(), so the flag is cleared here; left set, it
    // would keep later moves waiting in the queue.
    m_flying = false;
    for (std::optional<Piece>& square : m_board) {
        if (square)
            if (engine::Node* node = square->node.get())
                node->destroy();
        square.reset();
    }
    for (std::vector<Piece>* row : {&m_topTaken, &m_bottomTaken}) {
        for (Piece& piece : *row)
            if (engine::Node* node = piece.node.get())
                node->destroy();
        row->clear();
    }
    m_faces.fill(0);
}

void XiangqiBoard::load(const ChessBoardBlock& block, bool animate)
{
    // Must come before the squares are emptied: it finds the glowing pieces through m_board.
    clearHints();
    // A match start flies each piece home from wherever it stands, found by its origin code.
    std::vector<Piece> existing;
    if (animate) {
        m_pending.clear();
        m_flying = false;
        // Moves the pieces out and leaves the squares empty, so the records below fill a bare
        // board while the nodes live on in `existing`.
        for (std::optional<Piece>& square : m_board)
            if (square)
                existing.push_back(*std::exchange(square, std::nullopt));
        for (std::vector<Piece>* row : {&m_topTaken, &m_bottomTaken}) {
            existing.insert(existing.end(), row->begin(), row->end());
            row->clear();
        }
        m_faces.fill(0);
    } else {
        clearAll();
    }
    for (const BoardPiece& record : block.pieces) {
        // Only the upper bound is tested, because a negative square is valid and means the piece
        // is taken.
        if (!kindOf(record.face) || record.square >= kSquares) {
            qCWarning(lcGames) << "xiangqi board: piece" << record.origin << "on" << record.square << "skipped";
            continue;
        }
        Piece piece{{}, record.origin, record.face, record.faceUp};
        const auto found = std::find_if(existing.begin(), existing.end(),
                                        [&](const Piece& p) { return p.origin == record.origin; });
        bool fly = false;
        if (found != existing.end() && found->node) {
            Piece old = *found;
            // Each old node serves one record; what is still in the list at the end has no place
            // in the new position.
            existing.erase(found);
            // A piece that comes home hidden turns its back again while it flies.
            restyle(old, record.face, record.faceUp, true);
            // Only the node is carried over; origin, face and face-up flag come from the record.
            piece.node = old.node;
            fly = true;
        } else {
            piece.node = makePiece(piece);
        }
        if (record.square < 0)
            takeAway(piece, fly);
        else if (m_board[std::size_t(record.square)])
            qCWarning(lcGames) << "xiangqi board: square" << record.square << "taken twice";
        else
            placeAt(piece, record.square, fly);
    }
    // Pieces that no accepted record claimed would otherwise stay on screen with no square.
    for (Piece& left : existing)
        if (engine::Node* node = left.node.get())
            node->destroy();
    // The marks wait until both rows are filled, and are matched by origin code because a hidden
    // piece's face does not tell which piece it is.
    for (const std::vector<Piece>* row : {&m_topTaken, &m_bottomTaken})
        for (const Piece& piece : *row)
            if (std::find(block.hiddenTaken.begin(), block.hiddenTaken.end(), piece.origin) != block.hiddenTaken.end())
                setHiddenMark(piece.node.get(), true);
    showLastMove(block.lastFrom, block.lastTo);
}

// Records the piece in both arrays before looking at its node, so a piece without one still counts
// for hints and faces.
void XiangqiBoard::placeAt(Piece piece, int square, bool fly)
{
    engine::Node* node = piece.node.get();
    m_board[std::size_t(square)] = piece;
    m_faces[std::size_t(square)] = piece.face;
    if (!node)
        return;
    // A piece coming back from a taken row still hangs under that row. Its new position is meant
    // for the pieces' layer, so the parent changes first.
    if (node->parent() != m_parts.pieces && m_parts.pieces)
        node->setParent(m_parts.pieces, true);
    // Undoes what being taken did to the piece: the hidden mark and the smaller scale.
    setHiddenMark(node, false);
    node->setScale(1.0);
    if (fly) {
        engine::tween::move(node, squarePoint(square), kFlightSeconds);
        settleIn(kFlightSeconds);
    } else {
        node->setPosition(squarePoint(square));
    }
}

void XiangqiBoard::takeAway(Piece piece, bool fly)
{
    // The face's colour picks the row, and turning the board does not swap the rows.
    std::vector<Piece>& row = isRed(piece.face) ? m_bottomTaken : m_topTaken;
    engine::Node* rowNode = isRed(piece.face) ? m_parts.bottomTaken : m_parts.topTaken;
    // Read before the push, so it is the new piece's own slot: the third piece gets index 2 and
    // goes to (-69, 26).
    const int index = int(row.size());
    row.push_back(piece);
    engine::Node* node = piece.node.get();
    if (!node || !rowNode)
        return;
    node->setParent(rowNode, true);
    node->setScale(kTakenScale);
    show(node->findChild(u"Glow"), false);
    if (fly) {
        engine::tween::move(node, takenPoint(index), kFlightSeconds);
        settleIn(kFlightSeconds);
    } else {
        node->setPosition(takenPoint(index));
    }
}

// While a piece flies the move only waits; land() calls startNext() to pick it up.
void XiangqiBoard::move(const ChessMove& move)
{
    m_pending.push_back(move);
    if (!m_flying)
        startNext();
}

void XiangqiBoard::startNext()
{
    // Loops so that a move that can't be played is dropped and the next one gets its turn, instead
    // of blocking the queue.
    while (!m_pending.empty()) {
        // A copy, since pop_front() destroys the element that front() refers to.
        const ChessMove move = m_pending.front();
        m_pending.pop_front();
        // The range checks come first because the last test indexes m_board with the move's
        // square.
        if (!onBoard(move.from) || !onBoard(move.to) || move.from == move.to || !m_board[std::size_t(move.from)]) {
            qCWarning(lcGames) << "xiangqi board: move" << move.from << move.to << "has no piece to play, skipped";
            continue;
        }
        // The hints were worked out for the position before this move, so they and the selection
        // end here.
        clearHints();
        m_selected = -1;
        // The arrays change before the flight, not after it: during the flight the position
        // already reads as if the move were done.
        Piece moving = *std::exchange(m_board[std::size_t(move.from)], std::nullopt);
        m_faces[std::size_t(move.from)] = 0;
        // From here until land() the captured piece belongs to no square. Its node stays in sight
        // under the arriving piece, but a click on it finds no square and does nothing.
        std::optional<Piece> captured = std::exchange(m_board[std::size_t(move.to)], std::nullopt);
        // An opposing piece taken face down keeps a mark in its row.
        if (captured && !captured->faceUp && ownSide()
            && (isRed(captured->face) ? Side::Red : Side::Black) != ownSide()
            && tableVariant() == rules::Variant::FaceDown)
            setHiddenMark(captured->node.get(), true);
        // Each reveal names its piece by the exact origin code; a face of no piece, or of the
        // other colour, shows nothing.
        const FaceReveals reveals =
            revealsOf(moving.origin, captured ? std::optional(captured->origin) : std::nullopt, move.reveals);
        // Done before the piece is stored on its target, so m_board and m_faces both receive the
        // revealed face.
        if (reveals.moved && kindOf(*reveals.moved) && isRed(*reveals.moved) == isRed(moving.origin))
            restyle(moving, *reveals.moved, true, true);
        // Follows the hidden mark above, which depends on the piece still being face down; turning
        // it up first would lose the mark.
        if (captured && reveals.captured && kindOf(*reveals.captured) && isRed(*reveals.captured) == isRed(captured->origin))
            restyle(*captured, *reveals.captured, true, true);
        m_board[std::size_t(move.to)] = moving;
        m_faces[std::size_t(move.to)] = moving.face;
        engine::Node* node = moving.node.get();
        if (!node) {
            land(move, moving, captured);
            continue;
        }
        m_flying = true;
        node->setAsLastSibling();
        // The callback keeps its own copies of the move and both pieces, as these locals are gone
        // when it runs. If the node dies on the way, the landing is skipped.
        engine::Weak<engine::Node> alive(node);
        engine::tween::move(node, squarePoint(move.to), kFlightSeconds).onComplete([this, alive, move, moving, captured] {
            if (alive)
                land(move, moving, captured);
        });
        return;
    }
}

// Ends a move: only now does the captured piece leave for its row, with a flight of its own.
void XiangqiBoard::land(const ChessMove& move, Piece moving, std::optional<Piece> captured)
{
    // Computed afresh, because the board may have been turned during the flight and the tween was
    // aimed at the old point.
    if (engine::Node* node = moving.node.get())
        node->setPosition(squarePoint(move.to));
    if (captured)
        takeAway(*captured, true);
    showLastMove(move.from, move.to);
    // Cleared before startNext(), which sets it again for the next flight; clearing it afterwards
    // would wipe that.
    m_flying = false;
    ++m_landed;
    startNext();
}

// The piece's data changes at once, while the flip shown on the node takes time. The caller must
// pass the piece it will store, since a copy's change would be lost.
void XiangqiBoard::restyle(Piece& piece, int face, bool faceUp, bool flip)
{
    // An unchanged piece neither flips nor keeps the board busy.
    if (piece.face == face && piece.faceUp == faceUp)
        return;
    piece.face = face;
    piece.faceUp = faceUp;
    engine::Node* node = piece.node.get();
    if (!node)
        return;
    node->setName(pieceName(piece.origin, face, faceUp));
    if (!flip) {
        showFace(node, face, faceUp);
        return;
    }
    flipTo(node, face, faceUp);
    settleIn(kFlipSeconds);
}

// Keeps the latest end of overlapping animations. At clock 10 a flight of 0.25 asks for 10.30, and
// a shorter one started then can't pull that back.
void XiangqiBoard::settleIn(double seconds)
{
    // A frame past the tween's own end, so its landing has run.
    m_settledAt = std::max(m_settledAt, m_clock + seconds + 0.05);
}

// Counts frame time, so the settling time in busy() advances only with updates.
void XiangqiBoard::update(double dt)
{
    m_clock += dt;
}

// m_flying covers the moving piece alone. Flips, the flights of load() and a captured piece's trip
// to its row are covered by m_settledAt.
bool XiangqiBoard::busy() const
{
    return m_flying || !m_pending.empty() || m_clock < m_settledAt;
}

// In rising order of squares, without taken pieces. A piece in flight is listed on its target.
std::vector<BoardPiece> XiangqiBoard::piecesOnBoard() const
{
    std::vector<BoardPiece> out;
    for (int square = 0; square < kSquares; ++square)
        if (const std::optional<Piece>& p = m_board[std::size_t(square)])
            out.push_back({p->origin, p->face, square, p->faceUp});
    return out;
}

// The squares are stored even when off the board, so setTurned() can replay them; -1 hides a mark.
void XiangqiBoard::showLastMove(int from, int to)
{
    m_lastFrom = from;
    m_lastTo = to;
    show(m_parts.fromMark, onBoard(from));
    show(m_parts.toMark, onBoard(to));
    if (onBoard(from) && m_parts.fromMark)
        m_parts.fromMark->setPosition(squarePoint(from));
    if (onBoard(to) && m_parts.toMark)
        m_parts.toMark->setPosition(squarePoint(to));
}

// Leaves m_selected alone: clickPiece() still needs it, and other callers reset it when the
// selection should end.
void XiangqiBoard::clearHints()
{
    for (int square : m_hints)
        show(m_parts.hints[std::size_t(square)], false);
    m_hints.clear();
    for (const std::optional<Piece>& piece : m_board)
        if (piece)
            if (engine::Node* node = piece->node.get())
                show(node->findChild(u"Glow"), false);
}

// Empty for a vacant square and for one off the board, since faceAt() gives 0 for both.
std::optional<ChessBoard::Side> XiangqiBoard::sideOf(int square) const
{
    const int face = faceAt(square);
    if (face == 0)
        return std::nullopt;
    return isRed(face) ? Side::Red : Side::Black;
}

// Selects a piece of either side; whose piece it is matters only when a move is about to be sent.
void XiangqiBoard::clickPiece(int square)
{
    if (!onBoard(square) || !m_board[std::size_t(square)])
        return;
    const bool again = square == m_selected;
    clearHints();
    // A second click on the selected piece puts it down.
    if (again) {
        m_selected = -1;
        return;
    }
    m_selected = square;
    if (engine::Node* node = pieceAt(square))
        show(node->findChild(u"Glow"), true);
    // Without a rule the piece stays selected and glowing, but with no hints no move can be sent.
    if (!m_hintRule && !m_pieceHints)
        return;
    const std::vector<int> targets = m_pieceHints ? m_pieceHints(piecesOnBoard(), square) : m_hintRule(m_faces, square);
    for (int target : targets) {
        if (!onBoard(target))
            continue;
        engine::Node* marker = m_parts.hints[std::size_t(target)];
        if (!marker)
            continue;
        marker->setPosition(squarePoint(target));
        // An occupied target gets the ring, an empty one the dot.
        markAs(marker, faceAt(target) != 0);
        marker->setActive(true);
        // Only targets with a visible marker are listed, so a target without one can't be played
        // by a click or by a drop.
        m_hints.push_back(target);
    }
}

// A selection of -1 fails the first test. ownSide() is tested by itself before the comparison
// because two missing sides would compare equal. After sending, the hints stay until the server's
// move clears them.
void XiangqiBoard::clickHint(int square)
{
    const int from = m_selected;
    if (!onBoard(from) || std::find(m_hints.begin(), m_hints.end(), square) == m_hints.end())
        return;
    // Any piece shows its moves; only the player's own moves, in a running match.
    if (!matchRunning() || !ownSide() || sideOf(from) != ownSide()) {
        clearHints();
        m_selected = -1;
        return;
    }
    if (sendMove)
        sendMove(from, square);
}

// Pieces jump to their mirrored points without a tween. Markers in use and the last move's marks
// must follow, as their positions were computed for the old direction.
void XiangqiBoard::setTurned(bool turned)
{
    m_turned = turned;
    for (int square = 0; square < kSquares; ++square)
        if (engine::Node* node = pieceAt(square))
            node->setPosition(squarePoint(square));
    for (int square : m_hints)
        if (engine::Node* marker = m_parts.hints[std::size_t(square)])
            marker->setPosition(squarePoint(square));
    showLastMove(m_lastFrom, m_lastTo);
}

std::optional<ChessBoard::Side> XiangqiBoard::kingSideAt(int square) const
{
    const int face = faceAt(square);
    // A face without a kind also differs from General, so it gives no side.
    if (kindOf(face) != Kind::General)
        return std::nullopt;
    return isRed(face) ? Side::Red : Side::Black;
}

void XiangqiBoard::blink(int square)
{
    engine::Node* node = pieceAt(square);
    if (!node)
        return;
    // Only its size pulses: a piece still flying keeps its flight.
    engine::Weak<engine::Node> weak(node);
    // The callback holds the node weakly, because the piece may be destroyed before the pulses
    // end.
    engine::tween::scale(node, 1.15, kBlinkSeconds).loops(kBlinkLoops, engine::LoopType::Yoyo).onComplete([weak] {
        if (engine::Node* n = weak.get())
            n->setScale(1.0);
    });
}

} // namespace games::boards::xiangqi

namespace games::boards::xiangqi {

int XiangqiBoard::squareOf(const engine::Node* piece) const
{
    // The null test matters: pieceAt() gives null for an empty square, so a null piece would match
    // the first of those.
    for (int square = 0; piece && square < kSquares; ++square)
        if (pieceAt(square) == piece)
            return square;
    return -1;
}

int XiangqiBoard::nearestSquare(QPointF point) const
{
    int best = -1;
    // The squared limit is half a square: 38 * 38 = 1444 for a square of 76. A point off by (30,
    // 20) gives 1300 and counts; (30, 25) gives 1525 and returns -1.
    double bestDistance = m_parts.square * m_parts.square / 4;
    for (int square = 0; square < kSquares; ++square) {
        const QPointF d = squarePoint(square) - point;
        if (const double distance = d.x() * d.x() + d.y() * d.y(); distance < bestDistance) {
            bestDistance = distance;
            best = square;
        }
    }
    return best;
}

void XiangqiBoard::beginDrag(engine::Node* piece)
{
    const int square = squareOf(piece);
    // Only the player's own piece, in a running match, and none while one flies.
    if (square < 0 || m_flying || !matchRunning() || !ownSide() || sideOf(square) != ownSide())
        return;
    // Set only for an accepted drag; dragBy() and endDrag() do nothing while it is -1.
    m_dragFrom = square;
    // Clicking a piece already selected would put it down and clear the hints, leaving the drop
    // without a target.
    if (m_selected != square)
        clickPiece(square);
    piece->setAsLastSibling();
}

void XiangqiBoard::dragBy(engine::Node* piece, QPointF delta)
{
    // Stops following when a server move has taken this piece off the square where the drag began.
    if (m_dragFrom >= 0 && piece == pieceAt(m_dragFrom))
        piece->setPosition(piece->position() + delta);
}

// The drop is checked against the hints of clickPiece(). A server move arriving during the drag
// clears them, so a drop made for the old position sends nothing.
void XiangqiBoard::endDrag(engine::Node* piece)
{
    // Resets the drag first, so it ends whichever way the method returns.
    const int from = std::exchange(m_dragFrom, -1);
    if (from < 0 || piece != pieceAt(from))
        return;
    // Must be read before the next line puts the piece back on its square.
    const int to = nearestSquare(piece->position());
    piece->setPosition(squarePoint(from));
    // A drop back where it came from, or off its hints, sends nothing.
    if (to >= 0 && to != from && std::find(m_hints.begin(), m_hints.end(), to) != m_hints.end() && sendMove)
        sendMove(from, to);
}

} // namespace games::boards::xiangqi
