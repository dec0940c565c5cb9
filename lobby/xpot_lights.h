#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "lobby/pots/table.h"

#include <QStringList>
#include <array>

namespace engine {
class Node;
}
namespace protocol {
class InPacket;
}

namespace lobby {

// The jackpot-event lights on the lobby's pot rows: "XPOT.INFO" names the games that run an
// event, and each named game's mark is shown with its light turning. Asked for once the lobby
// exists (as soon as its socket is open) and again by the profile reply.
class XpotLights : public engine::Component {
public:
    static constexpr int kGames = PotTable::kGameCount;
    static constexpr double kTurnSeconds = 5;

    using Row = std::array<engine::Node*, kGames>;
    XpotLights(const Row& events, const Row& lights);

    static XpotLights* live();
    // "XPOT.INFO", answered into the live lobby's lights.
    static void getXpot();
    void onXpotInfo(protocol::InPacket& reply);

    const QStringList& xpotGameCodes() const { return m_xpotGameCodes; }
    bool lightTurning(int position) const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine askWhenOpen();

    std::array<engine::Weak<engine::Node>, kGames> m_events;
    std::array<engine::Weak<engine::Node>, kGames> m_lights;
    QStringList m_xpotGameCodes;
    engine::Tween m_potLightTween;
};

} // namespace lobby
