/*
 * Answers the requests that walk a connection through the lobby's places and list the bets on
 * offer there. The path of names lives in the connection's visitor record: entering a child place
 * appends to it, going to the parent drops the last name, and the current path and bet list are
 * built from it. Bet amounts come from levelsOf(), which betOfLevel() shares, so a level number
 * means the same amount in the list and in a room's bet.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_room.h"
#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <QByteArrayList>
#include <map>
#include <memory>
#include <vector>

namespace demo {

namespace {
constexpr quint16 kEnterChildPlace = 402;
constexpr quint16 kEnterParentPlace = 403;
constexpr quint16 kListBetAmt = 413;
constexpr quint16 kGetCurrentPath = 430;

// Below the lobby's place: the game's place, then its zone. Deeper names are not kept.
constexpr int kMaxDepth = 2;

struct BetLevels {
    std::vector<qint32> amounts;
    int closedLevel; // the one level the demo refuses, to show a greyed button
};

BetLevels levelsOf(const QByteArray& game)
{
    if (game == "xocdia")
        return {{1000, 5000, 10000, 50000, 100000, 500000, 1000000, 5000000}, 7};
    if (game == "xito" || game == "poker")
        return {{500, 1000, 5000, 10000, 50000, 100000, 500000, 1000000}, 7};
    return {{100, 500, 1000, 5000, 10000, 50000, 100000, 500000}, 7};
}

Fields betList(const QByteArray& game)
{
    const BetLevels levels = levelsOf(game);
    Fields w;
    w.byte(int(levels.amounts.size()));
    for (qint32 amount : levels.amounts)
        w.int32(amount);
    // The flags follow as a second run in the same order as the amounts, so eight levels with
    // level 7 closed give seven ones and then a zero.
    for (int i = 0; i < int(levels.amounts.size()); ++i)
        w.int32(i == levels.closedLevel ? 0 : 1);
    return w;
}

// Each place from the lobby's down: its kind, its name and a readable name; a closing kind;
// then the numbers the client does not use.
Fields currentPath(const QByteArrayList& path)
{
    static const QByteArray kinds[] = {"lobby", "game", "zone"};
    Fields w;
    // The count takes in the lobby itself but not the closing kind: a path of game and zone writes
    // 3. The kinds array has just those three entries, so the path must not grow beyond kMaxDepth.
    w.byte(int(path.size()) + 1);
    w.shortText(kinds[0]).shortText("Lobby").string("Sảnh");
    for (int i = 0; i < path.size(); ++i)
        w.shortText(kinds[i + 1]).shortText(path[i]).string(QString::fromLatin1(path[i]));
    w.shortText("end");
    return w.int32(0).int64(0).int64(0).int64(0).byte(0);
}
} // namespace

qint64 betOfLevel(const QByteArray& game, int level)
{
    const BetLevels levels = levelsOf(game);
    // A level outside the list falls back to the lowest bet: for "poker", both -1 and 8 give 500,
    // while 2 gives 5000.
    if (level < 0 || level >= int(levels.amounts.size()))
        return levels.amounts.front();
    return levels.amounts[size_t(level)];
}

void addTableListRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    server.on(kGetCurrentPath, [world](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        session.send(testsupport::successReply(kGetCurrentPath, currentPath(world->visitor(frame.clientId).path).bytes));
    });
    server.on(kEnterChildPlace, [world](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        WireReader request{frame.body()};
        QByteArrayList& path = world->visitor(frame.clientId).path;
        const QByteArray name = request.shortText();
        // A name beyond the zone is still answered with success but leaves the path unchanged.
        if (path.size() < kMaxDepth)
            path.append(name);
        session.send(testsupport::successReply(kEnterChildPlace));
    });
    server.on(kEnterParentPlace, [world](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        if (const TableRoom* room = world->room(frame.clientId)) {
            // Asked before anything changes, so a refusal leaves both the room and the path as
            // they were.
            if (!room->mayLeave()) {
                session.send(testsupport::replyWithStatus(
                    kEnterParentPlace, 1, Fields().string(QStringLiteral("Bạn đang chơi, chưa thể rời bàn.")).bytes));
                return;
            }
            world->closeRoom(frame.clientId);
        }
        QByteArrayList& path = world->visitor(frame.clientId).path;
        // In the lobby the path is already empty, and the request still succeeds.
        if (!path.isEmpty())
            path.removeLast();
        session.send(testsupport::successReply(kEnterParentPlace));
    });
    server.on(kListBetAmt, [world](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        const QByteArrayList& path = world->visitor(frame.clientId).path;
        // The first name in the path is the game; in the lobby the "1" matches no named game and
        // selects the default amounts.
        session.send(testsupport::successReply(kListBetAmt, betList(path.isEmpty() ? "1" : path.front()).bytes));
    });
}

} // namespace demo
