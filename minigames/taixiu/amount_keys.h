#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The keys of Tài xỉu's amount keypad, as its buttons call them, and what each does to the
// amount being typed.
namespace minigames::taixiu::keys {

inline constexpr int kOpenTai = 30;   // opens the keypad on Tài
inline constexpr int kOpenXiu = 31;   // opens the keypad on Xỉu
inline constexpr int kDigitPad = 11;  // the digits
inline constexpr int kFixedPad = 21;  // the fixed amounts
inline constexpr int kThreeZeros = 999;
inline constexpr int kDelete = -1;
inline constexpr int kClose = -2;
inline constexpr int kConfirm = -3;

// The fixed amounts offered.
inline constexpr qint64 kFixedAmounts[] = {1'000, 5'000, 10'000, 50'000, 100'000, 500'000, 1'000'000, 5'000'000};

// The amount after a digit (0 to 9), three zeros, a deletion or a fixed amount; none for any
// other key, and for a digit or three zeros that would pass nine digits (999,999,999 is the
// most that can be typed; a fixed amount is taken as it is).
std::optional<qint64> typed(qint64 amount, int key);

// What the gate's entry shows of a typed amount: below 10 one digit, else grouped ("1,234").
QString entryText(qint64 amount);

} // namespace minigames::taixiu::keys
