#include "lobby/tablelist/create_rules.h"

#include "core/protocol/out_packet.h"

#include <utility>
#include <vector>

namespace lobby::tablelist {

namespace {
using Rules = std::vector<std::pair<QString, QString>>;

void writeRules(protocol::OutPacket& request, const Rules& rules)
{
    request.WriteByte(int(rules.size()));
    for (const auto& [name, value] : rules) {
        request.WriteAsciiString(name);
        request.WriteString(value);
    }
}

// Xóc đĩa's server reads a count of 1 but has always been sent two empty pairs.
void writeXocDiaRules(protocol::OutPacket& request)
{
    request.WriteByte(1);
    for (int pair = 0; pair < 2; ++pair) {
        request.WriteAsciiString(QString());
        request.WriteString(QString());
    }
}

Rules slotRules(const QString& seats)
{
    return {{"formattedName", {}}, {"password", {}}, {"maxNumberOfSlot", seats}};
}

Rules maxBetRules(std::int32_t maxBet)
{
    return {{"formattedName", {}}, {"maxBet", QString::number(maxBet)}, {"password", {}}};
}

const Rules kBlackjackRules{{"formattedName", {}}, {"password", {}}};
} // namespace

bool writeDefaultCreateRules(protocol::OutPacket& request, const QString& gameKey, std::int32_t maxBet)
{
    if (gameKey == u"xocdia")
        writeXocDiaRules(request);
    else if (gameKey == u"1" || gameKey == u"maubinh" || gameKey == u"0")
        writeRules(request, slotRules(QStringLiteral("4")));
    else if (gameKey == u"xito" || gameKey == u"poker") {
        writeRules(request, maxBetRules(maxBet));
        return true;
    } else if (gameKey == u"blackjack")
        writeRules(request, kBlackjackRules);
    else if (gameKey == u"chan")
        writeRules(request, {{"formattedName", {}}, {"password", {}}, {"pigType", "1"}, {"restriction", "0"}});
    return false;
}

void writePanelCreateRules(protocol::OutPacket& request, const QString& gameKey, std::int32_t maxBet, bool fourPlayers)
{
    if (gameKey == u"xocdia")
        writeXocDiaRules(request);
    else if (gameKey == u"maubinh" || gameKey == u"0")
        writeRules(request, slotRules(QStringLiteral("4")));
    else if (gameKey == u"1")
        writeRules(request, slotRules(fourPlayers ? QStringLiteral("4") : QStringLiteral("2")));
    else if (gameKey == u"xito" || gameKey == u"poker")
        writeRules(request, maxBetRules(maxBet));
    else if (gameKey == u"blackjack")
        writeRules(request, kBlackjackRules);
    // Chắn and any other game: the level byte alone.
}

} // namespace lobby::tablelist
