#pragma once

// How long the card animations every card table shares take, in seconds, in one place.
namespace games::cards::speeds {

inline constexpr double kDealGap = 0.125;       // between two cards of a dealt hand
inline constexpr double kDealSlide = 0.05;      // a dealt card to its place in the hand
inline constexpr double kDealTurn = 0.125;      // a dealt card edge-on (plus kDealTurnStep per card)
inline constexpr double kDealTurnStep = 0.01;
inline constexpr double kDealTurnBack = 0.125;  // from edge-on back to flat, face up
inline constexpr double kSwapSlide = 0.25;      // two swapped hand cards into each other's places
inline constexpr double kCloseUp = 0.25;        // the hand closing up after cards left it

} // namespace games::cards::speeds
