#include "tools/demo_server/demo_rules.h"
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

using Paths = std::map<quint64, QByteArrayList>;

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
    w.byte(int(path.size()) + 1);
    w.shortText(kinds[0]).shortText("Lobby").string("Sảnh");
    for (int i = 0; i < path.size(); ++i)
        w.shortText(kinds[i + 1]).shortText(path[i]).string(QString::fromLatin1(path[i]));
    w.shortText("end");
    return w.int32(0).int64(0).int64(0).int64(0).byte(0);
}
} // namespace

void addTableListRules(testsupport::ScriptedServer& server)
{
    auto paths = std::make_shared<Paths>();
    server.on(kGetCurrentPath, [paths](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        session.send(testsupport::successReply(kGetCurrentPath, currentPath((*paths)[frame.clientId]).bytes));
    });
    server.on(kEnterChildPlace, [paths](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        WireReader request{frame.body()};
        QByteArrayList& path = (*paths)[frame.clientId];
        const QByteArray name = request.shortText();
        if (path.size() < kMaxDepth)
            path.append(name);
        session.send(testsupport::successReply(kEnterChildPlace));
    });
    server.on(kEnterParentPlace, [paths](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        QByteArrayList& path = (*paths)[frame.clientId];
        if (!path.isEmpty())
            path.removeLast();
        session.send(testsupport::successReply(kEnterParentPlace));
    });
    server.on(kListBetAmt, [paths](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        const QByteArrayList& path = (*paths)[frame.clientId];
        session.send(testsupport::successReply(kListBetAmt, betList(path.isEmpty() ? "1" : path.front()).bytes));
    });
}

} // namespace demo
