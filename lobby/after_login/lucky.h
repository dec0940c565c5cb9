#pragma once

#include "entry/shell_slot_numbers.h"

namespace protocol {
class InPacket;
}

namespace lobby {

// The lucky-wheel event's status, asked for once a run: it steers the shell's events button
// and its spin count.
class LuckyStatus {
public:
    LuckyStatus() = delete;

    static constexpr int kSpinTextSlot = entry::shellslot::kSpinCountText;

    // "MINIGAME.LUCKY_STATUS" with the reply onLuckyStatus.
    static void request();
    // Stores the event's title, text and flags in the app state; while the event is open the
    // shell's spin-count text shows "QUAY : " and the spins left.
    static void onLuckyStatus(protocol::InPacket& reply);
};

} // namespace lobby
