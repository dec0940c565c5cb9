/*
 * Holds one constant row of settings for each of two poker tables, and the pure rules computed
 * from such a row. A caller gets the row from factsOf and passes it to buttonsFor, whose results
 * are indexes into the row's buttons, and to raiseLimits for the slider's range. actionOf turns a
 * button into the word a request carries, and wireAmount narrows a chip sum to 32 bits. No
 * function here changes shared state, so they may be called in any order.
 */
#include "games/cards/xito_poker/xito_poker_twins.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace games::cards::xito_poker {

namespace {
// Values match the fields of TwinFacts by position, so a field added or moved there must change in
// both rows; two swapped bools would still compile.
const TwinFacts kXiTo{
    Twin::XiTo,
    5,
    "xito",
    "XiToController",
    "XiTo",
    "XÌ TỐ",
    // The last round opens the hands or folds.
    {Button::RaisePanel, Button::Call, Button::Fold, Button::Check, Button::Open},
    {std::vector<int>{0, 3}, std::vector<int>{0, 1, 2}, std::vector<int>{4, 2}, std::vector<int>{1, 2}},
    QString(),
    2,
    false,
    true,
    false,
    false,
    false,
    true,
    false,
    "MOVE",
    false,
    false,
    "Xì tố",
    "XT",
    true,
    {"Úp nhanh còn kịp", "Tất tay đê", "Tố to vào", "Sợ rồi à", "Mình xin", "Ngon thì zô", "Xin chào", "Đen đừng hỏi"},
};

const TwinFacts kPoker{
    Twin::Poker,
    9,
    "poker",
    "PokerController",
    "Poker",
    "POKER",
    {Button::RaisePanel, Button::Call, Button::Fold, Button::AllIn, Button::Check},
    // A limited turn keeps the raise panel: its range is the limit.
    {std::vector<int>{0, 4}, std::vector<int>{0, 1, 2}, std::vector<int>{3, 2}, std::vector<int>{0, 1, 2}},
    QStringLiteral(" "),
    2,
    true,
    false,
    true,
    true,
    true,
    false,
    true,
    "DEAL",
    true,
    true,
    "Poker",
    "PK",
    // Its controller keeps no leave flag: a player out of chips stays at the table.
    false,
    {"Úp nhanh còn kịp", "Tất tay đê", "Tố to vào", "Sợ rồi à", "Mình xin", "Ngon thì zdô", "Xin chào", "Đen đừng hỏi"},
};

// Poker's table maximum when the table carries none: ten bets.
constexpr std::int64_t kDefaultMaxBetSteps = 10;
} // namespace

const TwinFacts& factsOf(Twin twin)
{
    return twin == Twin::XiTo ? kXiTo : kPoker;
}

std::vector<int> buttonsFor(const TwinFacts& facts, const QString& stateName)
{
    // The position in kTurnKinds is also the index into turnButtons, so both must keep one order.
    // "lastTurn" is index 2, which for Xì tố gives places 4 and 2: Open and Fold.
    for (std::size_t k = 0; k < kTurnKinds.size(); ++k)
        if (stateName == QLatin1String(kTurnKinds[k]))
            return facts.turnButtons[k];
    return {};
}

QString actionOf(Button button)
{
    switch (button) {
    case Button::Call:
    case Button::AllIn:
        return QStringLiteral("call");
    case Button::Fold:
        return QStringLiteral("fold");
    case Button::Check:
        return QStringLiteral("check");
    case Button::Open:
        return QStringLiteral("open");
    case Button::RaisePanel:
        break;
    }
    return {};
}

// With rate 100, available 1050 and highest 300, the room is 750, so Xì tố gets 7 steps starting
// at 1. Poker with tableMaxBet 5 and lastRaise 250 caps the room at 500: 5 steps, starting at 2.
RaiseLimits raiseLimits(const TwinFacts& facts, std::int64_t rate, std::int64_t available, std::int64_t highest,
                        std::int32_t tableMaxBet, std::int64_t lastRaise)
{
    RaiseLimits limits;
    // A rate of at least 1 keeps the divisions below from dividing by zero.
    limits.rate = std::max<std::int64_t>(1, rate);
    std::int64_t room = std::max<std::int64_t>(0, available - highest);
    if (facts.twin == Twin::Poker) {
        const std::int64_t steps = tableMaxBet > 0 ? tableMaxBet : kDefaultMaxBetSteps;
        // Tested by division first, because steps * rate itself could overflow; such a cap becomes
        // the largest 64-bit value and limits nothing.
        const std::int64_t cap = steps > std::numeric_limits<std::int64_t>::max() / limits.rate
                                     ? std::numeric_limits<std::int64_t>::max()
                                     : steps * limits.rate;
        room = std::min(room, cap);
        const std::int64_t last = std::clamp<std::int64_t>(lastRaise, 0, room);
        limits.maxSteps = room / limits.rate;
        limits.startSteps = last / limits.rate;
        if (limits.startSteps == 0)
            limits.startSteps = 1;
    } else {
        limits.maxSteps = room / limits.rate;
        limits.startSteps = 1;
    }
    // When the room is less than one rate, maxSteps is 0 and the start drops to 0 with it.
    limits.startSteps = std::min(limits.startSteps, limits.maxSteps);
    return limits;
}

std::int32_t wireAmount(std::int64_t chips)
{
    return std::int32_t(std::clamp<std::int64_t>(chips, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace games::cards::xito_poker
