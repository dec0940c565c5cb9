/*
 * Decides which rules a table plays and keeps a piece's node looking the part. The rule side
 * rebuilds a rules::Position from the table's pieces for the move hints and sorts reveal pairs
 * into face codes. The look side finds a node's children by name, "Label" and "HiddenMark", so the
 * node tree itself holds that state, and a flip ends by calling showFace.
 */
#include "games/boards/xiangqi/face_down.h"

#include "core/services/app_state.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/boards/xiangqi/xiangqi_pieces.h"

namespace games::boards::xiangqi {

namespace {

const QColor kIvory{244, 226, 190};
const QColor kRedInk{190, 30, 30};
const QColor kBlackInk{30, 30, 30};
const QColor kRedBack{150, 40, 40};
const QColor kBlackBack{50, 50, 60};
const QColor kMarkColour{240, 200, 40};

} // namespace

rules::Variant variantOf(const QString& gameKey)
{
    return gameKey == u"mystery_xiangqi" ? rules::Variant::FaceDown : rules::Variant::Plain;
}

rules::Variant tableVariant()
{
    const services::AppState& state = services::AppState::instance();
    // The shared state is read afresh on each call, so the answer follows a switch into or out of
    // replay.
    return variantOf(state.chessMode == u"replay" ? state.chessReviewGameKey : state.currentGameKey);
}

std::vector<int> variantTargets(const std::vector<BoardPiece>& onBoard, int square, rules::Variant variant)
{
    std::vector<rules::WireRecord> records;
    records.reserve(onBoard.size());
    for (const BoardPiece& piece : onBoard)
        records.push_back({piece.origin, piece.face, piece.square, piece.faceUp});
    // The side to move given here doesn't affect the result, because legalMovesFrom takes the side
    // of the piece it is asked about.
    const rules::Position position = rules::Position::fromWire(records, rules::Side::Red, variant);
    std::vector<int> targets;
    if (square < 0 || square >= kSquares || position.at(square).empty())
        return targets;
    for (const rules::Move& move : position.legalMovesFrom(square))
        targets.push_back(move.to);
    return targets;
}

FaceReveals revealsOf(int movedOrigin, std::optional<int> capturedOrigin, const std::vector<std::pair<int, int>>& pairs)
{
    FaceReveals out;
    if (pairs.empty())
        return out;
    // Without a capture only the first pair is looked at.
    if (!capturedOrigin) {
        if (pairs[0].first == movedOrigin)
            out.moved = pairs[0].second;
        return out;
    }
    if (pairs.size() == 1) {
        if (pairs[0].first == *capturedOrigin)
            out.captured = pairs[0].second;
        else if (pairs[0].first == movedOrigin)
            out.moved = pairs[0].second;
        return out;
    }
    // Order matters here: moved 57 and captured -57 with pairs (57, 49), (-57, -41) give 49 and
    // -41, while the same pairs swapped give nothing.
    if (pairs[1].first != *capturedOrigin)
        return out;
    out.captured = pairs[1].second;
    if (pairs[0].first == movedOrigin)
        out.moved = pairs[0].second;
    return out;
}

void showFace(engine::Node* piece, int face, bool faceUp)
{
    if (!piece)
        return;
    const std::optional<Kind> kind = kindOf(face);
    if (auto* image = piece->getComponent<engine::Image>())
        image->setColor(faceUp ? kIvory : (isRed(face) ? kRedBack : kBlackBack));
    if (engine::Node* label = piece->findChild(u"Label"))
        if (auto* text = label->getComponent<engine::Text>()) {
            // A face code with no kind leaves the label empty, as does a hidden piece.
            text->setText(faceUp && kind ? kindLabel(*kind) : QString());
            text->setColor(isRed(face) ? kRedInk : kBlackInk);
        }
}

void setHiddenMark(engine::Node* piece, bool on)
{
    if (!piece)
        return;
    engine::Node* mark = piece->findChild(u"HiddenMark");
    if (!mark) {
        // The mark is made on first use; switching it off on a piece that never had one creates
        // nothing.
        if (!on)
            return;
        const double side = piece->size().width();
        engine::Layout badge = engine::Layout(piece).add("HiddenMark");
        // Sizes follow the piece's width: 50 gives a mark of 15 placed at 18, 18.
        badge.pos(side * 0.36, side * 0.36).size(side * 0.3, side * 0.3).rect(kMarkColour, side * 0.15);
        mark = badge;
    }
    mark->setActive(on);
}

bool hiddenMarked(const engine::Node* piece)
{
    const engine::Node* mark = piece ? piece->findChild(u"HiddenMark") : nullptr;
    return mark && mark->activeSelf();
}

void flipTo(engine::Node* piece, int face, bool faceUp, std::function<void()> done)
{
    if (!piece)
        return;
    // Only the height shrinks, so a piece keeps its flight and whatever width its row gives it.
    engine::Weak<engine::Node> weak(piece);
    // The height is taken from the current width at each step, so at t = 0.5 a width scale of 0.8
    // gives a height of 0.4.
    engine::tween::value(piece, 1.0, 0.0, kFlipSeconds, [weak](double t) {
        if (engine::Node* node = weak.get())
            node->setScale(QPointF(node->scale().x(), node->scale().x() * t));
    }).onComplete([weak, face, faceUp, done] {
        if (engine::Node* node = weak.get()) {
            // The tween ends with height zero, so the scale is set back from the width, which was
            // left alone.
            node->setScale(node->scale().x());
            showFace(node, face, faceUp);
        }
        if (done)
            done();
    });
}

} // namespace games::boards::xiangqi
