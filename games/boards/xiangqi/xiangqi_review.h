#pragma once

// A xiangqi record replayed for the review: the opening position (face down but the generals
// in the face-down game), then each move with the faces the record turns up, the moved piece's
// and the captured piece's.
#include "games/boards/common/review_plan.h"

namespace games::boards::xiangqi {

// The board's squares, for reading the record's moves.
inline constexpr int kReviewSquares = 90;

ReviewPlan xiangqiReviewPlan(const ReviewRecord& record, const QString& gameKey);

// The face code of a review face number (1 general ... 7 soldier black, 11 ... 17 red); 0 for
// a number outside these.
int faceCodeOf(int faceNumber);

} // namespace games::boards::xiangqi
