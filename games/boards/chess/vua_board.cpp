/*
 * Shows a chess game as engine nodes and keeps two records in step: m_position is the rules' view
 * of the board, m_nodes the node standing on each square. load() fills both from a server block;
 * later moves and face changes queue in m_pending, where startNext() applies them in order and a
 * flight holds the queue until landed() resumes it. Clicks take another path: clickPiece() marks
 * targets and clickHint() hands the choice to a send callback without touching the board, so the
 * piece moves once move() is called. Nodes are held by weak handles, so a lookup can give null
 * where the position still has a piece.
 */
#include "games/boards/chess/vua_board.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/boards/chess/chess_pieces.h"
#include "games/table/games_log.h"
#include "games/table/table_frames.h"
#include "core/protocol/in_packet.h"

#include <algorithm>

namespace games::boards::chess {

using rules::Kind;
using rules::kSquares;

namespace {

const QColor kRedDisc{246, 238, 222};
const QColor kBlackDisc{52, 46, 40};
const QColor kRedInk{150, 30, 30};
const QColor kBlackInk{240, 220, 170};
const QColor kGlow{80, 200, 255};
const QColor kHint{60, 190, 90, 220};
// On a square 100 wide a piece is 84 across, which leaves 8 free on each side; the glow from
// makePiece() reaches 4 beyond the piece and so stays inside the square.
constexpr double kPieceShare = 0.84;
constexpr double kTakenScale = 0.55;
constexpr int kTakenPerLine = 8;
constexpr double kTakenStep = 44;
constexpr double kBlinkSeconds = 0.25;
constexpr int kBlinkLoops = 8;

// Guards the indexing of the 64-entry arrays; -1, which stands for no square, fails it.
bool onBoard(int square) { return square >= 0 && square < kSquares; }

void show(engine::Node* node, bool shown)
{
    if (node)
        node->setActive(shown);
}

// Taken pieces fill lines of eight centred on the row node. Index 0 lands at x = -3.5 * 44 = -154,
// y = 26; index 7 at x = 154; index 8 starts the next line at x = -154, y = -18.
QPointF takenPoint(int index)
{
    const int column = index % kTakenPerLine;
    const int line = index / kTakenPerLine;
    return {(column - (kTakenPerLine - 1) / 2.0) * kTakenStep, 26 - line * kTakenStep};
}

// True for squares 0 to 7 and 56 to 63. One test serves both sides, because a pawn cannot move
// back to its own back row.
bool lastRow(int square) { return square < rules::kSize || square >= kSquares - rules::kSize; }

// The body of a CHANGE_PIECE frame. The two reads must stay in this order: origin first, then
// face.
struct ChangePiece {
    int origin = 0;
    int face = 0;
    static ChangePiece read(protocol::InPacket& frame)
    {
        ChangePiece c;
        c.origin = frame.ReadByte();
        c.face = frame.ReadByte();
        return c;
    }
};

} // namespace

VuaBoard::VuaBoard(VuaParts parts) : m_parts(parts), m_position(rules::Position::start()) {}

// Gives the centre of a square relative to the middle of the board. Square 4 (row 0, column 4) is
// at (0.5, -3.5) squares; on a turned board both signs flip, a half turn, giving (-0.5, 3.5).
QPointF VuaBoard::squarePoint(int square) const
{
    const double s = m_parts.square;
    double x = (rules::columnOf(square) - 3.5) * s;
    double y = (rules::rowOf(square) - 3.5) * s;
    if (m_turned) {
        x = -x;
        y = -y;
    }
    return {x, y};
}

engine::Node* VuaBoard::pieceAt(int square) const
{
    return onBoard(square) ? m_nodes[std::size_t(square)].get() : nullptr;
}

// Counts row entries, not live nodes: takeAway() adds an entry even for a null node, so the count
// holds without graphics.
int VuaBoard::takenCount(bool red) const
{
    return int(red ? m_bottomTaken.size() : m_topTaken.size());
}

// Searches by node because a piece changes squares during play. A taken piece is no longer in
// m_nodes and gives -1, as does null.
int VuaBoard::squareOf(const engine::Node* piece) const
{
    for (int square = 0; piece && square < kSquares; ++square)
        if (pieceAt(square) == piece)
            return square;
    return -1;
}

void VuaBoard::markAs(engine::Node* marker, bool capture) const
{
    // A capture rings the piece it takes, so that piece stays in sight; a move is a dot.
    const double s = m_parts.square;
    // On a square 100 wide the ring is 96 across and the dot 36; a corner radius of half the side
    // makes either one round.
    const double side = capture ? s * 0.96 : s * 0.36;
    marker->setSize(side, side);
    if (auto* image = marker->getComponent<engine::Image>()) {
        image->setCornerRadius(side / 2);
        image->setColor(capture ? QColor(Qt::transparent) : kHint);
        image->setBorder(kHint, capture ? 5 : 0);
    }
}

// Renames and relabels an existing node. The name has to follow the piece, since load() reads the
// origin back from the names of taken pieces.
void VuaBoard::dress(engine::Node* node, const rules::Piece& piece) const
{
    if (!node)
        return;
    node->setName(pieceName(piece));
    if (engine::Node* label = node->findChild(u"Label"))
        if (auto* text = label->getComponent<engine::Text>())
            text->setText(kindGlyph(piece.kind));
}

engine::Node* VuaBoard::makePiece(const rules::Piece& piece)
{
    if (!m_parts.pieces)
        return nullptr;
    const double side = m_parts.square * kPieceShare;
    const bool red = piece.side == rules::Side::Red;
    engine::Layout p = engine::Layout(m_parts.pieces).add(pieceName(piece));
    p.size(side, side).rect(red ? kRedDisc : kBlackDisc, side / 2);
    engine::Layout glow = p.add("Glow");
    glow.size(side + 8, side + 8).rect(Qt::transparent, side / 2 + 4).active(false);
    glow.node()->getComponent<engine::Image>()->setBorder(kGlow, 4);
    p.add("Label").stretch(4).plainText(kindGlyph(piece.kind), 40, red ? kRedInk : kBlackInk);
    auto* button = p.component<engine::Button>();
    button->setClickSound(QString());
    // The handler looks its square up at click time instead of storing it, so it stays right after
    // moves and does nothing once the piece is taken.
    engine::Weak<engine::Node> weak(p.node());
    button->addOnClick([this, weak] {
        if (const int square = squareOf(weak.get()); square >= 0)
            clickPiece(square);
    });
    return p;
}

// Empties the queue along with the nodes, so no step meant for the old board is played on the next
// one.
void VuaBoard::clearAll()
{
    m_pending.clear();
    m_flying = false;
    for (engine::Weak<engine::Node>& node : m_nodes) {
        if (engine::Node* n = node.get())
            n->destroy();
        node = {};
    }
    for (auto* row : {&m_topTaken, &m_bottomTaken}) {
        for (engine::Weak<engine::Node>& node : *row)
            if (engine::Node* n = node.get())
                n->destroy();
        row->clear();
    }
}

void VuaBoard::load(const ChessBoardBlock& block, bool animate)
{
    // Must run while m_nodes still holds the old nodes: it puts out their glow, and a reused node
    // would otherwise carry it into the new game.
    clearHints();
    m_selected = -1;
    cancelPromotion();
    // A match start flies each piece home from wherever it stands, found by its origin code.
    std::vector<std::pair<int, engine::Weak<engine::Node>>> existing;
    if (animate) {
        m_pending.clear();
        m_flying = false;
        // The origins come from the old m_position, so this has to precede the fromWire() call
        // below that replaces it.
        for (int square = 0; square < kSquares; ++square)
            if (engine::Node* node = pieceAt(square))
                existing.emplace_back(m_position.at(square).origin, node);
        for (auto* row : {&m_topTaken, &m_bottomTaken}) {
            for (engine::Weak<engine::Node>& node : *row)
                if (engine::Node* n = node.get())
                    existing.emplace_back(0, n);
            row->clear();
        }
        // A taken piece's origin is in its name, after its first ".".
        for (auto& [origin, node] : existing)
            if (origin == 0 && node)
                origin = node->name().section(QLatin1Char('.'), 1, 1).toInt();
        // Lets go of the nodes without destroying them; existing now tracks them until they are
        // reused or removed at the end.
        m_nodes.fill({});
    } else {
        clearAll();
    }
    std::vector<rules::WireRecord> records;
    std::array<bool, kSquares> used{};
    for (const BoardPiece& record : block.pieces) {
        const Kind kind = rules::kindOfCode(record.face);
        // A negative square is a captured piece and passes; a second record for an occupied square
        // is dropped, so the first one wins.
        if (kind == Kind::None || rules::kindOfCode(record.origin) == Kind::None || record.square >= kSquares
            || (record.square >= 0 && used[std::size_t(record.square)])) {
            qCWarning(lcGames) << "chess board: piece" << record.origin << "on" << record.square << "skipped";
            continue;
        }
        // Kind and side come from the face, identity from the origin. A promoted pawn with origin
        // 50 and face 16 is thus drawn as a queen and still found as 50.
        const rules::Piece piece{kind, rules::sideOfCode(record.face), std::int8_t(record.origin)};
        engine::Node* node = nullptr;
        const auto found = std::find_if(existing.begin(), existing.end(),
                                        [&](const auto& e) { return e.first == record.origin && e.second; });
        const bool reused = found != existing.end();
        if (reused) {
            node = found->second.get();
            // Removing the match means one node cannot serve two records.
            existing.erase(found);
            dress(node, piece);
        } else {
            node = makePiece(piece);
        }
        if (record.square < 0) {
            // Flies only when the node was on the board until now; a new node, or one already in a
            // taken row, is set down directly.
            takeAway(node, piece.side == rules::Side::Red, reused && node->parent() == m_parts.pieces);
            continue;
        }
        used[std::size_t(record.square)] = true;
        records.push_back({record.origin, record.face, record.square});
        m_nodes[std::size_t(record.square)] = node;
        placeAt(node, record.square, animate ? kFlightSeconds : 0);
    }
    // Whatever no record claimed has no place in the new game.
    for (auto& left : existing)
        if (engine::Node* node = left.second.get())
            node->destroy();
    // The rights come from the board itself: a match start gives every one, a snapshot those
    // of each king and rook still at home, and the en passant square of the last double step.
    // The side to move is the other one than the piece that made the last move.
    rules::Side toMove = rules::Side::Red;
    // If the last move ended on a square holding a red piece, black is to move; with no last move,
    // red starts.
    if (onBoard(block.lastTo))
        for (const rules::WireRecord& r : records)
            if (r.square == block.lastTo)
                toMove = rules::opposite(rules::sideOfCode(r.face));
    int skipped = 0;
    m_position = rules::Position::fromWire(records, toMove, rules::kAllCastling, -1, &skipped);
    if (!animate) {
        // The position was built with all rights so that homeCastling() can now narrow them to
        // what the board supports; the en passant square likewise needs the pieces in place.
        m_position.setCastling(m_position.homeCastling());
        m_position.setEnPassant(m_position.enPassantAfter(block.lastFrom, block.lastTo));
    }
    showLastMove(block.lastFrom, block.lastTo);
}

void VuaBoard::placeAt(engine::Node* node, int square, double seconds)
{
    if (!node)
        return;
    // A piece coming back from a taken row has another parent and the smaller scale, so both are
    // restored before it is positioned.
    if (m_parts.pieces && node->parent() != m_parts.pieces)
        node->setParent(m_parts.pieces, true);
    node->setScale(1.0);
    if (seconds > 0)
        engine::tween::move(node, squarePoint(square), seconds);
    else
        node->setPosition(squarePoint(square));
}

// Red pieces go to the bottom row and black ones to the top. The index is read before the entry is
// added, so the first piece gets place 0.
void VuaBoard::takeAway(engine::Node* node, bool red, bool fly)
{
    auto& row = red ? m_bottomTaken : m_topTaken;
    engine::Node* rowNode = red ? m_parts.bottomTaken : m_parts.topTaken;
    const int index = int(row.size());
    row.emplace_back(node);
    if (!node || !rowNode)
        return;
    node->setParent(rowNode, true);
    node->setScale(kTakenScale);
    show(node->findChild(u"Glow"), false);
    if (fly)
        engine::tween::move(node, takenPoint(index), kFlightSeconds);
    else
        node->setPosition(takenPoint(index));
}

void VuaBoard::move(const ChessMove& move)
{
    m_pending.emplace_back(move);
    if (!m_flying)
        startNext();
}

// Queued like a move, so a promotion's new face waits until the pawn's flight has landed.
void VuaBoard::changePiece(int origin, int face)
{
    m_pending.emplace_back(FaceChange{origin, face});
    if (!m_flying)
        startNext();
}

std::vector<ChessBoard::Handler> VuaBoard::ownHandlers()
{
    // The handler can be called after the board is gone, hence the weak handle; a frame that does
    // not read whole is dropped as well.
    engine::Weak<VuaBoard> weak(this);
    return {{QStringLiteral("CHANGE_PIECE"), [weak](protocol::InPacket& frame) {
                 const auto change = games::table::readWhole("CHANGE_PIECE", frame, &ChangePiece::read);
                 if (VuaBoard* board = weak.get(); board && change)
                     board->changePiece(change->origin, change->face);
             }}};
}

void VuaBoard::startNext()
{
    // Face changes take no time, so the loop goes straight on. A move that starts a flight ends
    // it, and landed() calls back in when the piece arrives.
    while (!m_pending.empty()) {
        const Step step = m_pending.front();
        m_pending.pop_front();
        if (const auto* change = std::get_if<FaceChange>(&step)) {
            applyFace(*change);
            ++m_done;
            continue;
        }
        if (playMove(std::get<ChessMove>(step)))
            return;
    }
}

bool VuaBoard::playMove(const ChessMove& move)
{
    if (!onBoard(move.from) || !onBoard(move.to) || move.from == move.to || m_position.at(move.from).empty()) {
        qCWarning(lcGames) << "chess board: move" << move.from << move.to << "has no piece to play, skipped";
        return false;
    }
    clearHints();
    m_selected = -1;
    // With no kind given, resolve() makes a promotion a queen's; that kind is put back to a pawn
    // further down.
    const std::optional<rules::Move> legal =
        m_position.resolve(rules::Move{std::uint8_t(move.from), std::uint8_t(move.to), Kind::None});
    rules::Undo undo;
    if (legal) {
        undo = m_position.make(*legal);
    } else {
        // The server judges: a move the rules do not know is still played, as a plain step.
        qCWarning(lcGames) << "chess board: move" << move.from << move.to << "is not legal here, played as given";
        // Copied before put() changes the squares. Only a piece on the target counts as taken
        // here, with no en passant or castling rook.
        const rules::Piece moved = m_position.at(move.from);
        undo.captured = m_position.at(move.to);
        undo.capturedSquare = undo.captured.empty() ? -1 : std::int8_t(move.to);
        m_position.put(move.to, moved);
        m_position.put(move.from, {});
        m_position.setEnPassant(-1);
        m_position.setToMove(rules::opposite(moved.side));
    }
    // A promoted pawn keeps its face until the server names the piece it became.
    if (legal && legal->promotion != Kind::None) {
        // applyFace() accepts a change only for a pawn, so leaving the queen in m_position would
        // make it refuse the server's choice.
        rules::Piece pawn = m_position.at(move.to);
        pawn.kind = Kind::Pawn;
        m_position.put(move.to, pawn);
    }
    // The order matters: the mover leaves its square first, then the captured node goes, and only
    // then is the target filled. Filling it sooner would overwrite the handle of the piece taken.
    engine::Node* node = std::exchange(m_nodes[std::size_t(move.from)], {}).get();
    if (undo.capturedSquare >= 0) {
        const bool red = undo.captured.side == rules::Side::Red;
        // The captured square is not always the target: in en passant the pawn taken stands beside
        // the mover's starting square.
        takeAway(std::exchange(m_nodes[std::size_t(undo.capturedSquare)], {}).get(), red, true);
    }
    // For red's short castling the king goes 4 to 6 and the rook 7 to 5. The rook slides alongside
    // the king and does not hold the queue itself.
    if (undo.rookFrom >= 0 && undo.rookTo >= 0) {
        engine::Node* rook = std::exchange(m_nodes[std::size_t(undo.rookFrom)], {}).get();
        m_nodes[std::size_t(undo.rookTo)] = rook;
        placeAt(rook, undo.rookTo, kRookSeconds);
        dress(rook, m_position.at(undo.rookTo));
    }
    m_nodes[std::size_t(move.to)] = node;
    if (!node) {
        landed(move);
        return false;
    }
    m_flying = true;
    node->setAsLastSibling();
    engine::Weak<engine::Node> alive(node);
    // If the node is destroyed in flight, as clearAll() does, the landing is skipped and does not
    // disturb the board that replaced it.
    engine::tween::move(node, squarePoint(move.to), kFlightSeconds).onComplete([this, alive, move] {
        if (alive)
            landed(move);
    });
    return true;
}

void VuaBoard::landed(const ChessMove& move)
{
    // Set again because setTurned() may have flipped the board since the flight's end point was
    // worked out.
    if (engine::Node* node = pieceAt(move.to))
        node->setPosition(squarePoint(move.to));
    showLastMove(move.from, move.to);
    // Cleared before startNext(), which may set it again for the next flight.
    m_flying = false;
    ++m_done;
    startNext();
}

// Looks the pawn up by origin, since it may stand anywhere by now. Anything but a queen, rook,
// bishop or knight of the pawn's own side is refused and the board stays as it was.
void VuaBoard::applyFace(const FaceChange& change)
{
    const Kind kind = rules::kindOfCode(change.face);
    const int square = m_position.squareOfOrigin(change.origin);
    const bool promotes = kind == Kind::Queen || kind == Kind::Rook || kind == Kind::Bishop || kind == Kind::Knight;
    if (!promotes || square < 0 || m_position.at(square).kind != Kind::Pawn
        || m_position.at(square).side != rules::sideOfCode(change.face)) {
        qCWarning(lcGames) << "chess board: face" << change.face << "for piece" << change.origin << "skipped";
        return;
    }
    rules::Piece piece = m_position.at(square);
    piece.kind = kind;
    m_position.put(square, piece);
    dress(pieceAt(square), piece);
}

// Stores the squares even when they are off the board, so setTurned() can place the marks again;
// -1 hides a mark.
void VuaBoard::showLastMove(int from, int to)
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

// Leaves m_selected alone, so callers that also end the selection reset it themselves.
void VuaBoard::clearHints()
{
    for (int square : m_hints)
        show(m_parts.hints[std::size_t(square)], false);
    m_hints.clear();
    for (const engine::Weak<engine::Node>& node : m_nodes)
        if (engine::Node* n = node.get())
            show(n->findChild(u"Glow"), false);
}

void VuaBoard::clickPiece(int square)
{
    if (!onBoard(square) || m_position.at(square).empty())
        return;
    // Compared before m_selected is overwritten below.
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
    // Only moves the rules allow: none into check, no castling out of, through or into it.
    for (const rules::Move& m : m_position.legalMovesFrom(square)) {
        const int target = m.to;
        // A promotion lists four moves to the same square, one for each kind, and needs a single
        // marker.
        if (std::find(m_hints.begin(), m_hints.end(), target) != m_hints.end())
            continue;
        engine::Node* marker = m_parts.hints[std::size_t(target)];
        if (!marker)
            continue;
        marker->setPosition(squarePoint(target));
        // Goes by what stands on the target, so an en passant target, being empty, gets a dot.
        markAs(marker, !m_position.at(target).empty());
        marker->setActive(true);
        m_hints.push_back(target);
    }
}

void VuaBoard::clickHint(int square)
{
    const int from = m_selected;
    // Also stops a click when nothing is selected, as m_selected is then -1.
    if (!onBoard(from) || std::find(m_hints.begin(), m_hints.end(), square) == m_hints.end())
        return;
    // Any piece shows its moves; only the player's own moves, in a running match.
    const rules::Piece piece = m_position.at(from);
    // The table has its own Side type, apart from the one in the rules, so the value is mapped
    // before it is compared with ownSide().
    const Side side = piece.side == rules::Side::Red ? Side::Red : Side::Black;
    if (!matchRunning() || ownSide() != side) {
        clearHints();
        m_selected = -1;
        return;
    }
    if (piece.kind == Kind::Pawn && lastRow(square)) {
        // Nothing goes out until the player picks the piece.
        m_promotion = PendingPromotion{from, square, piece.origin};
        if (onPromotionChoice)
            onPromotionChoice(true);
        return;
    }
    if (sendMove)
        sendMove(from, square);
}

void VuaBoard::choosePromotion(int code)
{
    // Taken out before anything else, so a second choice finds nothing pending and sends nothing.
    // A code that names no promotion, such as 0, just closes the choice.
    const std::optional<PendingPromotion> pending = std::exchange(m_promotion, std::nullopt);
    if (onPromotionChoice)
        onPromotionChoice(false);
    if (!pending || rules::promotionKind(code) == Kind::None)
        return;
    // The pawn must still stand where it was picked up; a move meanwhile may have taken it.
    const rules::Piece piece = m_position.at(pending->from);
    // The origin is compared too, because another pawn could have reached that square in the
    // meantime.
    if (piece.kind != Kind::Pawn || piece.origin != pending->origin) {
        qCWarning(lcGames) << "chess board: the promoting pawn" << pending->origin << "has gone, nothing sent";
        return;
    }
    if (sendCodedMove)
        sendCodedMove(pending->from, pending->to, code);
}

void VuaBoard::cancelPromotion()
{
    // The callback runs only if a choice was open, so calling this with none pending is harmless.
    if (std::exchange(m_promotion, std::nullopt) && onPromotionChoice)
        onPromotionChoice(false);
}

// Nodes stay on their squares in m_nodes; only their points change. Pieces, visible hints and
// last-move marks must all be placed again, as each got its point from squarePoint() under the old
// direction.
void VuaBoard::setTurned(bool turned)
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

// Empty for a square off the board or without a king.
std::optional<ChessBoard::Side> VuaBoard::kingSideAt(int square) const
{
    if (!onBoard(square) || m_position.at(square).kind != Kind::King)
        return std::nullopt;
    return m_position.at(square).side == rules::Side::Red ? Side::Red : Side::Black;
}

void VuaBoard::blink(int square)
{
    engine::Node* node = pieceAt(square);
    if (!node)
        return;
    engine::Weak<engine::Node> weak(node);
    engine::tween::scale(node, 1.15, kBlinkSeconds).loops(kBlinkLoops, engine::LoopType::Yoyo).onComplete([weak] {
        // Returns the piece to full size whichever way the last swing went; the weak handle covers
        // a node destroyed while blinking.
        if (engine::Node* n = weak.get())
            n->setScale(1.0);
    });
}

} // namespace games::boards::chess
