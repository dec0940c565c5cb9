/*
 * Keeps the demo's chess tables in memory, one list for each pair of game and room, and turns them
 * into the fields that frames carry. Table lookups go through roomOf, which clamps the room and
 * seeds its bots' tables on first use, so even a read can create tables. Both create and churn
 * change these lists. The table pointers and references handed out point into the lists' vectors,
 * so they hold only until the next create or churn in that room. Random choices share one
 * generator, and bot names one counter.
 */
#include "tools/demo_server/chess/chess_zone.h"

#include "tools/demo_server/demo_world.h"

#include <algorithm>
#include <array>

namespace demo::chess {

namespace {

constexpr int kSeededTables = 7;
constexpr std::size_t kFewTables = 5;
constexpr qint64 kBotChips = 800000;
// Indexed by room number, so a larger kRooms needs a name here and four more amounts in
// betAmounts.
const QString kRoomNames[kRooms] = {QStringLiteral("Phòng tập sự"), QStringLiteral("Phòng kỳ thủ"),
                                    QStringLiteral("Phòng cao thủ")};
const QByteArray kBotPrefix = "cothu_";

// Who sits at each seeded table, and which one is locked.
constexpr std::array<int, kSeededTables> kSeated{1, 2, 1, 2, 1, 1, 2};
// An index into the seeded tables, not a table id: in room 0 index 4 becomes table 105, with one
// bot seated.
constexpr int kLockedTable = 4;
const QString kDemoPassword = QStringLiteral("1234");

bool isBot(const QByteArray& name)
{
    return name.startsWith(kBotPrefix);
}

int boundedRoom(int room)
{
    return std::clamp(room, 0, kRooms - 1);
}

// A missing key and a text that is no integer, the empty one included, both give the fallback.
int numberOr(const Rules& rules, const char* key, int fallback)
{
    const auto it = rules.find(key);
    if (it == rules.end())
        return fallback;
    bool ok = false;
    const int value = it->second.toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

bool isChessGame(const QByteArray& gameKey)
{
    return gameKey == "xiangqi" || gameKey == "mystery_xiangqi" || gameKey == "chess";
}

const std::vector<qint32>& betAmounts()
{
    // A bet id is the index here, and each room owns four in a row. The amount 1000 stands twice,
    // as id 3 in room 0 and id 4 in room 1, so dropping one would shift the later ids.
    static const std::vector<qint32> amounts{100,  200,   500,   1000,  1000,  2000,
                                             3000, 5000,  10000, 20000, 50000, 100000};
    return amounts;
}

// Takes "Lobby.chess.1.203" apart into chess, room 1 and table 203. A room out of range is refused
// here, not clamped, while the table id only has to be a number: whether it exists is for
// ChessZone::table to find out.
std::optional<TablePlace> parsePlace(const QByteArray& path)
{
    const QByteArrayList parts = path.split('.');
    if (parts.size() != 4 || parts[0] != "Lobby" || !isChessGame(parts[1]))
        return std::nullopt;
    bool roomOk = false;
    bool tableOk = false;
    const int room = parts[2].toInt(&roomOk);
    const int tableId = parts[3].toInt(&tableOk);
    if (!roomOk || !tableOk || room < 0 || room >= kRooms)
        return std::nullopt;
    return TablePlace{parts[1], room, tableId};
}

QByteArray placeOf(const QByteArray& game, int room, int tableId)
{
    return "Lobby." + game + '.' + QByteArray::number(room) + '.' + QByteArray::number(tableId);
}

ChessZone::ChessZone(quint32 seed) : m_random(seed) {}

QByteArray ChessZone::nextBot()
{
    return kBotPrefix + QByteArray::number(++m_botNumber).rightJustified(2, '0');
}

void ChessZone::seed(const QByteArray& game, int room, Room& into)
{
    const int base = (room + 1) * 100;
    for (int i = 0; i < kSeededTables; ++i) {
        ChessTable table;
        table.id = base + i + 1;
        table.room = room;
        // For room 1 and i = 5 this is 4 + 1 = 5, inside the room's ids 4 to 7.
        table.betId = room * kBetsPerRoom + i % kBetsPerRoom;
        table.name = QStringLiteral("Bàn %1").arg(table.id);
        table.matchMinutes = std::array{10, 15, 20, 30}[std::size_t(i % 4)];
        table.turnSeconds = std::array{60, 120, 180, -1}[std::size_t(i % 4)];
        table.handicapCode = game == "xiangqi" ? i % 4 : 0;
        if (i == kLockedTable)
            table.password = kDemoPassword;
        for (int seat = 0; seat < kSeated[std::size_t(i)]; ++seat)
            table.players << nextBot();
        into.tables.push_back(table);
    }
    // Tables created later start at 150 in room 0, clear of the seeded 101 to 107.
    into.nextId = base + 50;
}

ChessZone::Room& ChessZone::roomOf(const QByteArray& game, int room)
{
    room = boundedRoom(room);
    const auto key = std::make_pair(game, room);
    auto it = m_rooms.find(key);
    if (it == m_rooms.end()) {
        it = m_rooms.emplace(key, Room{}).first;
        seed(game, room, it->second);
    }
    return it->second;
}

ChessTable* ChessZone::table(const QByteArray& game, int room, int tableId)
{
    for (ChessTable& t : roomOf(game, room).tables)
        if (t.id == tableId)
            return &t;
    return nullptr;
}

std::vector<const ChessTable*> ChessZone::all(const QByteArray& game, int room)
{
    std::vector<const ChessTable*> tables;
    for (const ChessTable& t : roomOf(game, room).tables)
        tables.push_back(&t);
    return tables;
}

std::vector<const ChessTable*> ChessZone::listed(const QByteArray& game, int room, int channel)
{
    std::vector<const ChessTable*> tables;
    // A table is listed when both sides agree: channel 0 and a seat free, or another channel and
    // no seat free. A freshly seeded room gives four tables on channel 0 and three on channel 1.
    for (const ChessTable* t : all(game, room))
        if ((channel == 0) == (t->players.size() < kSeats))
            tables.push_back(t);
    return tables;
}

ChessTable& ChessZone::create(const QByteArray& game, int room, int betId, const Rules& rules, const QByteArray& creator)
{
    Room& r = roomOf(game, room);
    ChessTable table;
    table.id = r.nextId++;
    table.room = boundedRoom(room);
    const int first = table.room * kBetsPerRoom;
    // Room 1 owns bet ids 4 to 7, so a requested 9 becomes 7 and a 0 becomes 4.
    table.betId = std::clamp(betId, first, first + kBetsPerRoom - 1);
    const auto name = rules.find("formattedName");
    table.name = name == rules.end() || name->second.isEmpty() ? QStringLiteral("Bàn %1").arg(table.id) : name->second;
    const auto password = rules.find("password");
    table.password = password == rules.end() ? QString() : password->second;
    // The defaults of ChessTable, 10 minutes and 60 seconds, are the fallbacks here.
    table.matchMinutes = numberOr(rules, "matchDuration", table.matchMinutes);
    table.turnSeconds = numberOr(rules, "turnDuration", table.turnSeconds);
    table.addedCode = numberOr(rules, "accDuration", 0);
    table.handicapCode = numberOr(rules, "blockSoftware", 0);
    table.players << creator;
    r.tables.push_back(table);
    return r.tables.back();
}

const ChessTable* ChessZone::quickPick(const QByteArray& game)
{
    std::vector<const ChessTable*> open;
    for (int room = 0; room < kRooms; ++room) {
        for (const ChessTable* t : all(game, room))
            if (t->password.isEmpty() && t->players.size() == 1 && isBot(t->players.front()))
                open.push_back(t);
    }
    // Has to come before the modulo below, which would otherwise divide by zero.
    if (open.empty())
        return nullptr;
    return open[std::size_t(m_random() % open.size())];
}

// Unlike quickPick this keeps locked tables in the draw; ChessRules::invite sends the password
// along with the invitation.
const ChessTable* ChessZone::invitingTable(const QByteArray& game)
{
    std::vector<const ChessTable*> waiting;
    for (int room = 0; room < kRooms; ++room) {
        for (const ChessTable* t : all(game, room))
            if (t->players.size() == 1 && isBot(t->players.front()))
                waiting.push_back(t);
    }
    if (waiting.empty())
        return nullptr;
    return waiting[std::size_t(m_random() % waiting.size())];
}

std::optional<ChessTable> ChessZone::churn(const QByteArray& game, int room, const QByteArrayList& people)
{
    Room& r = roomOf(game, room);
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < r.tables.size(); ++i)
        if (std::none_of(r.tables[i].players.begin(), r.tables[i].players.end(),
                         [&](const QByteArray& p) { return people.contains(p); }))
            free.push_back(i);
    // Now and then a bot opens a table of its own, and always when the room runs low.
    if (free.empty() || r.tables.size() < kFewTables || m_random() % 5 == 0) {
        Rules rules{{"matchDuration", QStringLiteral("15")}, {"turnDuration", QStringLiteral("120")}};
        // The draw stays within the room's own four bet ids, 8 to 11 for room 2, so the clamp in
        // create changes nothing.
        return create(game, room, boundedRoom(room) * kBetsPerRoom + int(m_random() % kBetsPerRoom), rules, nextBot());
    }
    const std::size_t index = free[std::size_t(m_random() % free.size())];
    ChessTable& table = r.tables[index];
    // A table with one bot gains or loses one at even odds; a full one always loses its last
    // player.
    if (table.players.size() == 1 && m_random() % 2 == 0)
        table.players << nextBot();
    else
        table.players.removeLast();
    // Copied before the erase, so the caller still gets the id and room of a table that is gone,
    // with an empty player list.
    const ChessTable changed = table;
    if (table.players.isEmpty())
        r.tables.erase(r.tables.begin() + std::ptrdiff_t(index));
    return changed;
}

// listTables sends this row as it is, while pushChange adds one more byte to it.
Fields ChessZone::tableRow(const ChessTable& table)
{
    Fields f;
    f.int16(table.id).string(table.name).byte(0).byte(table.betId).byte(int(table.players.size()));
    f.byte(table.players.size() < kSeats ? 1 : 0).byte(table.password.isEmpty() ? 0 : 1);
    return f;
}

Fields ChessZone::tableData(const QByteArray& path, const ChessTable& table)
{
    Fields f;
    f.shortText(path).byte(int(table.players.size()));
    qint64 id = 3000;
    for (const QByteArray& name : table.players) {
        const bool bot = isBot(name);
        ++id;
        f.int64(id).shortText(name).shortText("").int16(bot ? int(id % 30) : 1);
        f.int64(bot ? kBotChips : kDemoOpeningChips).int64(0).int64(0).byte(0);
    }
    // The password itself stays the server's.
    f.byte(6);
    // Six pairs of key and value follow, and the count just written must change with them.
    f.shortText("formattedName").string(table.name);
    f.shortText("password").string(QString());
    f.shortText("matchDuration").string(QString::number(table.matchMinutes));
    f.shortText("turnDuration").string(QString::number(table.turnSeconds));
    f.shortText("accDuration").string(QString::number(table.addedCode));
    f.shortText("blockSoftware").string(QString::number(table.handicapCode));
    return f.byte(0).byte(table.betId);
}

Fields ChessZone::roomList(const QByteArray& game)
{
    Fields f;
    f.byte(kRooms);
    for (int room = 0; room < kRooms; ++room) {
        int players = 0;
        // Asking for the tables seeds a room not used before, so a fresh game reports 10 players
        // at 7 tables in each room.
        const std::vector<const ChessTable*> tables = all(game, room);
        for (const ChessTable* t : tables)
            players += int(t->players.size());
        f.byte(room).string(kRoomNames[room]).int16(players).int16(0).int16(int(tables.size()));
    }
    return f;
}

} // namespace demo::chess
