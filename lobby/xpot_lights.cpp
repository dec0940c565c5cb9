/*
 * Asks the server which games run a jackpot event and lights their marks in the lobby. awake()
 * claims the single live slot and sends the request at once, or starts askWhenOpen() when the
 * socket is not open yet. The reply looks up the live instance again when it arrives, so one that
 * comes after the lobby is gone is dropped.
 */
#include "lobby/xpot_lights.h"

#include "core/net/game_socket.h"
#include "core/protocol/in_packet.h"
#include "core/net/server_connection.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "lobby/after_login/send.h"
#include "lobby/lobby_log.h"
#include "lobby/pots/table.h"

#include <QDebug>

namespace lobby {

namespace {
engine::SingleLive<XpotLights, engine::Newcomer::DestroysItsNode> s_live;
// Codes beyond this many are not read: the list names a handful of games at most.
constexpr qint32 kMaxCodes = 256;
} // namespace

XpotLights::XpotLights(const Row& events, const Row& lights)
{
    // The raw pointers become weak handles, so a mark destroyed before a reply arrives reads as
    // null in onXpotInfo.
    for (int i = 0; i < kGames; ++i) {
        m_events[size_t(i)] = events[size_t(i)];
        m_lights[size_t(i)] = lights[size_t(i)];
    }
}

XpotLights* XpotLights::live()
{
    return s_live.get();
}

void XpotLights::awake()
{
    // An instance that does not get the slot, or whose node is already going away, must not send a
    // request.
    if (!s_live.claim(this) || node()->isDestroying())
        return;
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (connection && connection->GetSocket().IsOpen())
        getXpot();
    else if (engine::Engine* eng = engine())
        eng->routines().start(this, askWhenOpen());
}

void XpotLights::onDestroy()
{
    s_live.release(this);
}

engine::Routine XpotLights::askWhenOpen()
{
    // A cold start creates the connection with the lobby: a request sent before the socket
    // is open would be lost.
    co_await engine::WaitUntil{[] {
        // Looked up anew on each check, as the connection may not exist when the wait begins.
        net::ServerConnection* connection = net::ServerConnection::Current();
        return connection && connection->GetSocket().IsOpen();
    }};
    getXpot();
}

void XpotLights::getXpot()
{
    afterlogin::send(afterlogin::request("XPOT.INFO"), [](protocol::InPacket& reply) {
        if (XpotLights* lights = live())
            lights->onXpotInfo(reply);
    });
}

void XpotLights::onXpotInfo(protocol::InPacket& reply)
{
    // The leading int is not used but has to be read to reach the count.
    reply.ReadInt();
    const qint32 count = reply.ReadInt();
    // Checked before any string is read: 256 codes pass, 257 refuse the whole reply and leave the
    // earlier codes and lights as they were.
    if (count < 0 || count > kMaxCodes) {
        qCWarning(lcLobby) << "lobby: XPOT.INFO with" << count << "codes refused";
        return;
    }
    QStringList codes;
    for (qint32 i = 0; i < count; ++i)
        codes.append(reply.ReadString());
    m_xpotGameCodes = codes;
    for (const QString& code : codes) {
        // A code without a pot row stays in m_xpotGameCodes but has no mark to light; the bound
        // protects the two arrays.
        const auto position = PotTable::positionOf(code);
        if (!position || *position >= kGames)
            continue;
        // Event mark and light are independent: either may be missing without stopping the other.
        if (engine::Node* event = m_events[size_t(*position)].get())
            event->setActive(true);
        engine::Node* light = m_lights[size_t(*position)].get();
        if (!light)
            continue;
        light->setActive(true);
        // One clockwise turn every five seconds, for as long as the scene lives.
        engine::tween::kill(light);
        // A repeated reply restarts the turn from 0 instead of adding a second tween. At 360
        // degrees in 5 seconds the light moves 72 degrees a second, and linear easing keeps the
        // loops from showing a seam. m_potLightTween holds only the last light started, so
        // stopping goes by node.
        light->setRotation(0);
        m_potLightTween = engine::tween::rotate(light, -360, kTurnSeconds).ease(engine::Ease::Linear).loops(-1);
    }
}

// An out-of-range position is answered with false; a light that is hidden counts as not turning.
bool XpotLights::lightTurning(int position) const
{
    if (position < 0 || position >= kGames)
        return false;
    const engine::Node* light = m_lights[size_t(position)].get();
    return light && light->activeSelf() && engine::tween::isTweening(light);
}

} // namespace lobby
