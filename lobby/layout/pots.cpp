#include "engine/layout.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"
#include "lobby/layout/lobby_layout.h"
#include "lobby/lobby_style.h"
#include "lobby/pots/table.h"

namespace lobby {

// The pot panel in the pot area: one row a game with its pot at the 1K level.
void buildLobbyPotPanel(LobbyLayout& l)
{
    if (!l.potArea)
        return;
    constexpr int kLevel = 2; // 1000
    engine::Layout area(l.potArea);
    engine::Layout panel = area.add("Pots");
    panel.stretch().rect(look::kBar, 14);
    panel.add("Title").anchor(0.5, 1).pos(0, -28).size(200, 40).text(QStringLiteral("<b>Hũ 1K</b>"), 24,
                                                                      entry::style::kTitle);
    const auto& games = PotTable::games();
    for (size_t i = 0; i < games.size(); ++i) {
        const PotTable::Game& g = games[i];
        engine::Layout row = panel.add(QStringLiteral("Pot_%1").arg(QString::fromLatin1(g.code)));
        row.anchor(0.5, 1).pos(0, -90 - double(i) * 68).size(200, 62).rect(look::kTile, 10);
        row.add("Title").pos(0, 13).size(190, 26).plainText(g.title, 18, entry::style::kBody);
        engine::Layout value = row.add("Value");
        value.pos(0, -14).size(190, 28).plainText(QStringLiteral("0"), 22, look::kBalance);
        // The jackpot-event mark and its light, shown when "XPOT.INFO" names the game: in the
        // row's top right corner, clear of the longest title and of a ten-digit pot however
        // the light turns.
        engine::Layout light = row.add("EventLight");
        light.pos(86, 18).size(22, 22).rect(look::kBalance, 4).active(false);
        engine::Layout event = row.add("Event");
        event.pos(86, 18).size(16, 16).rect(look::kRegister, 8).active(false);
        event.add("Mark").stretch().text(QStringLiteral("<b>J</b>"), 10, Qt::white);
        l.lobbyGojEventLightList[i] = light;
        l.lobbyGojEventList[i] = event;
        const int slot = g.potSlots[kLevel];
        if (slot >= 0 && size_t(slot) < l.potTexts.size())
            l.potTexts[size_t(slot)] = value.node()->getComponent<engine::Text>();
    }
}

} // namespace lobby
