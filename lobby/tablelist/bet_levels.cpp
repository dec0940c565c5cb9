/*
 * Walks the player into the game's zone and loads its bet levels, one request at a time. Coming
 * from the lobby there are three steps: enter the game's place, enter zone "0", ask for the list;
 * other screens join that chain further on or skip it. Each reply handler sends the next request,
 * so a step that cannot be sent ends the chain. The last reply fills m_betAmounts and the bet
 * buttons.
 */
#include "lobby/tablelist/bet_levels.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/protocol/protocol_error.h"
#include "core/net/server_connection.h"
#include "core/ui/utils.h"
#include "core/services/app_state.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "lobby/lobby_log.h"
#include "lobby/tablelist/table_games.h"
#include "lobby/tablelist/table_list.h"

#include <QDebug>

namespace lobby::tablelist {

namespace {

// "ENTER_CHILD_PLACE": the child's name, an empty string, the byte 0. False when the name
// cannot go on the wire.
bool writeEnterChild(protocol::OutPacket& request, const QString& name)
{
    // The name is the caller's and may hold characters the ASCII write refuses; catching that here
    // turns it into a plain false, and the half-written request is never sent.
    try {
        request.WriteHeader();
        request.WriteAsciiString(name);
        request.WriteString(QString());
        request.WriteByte(0);
        return true;
    } catch (const protocol::ProtocolError& error) {
        qCWarning(lcLobby) << "table list: no place named" << name << error.what();
        return false;
    }
}

} // namespace

void BetLevels::getBetAmtList()
{
    const services::AppState& state = services::AppState::instance();
    const QString& screen = state.currentScreen;
    if (screen == u"MONEY")
        return;
    if (screen == u"Lobby")
        sendEnterChild(state.currentGameKey, &BetLevels::enterFirstChild);
    else if (isPutOutMarker(screen))
        // Put out of a table, the player is back in the game's place: zone "0" again.
        sendEnterChild(QStringLiteral("0"), &BetLevels::requestBetList);
    else
        sendBetList();
}

// Stands apart from the opening sequence: no further step follows its reply.
void BetLevels::enterchild(const QString& name)
{
    protocol::OutPacket request(QStringLiteral("ENTER_CHILD_PLACE"));
    if (!writeEnterChild(request, name))
        return;
    if (net::ServerConnection* connection = net::ServerConnection::Current())
        connection->request(
            request.ToBytes(), [](protocol::InPacket&) { qCInfo(lcLobby) << "ENTER CHILD PLACE DONE!"; },
            {.owner = &m_list});
}

void BetLevels::sendEnterChild(const QString& name, Step handler)
{
    protocol::OutPacket request(QStringLiteral("ENTER_CHILD_PLACE"));
    if (writeEnterChild(request, name))
        send(request, handler);
}

void BetLevels::enterFirstChild(protocol::InPacket&)
{
    sendEnterChild(QStringLiteral("0"), &BetLevels::requestBetList);
}

void BetLevels::requestBetList(protocol::InPacket&)
{
    sendBetList();
}

// Emptied before asking, so betAmountAt answers false for every level until a new list has
// arrived.
void BetLevels::sendBetList()
{
    m_betAmounts.clear();
    protocol::OutPacket request(QStringLiteral("LIST_BET_AMT"));
    request.WriteHeader();
    send(request, &BetLevels::onBetList);
}

void BetLevels::onBetList(protocol::InPacket& reply)
{
    // The frame holds a count, then all amounts, then all open flags, not pairs. A count of 2 is
    // followed by four ints: amount 0, amount 1, flag 0, flag 1; only a flag of exactly 1 opens a
    // level. With a count of 0 the texts and buttons stay as they are.
    const int count = reply.ReadByte();
    if (count <= 0)
        return;
    // Read whole before anything changes: a cut reply leaves the screen as it was.
    std::vector<std::int32_t> amounts;
    std::vector<bool> open;
    try {
        for (int i = 0; i < count; ++i)
            amounts.push_back(reply.ReadInt());
        for (int i = 0; i < count; ++i)
            open.push_back(reply.ReadInt() == 1);
    } catch (const protocol::ProtocolError& error) {
        qCWarning(lcLobby) << "table list: bet levels cut short:" << error.what();
        return;
    }
    m_betAmounts = amounts;
    const TableListLayout& layout = m_list.layout();
    for (size_t i = 0; i < layout.betAmtTextList.size() && i < amounts.size(); ++i)
        if (engine::Text* text = layout.betAmtTextList[i])
            text->setText(Utils::FormatShortMoney(amounts[i], true));
    // A button without a received level has nothing to join.
    for (size_t i = 0; i < layout.betAmtButtonList.size(); ++i)
        if (engine::Button* button = layout.betAmtButtonList[i])
            button->setInteractable(i < open.size() && open[i]);
}

void BetLevels::send(protocol::OutPacket& request, Step handler)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection) {
        qCWarning(lcLobby) << "table list: no connection for" << request.Code();
        return;
    }
    // The handler keeps a bare this while the request belongs to the table list, so this object
    // must live as long as that list.
    connection->request(request.ToBytes(), [this, handler](protocol::InPacket& reply) { (this->*handler)(reply); },
                        {.owner = &m_list});
}

bool BetLevels::betAmountAt(int level, std::int32_t& amount) const
{
    // The sign is tested before the cast, since a negative level would become a huge size_t. On
    // false, amount is left untouched.
    if (level < 0 || size_t(level) >= m_betAmounts.size())
        return false;
    amount = m_betAmounts[size_t(level)];
    return true;
}

} // namespace lobby::tablelist
