#pragma once

namespace entry {

// Slot numbers that several areas address; one place, so they cannot drift apart.
namespace shellslot {
// loadingGojList
inline constexpr int kRechargeWindow = 7;
inline constexpr int kSettingsPanel = 17;
inline constexpr int kFloatingShortcut = 21;
inline constexpr int kEventsButton = 29;
inline constexpr int kVipButton = 46;
// ldTextList
inline constexpr int kLoadingText = 10;   // the loading cover's text
inline constexpr int kSpinCountText = 14; // the events button's spins left
} // namespace shellslot

} // namespace entry
