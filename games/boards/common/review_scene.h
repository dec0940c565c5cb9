#pragma once

// The way into a match review: the transition scene "ReviewMatchScene", which opens the scene
// the player state names next, and the review's place on a chess table screen.
#include "games/boards/common/review_plan.h"

#include <QString>

namespace engine {
class Engine;
class Node;
} // namespace engine

namespace games::boards {

class ChessTable;

inline const QString kReviewScene = QStringLiteral("ReviewMatchScene");

void buildReviewScene(engine::Node& root);
// Names `tableScene` as the next scene and loads the transition scene.
void openThroughReviewScene(engine::Engine* engine, const QString& tableScene);

// Builds the review's widgets on the table's screen with its player, run when the table starts
// in replay mode; and the result popup's "Xem lại", which reviews the match just finished.
void attachReview(ChessTable& table, const ReviewRules& rules);

} // namespace games::boards
