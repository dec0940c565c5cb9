/*
 * Works out the next amount from the amount so far and one key. It keeps no state: the caller
 * stores the result, and an empty one means the amount stays as it is.
 */
#include "minigames/taixiu/amount_keys.h"

#include "core/services/money_format.h"

#include <algorithm>

namespace minigames::taixiu::keys {

namespace {
constexpr qint64 kNineDigits = 100'000'000;  // a tenth digit is not typed past this
constexpr qint64 kSevenDigits = 1'000'000;   // three zeros are not added from seven digits on
} // namespace

std::optional<qint64> typed(qint64 amount, int key)
{
    amount = std::max<qint64>(amount, 0);
    if (key >= 0 && key <= 9) {
        // 99,999,999 still takes a digit, 100,000,000 takes none.
        if (amount >= kNineDigits)
            return std::nullopt;
        return amount * 10 + key;
    }
    switch (key) {
    case kThreeZeros:
        // 999,999 becomes 999,999,000, while 1,000,000 is left as it is.
        if (amount >= kSevenDigits)
            return std::nullopt;
        return amount * 1000;
    case kDelete:
        return amount / 10;
    case kOpenTai:
    case kOpenXiu:
    case kDigitPad:
    case kFixedPad:
    case kClose:
    case kConfirm:
        return std::nullopt;
    default:
        break;
    }
    // A fixed amount replaces what was typed; it is not added to it.
    for (qint64 fixed : kFixedAmounts)
        if (fixed == key)
            return fixed;
    return std::nullopt;
}

QString entryText(qint64 amount)
{
    return Utils::FormatMoney(amount, true);
}

} // namespace minigames::taixiu::keys
