#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/table/table_room.h"
#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <map>
#include <memory>

namespace demo {

namespace {
constexpr quint16 kEnterPlace = 401;
constexpr quint16 kEnterSiblingPlace = 404;
constexpr quint16 kCreateRule = 405;
constexpr quint16 kListZoneTable = 411;
constexpr quint16 kGetTableData = 414;
constexpr int kLevelsPerZone = 4;
constexpr int kFullTable = 9; // more players than any game seats

// What the demo remembers of each connection: the zone it entered and how many tables it
// created there, so each new table gets a number of its own in that zone.
struct Visit {
    int zone = 0;
    int created = 0;
};
using Visits = std::map<quint64, Visit>;

struct ZoneTable {
    int number;
    int level;
    int seated;
    int skip;
};

// Per zone: two free tables of its first level, a full one and one the list marks to skip;
// the zone's last level has no free table, so a bet there creates one.
std::vector<ZoneTable> zoneTables(int zone)
{
    const int first = zone * kLevelsPerZone;
    const int base = (zone + 1) * 100;
    return {{base + 1, first, 1, 0},
            {base + 2, first, 2, 0},
            {base + 3, first + 1, 1, 0},
            {base + 4, first + 2, kFullTable, 0},
            {base + 5, first + 2, 1, 0},
            {base + 6, first + 3, kFullTable, 0},
            {base + 7, first + 3, 0, 1}};
}

Fields zoneList(int zone)
{
    const std::vector<ZoneTable> tables = zoneTables(zone);
    Fields f;
    f.int32(qint32(tables.size()));
    for (const ZoneTable& t : tables)
        f.int16(t.number).string(QStringLiteral("Bàn %1").arg(t.number)).byte(0).byte(t.level).byte(t.seated).byte(
            t.seated > 0 ? 1 : 0).byte(t.skip);
    return f;
}

// "Lobby.<game>.<zone>.<table>": the two poker games carry a maximum bet.
Fields tableData(const QString& path)
{
    const QStringList parts = path.split(u'.');
    const QString game = parts.size() > 1 ? parts[1] : QString();
    Fields f;
    f.shortText(path.toLatin1());
    f.byte(2);
    const char* names[] = {"vua_bai", "khach_42"};
    for (int i = 0; i < 2; ++i)
        f.int64(1000 + i).shortText(names[i]).shortText("").int16(i).int64(250000).int64(0).int64(0).byte(i);
    const bool poker = game == u"xito" || game == u"poker";
    f.byte(poker ? 2 : 1);
    f.shortText("formattedName").string(QStringLiteral("Bàn demo"));
    if (poker)
        f.shortText("maxBet").string(QStringLiteral("500"));
    f.byte(0).byte(0);
    return f;
}

// The bet level of table `number` in a place path "Lobby.<game>.<zone>.<table>"; -1 if unknown.
int levelOfPath(const QByteArray& path)
{
    const QByteArrayList parts = path.split('.');
    if (parts.size() < 4)
        return -1;
    bool zoneOk = false;
    bool tableOk = false;
    const int zone = parts[2].toInt(&zoneOk);
    const int number = parts[3].toInt(&tableOk);
    if (!zoneOk || !tableOk || zone < 0 || zone > 100)
        return -1;
    for (const ZoneTable& t : zoneTables(zone))
        if (t.number == number)
            return t.level;
    return -1;
}
// The seats a table creation asks for in its pairs (name, value), 0 when it names none.
int seatsAsked(WireReader& in)
{
    const int pairs = in.byte();
    for (int i = 0; i < pairs && in.pos < in.body.size(); ++i) {
        const QByteArray name = in.shortText();
        const QString value = in.string();
        if (name == "maxNumberOfSlot")
            return value.toInt();
    }
    return 0;
}
} // namespace

void addTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    auto visits = std::make_shared<Visits>(); // handlers all run on the server's thread
    server.on(kEnterSiblingPlace, [visits](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        WireReader in{frame.body()};
        Visit& visit = (*visits)[session.clientId()];
        visit.zone = in.shortText().toInt();
        session.send(testsupport::successReply(kEnterSiblingPlace));
    });
    server.on(kListZoneTable, [](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        WireReader in{frame.body()};
        in.byte();
        const int zone = in.shortText().toInt();
        session.send(testsupport::successReply(kListZoneTable, zoneList(zone).bytes));
    });
    server.on(kGetTableData, [](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        WireReader in{frame.body()};
        const QString path = QString::fromLatin1(in.shortText());
        session.send(testsupport::successReply(kGetTableData, tableData(path).bytes));
    });
    // The table's full state comes from its room; a game without rooms gets the empty success
    // every unknown request gets.
    const quint16 tableDataEx = frames::codeOf("GET_TABLE_DATA_EX");
    testsupport::ScriptedServer* srv = &server;
    server.on(tableDataEx, [world, srv, tableDataEx](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        TableRoom* room = world->openRoom(*srv, frame.clientId);
        if (!room) {
            session.send(testsupport::successReply(tableDataEx));
            return;
        }
        session.send(testsupport::successReply(tableDataEx, room->tableData()));
        room->begin();
    });
    // A new table is a new room: whatever room the connection had is closed.
    server.on(kEnterPlace, [world](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        WireReader in{frame.body()};
        const int level = levelOfPath(in.shortText());
        world->closeRoom(session.clientId());
        Visitor& visitor = world->visitor(session.clientId());
        if (level >= 0)
            visitor.level = level;
        visitor.seats = 0;
        session.send(testsupport::successReply(kEnterPlace));
    });
    server.on(kCreateRule, [visits, world](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        WireReader in{frame.body()};
        world->closeRoom(session.clientId());
        Visitor& visitor = world->visitor(session.clientId());
        visitor.level = in.byte();
        visitor.seats = seatsAsked(in);
        Visit& visit = (*visits)[session.clientId()];
        const QByteArray number = QByteArray::number((visit.zone + 1) * 100 + 50 + visit.created++);
        session.send(testsupport::successReply(kCreateRule, Fields().shortText(number).bytes));
    });
}

} // namespace demo
