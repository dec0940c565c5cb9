/*
 * Prepares what a table-list test needs around the real scene: the registered scenes, a player in
 * the app state, the server's lasting answers, and helpers to build and pick out frames. The usual
 * order is answerPlaces(), then openTableList(), which logs in, loads the scene and steps the
 * world until the levels are there. sent() then reads back what the server received, to be
 * compared with frames from request().
 */
#include "tests/lobby/tablelist/tablelist_world.h"

#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "lobby/tablelist/table_list.h"
#include "lobby/tablelist/table_list_scene.h"

#include <QSet>

namespace lobby::tablelist::test {

TableListWorld::TableListWorld()
{
    engine().scenes().registerScene(QStringLiteral("TableList"),
                                    [](engine::Node& root) { buildTableListScene(root); });
    for (const char* scene : {"TLMN", "Phom", "XocDia", "MauBinh", "XiTo", "XiDach", "Chan", "Poker"})
        registerStandIn(QString::fromLatin1(scene));
    startShell();
}

// Writes the app state only; no login is sent to the server. The scene reads these values as it
// loads, so call this before loadScene(), and change single fields after it, since it overwrites
// them all.
void TableListWorld::logIn(const QString& gameKey, const QString& currentScreen, std::int64_t chips,
                           std::int64_t man)
{
    services::AppState& state = services::AppState::instance();
    state.isLoggedIn = true;
    state.myName = QStringLiteral("tester");
    state.myDisplayName = QStringLiteral("Người thử");
    state.chipBalance = chips;
    state.manBalance = man;
    state.currentGameKey = gameKey;
    state.currentGameTitle = QStringLiteral("TIẾN LÊN MIỀN NAM");
    state.currentScreen = currentScreen;
}

void TableListWorld::answerPlaces(const std::vector<std::int32_t>& amounts, const std::vector<std::int32_t>& flags)
{
    testsupport::ScriptedServer& s = server();
    // A path of one entry, the closing kind and the numbers the client skips.
    s.on(codeOf("GET_CURRENT_PATH"), testsupport::replyWith(reply("GET_CURRENT_PATH", [](protocol::OutPacket& p) {
        p.WriteByte(1);
        p.WriteAsciiString(QStringLiteral("zone"));
        p.WriteAsciiString(QStringLiteral("0"));
        p.WriteString(QStringLiteral("Khu 0"));
        p.WriteAsciiString(QStringLiteral("end"));
        p.WriteInt(0);
        p.WriteLong(0);
        p.WriteLong(0);
        p.WriteLong(0);
        p.WriteByte(0);
    })));
    s.on(codeOf("ENTER_CHILD_PLACE"), testsupport::replyWith(reply("ENTER_CHILD_PLACE")));
    s.on(codeOf("ENTER_PARENT_PLACE"), testsupport::replyWith(reply("ENTER_PARENT_PLACE")));
    // The lambda holds `amounts` and `flags` by reference, and callers pass temporaries, so it
    // must not be run after this function returns.
    s.on(codeOf("LIST_BET_AMT"), testsupport::replyWith(reply("LIST_BET_AMT", [&](protocol::OutPacket& p) {
        p.WriteByte(int(amounts.size()));
        for (std::int32_t amount : amounts)
            p.WriteInt(amount);
        // One flag for each amount, after all the amounts. For three amounts and flags {1, 0} it
        // writes 1, 0, 1.
        for (std::size_t i = 0; i < amounts.size(); ++i)
            p.WriteInt(i < flags.size() ? flags[i] : 1);
    })));
    s.onUnmatched([](const testsupport::ReceivedFrame&, testsupport::Session&) {});
}

TableList* TableListWorld::openTableList(const QString& gameKey, const QString& currentScreen, std::size_t levels,
                                         std::int64_t chips)
{
    logIn(gameKey, currentScreen, chips);
    loadScene(QStringLiteral("TableList"));
    TableList* list = TableList::instance();
    // The sizes must be equal, so a wrong `levels` ends in null even when a reply came. With 0 the
    // test holds before any reply.
    if (!list || !stepUntil([list, levels] { return list->betAmounts().size() == levels; }))
        return nullptr;
    return list;
}

// The commands act as a set: their order and repeats do not matter, and the result follows
// arrival.
QList<QByteArray> TableListWorld::sent(std::initializer_list<const char*> commands)
{
    QSet<quint16> codes;
    for (const char* command : commands)
        codes.insert(codeOf(command));
    QList<QByteArray> frames;
    for (const testsupport::ReceivedFrame& frame : server().receivedFrames())
        if (codes.contains(frame.code))
            frames << frame.bytes;
    return frames;
}

QByteArray TableListWorld::errorReply(const char* command, const QString& text)
{
    protocol::OutPacket packet(QString::fromLatin1(command));
    packet.WriteHeader();
    packet.WriteByte(1);
    packet.WriteString(text);
    return packet.ToBytes();
}

QByteArray TableListWorld::request(const char* command, const std::function<void(protocol::OutPacket&)>& write)
{
    protocol::OutPacket packet(QString::fromLatin1(command));
    packet.WriteHeader();
    // Calling an empty std::function throws, so a request without fields skips it.
    if (write)
        write(packet);
    return packet.ToBytes();
}

} // namespace lobby::tablelist::test
