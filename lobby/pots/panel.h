#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "lobby/pots/table.h"

#include <QString>
#include <array>
#include <cstdint>

namespace engine {
class Text;
}
namespace protocol {
class InPacket;
}

namespace lobby {

// The lobby's pot panel: the 24 pot texts by slot, the values last recorded for them, and the
// count-up of a rising pot. The live one (the lobby's) is the only way pot pushes reach lobby
// texts; once it is gone a push updates the app state alone.
class PotsPanel : public engine::Component {
public:
    static PotsPanel* live();

    void setLobbyPotText(int slot, engine::Text* text);
    void setTopPotText(int slot, engine::Text* text);
    engine::Text* lobbyPotText(int slot) const;
    std::int32_t potValue(int slot) const;

    // The "MINIGAME.GET_POT_ALL" reply: every known pair writes its slot's text and value.
    void onLobbyPots(protocol::InPacket& reply);
    // One pushed pot: a rise counts up, anything else is written at once.
    void applyPotChange(int slot, std::int32_t value);

    // The lasting handler of "MINIGAME.POT_CHANGED": forwards the rest of the frame to every
    // pot event of the app state, then, only in the scene "Lobby" with a live panel, updates
    // the panel's texts.
    static void onPotChanged(protocol::InPacket& frame);

    // Starts a count-up of `text` on this panel; with a slot (0..23) its value is recorded
    // at the end. Quick: a random wait of 0.5 to 1 s, else 0 to 3 s.
    void rollPot(engine::Text* text, std::int32_t from, std::int32_t to, int slot, bool quick);

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine rollRoutine(engine::Weak<engine::Text> text, std::int32_t from, std::int32_t to, int slot,
                                double delay);
    static bool validSlot(int slot) { return slot >= 0 && slot < PotTable::kSlotCount; }

    std::array<engine::Weak<engine::Text>, PotTable::kSlotCount> m_lobbyPotText;
    std::array<engine::Weak<engine::Text>, PotTable::kSlotCount> m_topPotTexts;
    std::array<std::int32_t, PotTable::kSlotCount> m_potValues{};
};

} // namespace lobby
