#pragma once

// The four texts of a match review: the headline and the match's facts for the start popup,
// the result and its details for the end popup. "<b>" marks bold runs.
#include "games/boards/common/review_record.h"

#include <QString>

namespace games::boards {

struct ReviewTexts {
    QString headline;
    QString info;
    QString result;
    QString details;
};

// `gameTitle` is the reviewed game's title ("Cờ Tướng", "Cờ Úp").
ReviewTexts reviewTexts(const ReviewRecord& record, const QString& gameTitle);

} // namespace games::boards
