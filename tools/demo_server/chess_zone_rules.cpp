// The chess zone's answers. Its rules lie over the table list's and the tables' for the same
// commands: a frame of a chess game is answered here, any other is handed on to the rule it
// replaced.
#include "tools/demo_server/chess_zone.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table_room.h"
#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <QTimer>

#include <map>
#include <memory>

namespace demo {

namespace {

using chess::ChessTable;

// The codes serve both for the frames answered and for their replies, except kInvite and
// kTableInRoomChanged, which go out unasked and have no rule here.
constexpr quint16 kInvite = 312;
constexpr quint16 kSetClientMode = 314;
constexpr quint16 kEnterPlace = 401;
constexpr quint16 kEnterChildPlace = 402;
constexpr quint16 kEnterParentPlace = 403;
constexpr quint16 kEnterSiblingPlace = 404;
constexpr quint16 kCreateRule = 405;
constexpr quint16 kQuickPlay = 408;
constexpr quint16 kListZoneTable = 411;
constexpr quint16 kListZoneRoom = 412;
constexpr quint16 kListBetAmt = 413;
constexpr quint16 kGetTableData = 414;
constexpr quint16 kTableInRoomChanged = 415;

// How often, at a pace, the bots come and go at the tables a player looks at, and invite them.
struct Pacing {
    int churnMs;
    // The wait before the first invitation; inviteMs holds from then on. Churn has one interval
    // for both.
    int firstInviteMs;
    int inviteMs;
};

// A wait of 0 means no timer at all: startTimers() makes none for it, which is what keeps the
// all-zero set silent.
Pacing pacingOf(Pace pace)
{
    // Nothing happens on its own at the instant pace: a test triggers what it needs.
    return timesAt(pace, Pacing{6000, 20000, 45000}, Pacing{1500, 3000, 8000}, Pacing{0, 0, 0});
}

// Where one client stands in the zone. The entry outlives a walk back to the lobby, with its game
// emptied, and goes when forget() erases it.
struct Visit {
    QByteArray game; // empty: outside the chess zone
    int room = 0;
    int tableId = 0; // 0: in the wait room
    // True while the client's name is among the table's players, false while it watches.
    bool seated = false;
    bool listing = false; // in the wait room with the room's tables listed: hears their changes
    // Owned by the visit, so erasing the visit also stops its timers.
    std::unique_ptr<QTimer> churn;
    std::unique_ptr<QTimer> invite;
};

// The texts are Vietnamese in UTF-8, so they are decoded as such before being written as a wire
// string.
Fields refusalText(const char* text)
{
    return Fields().string(QString::fromUtf8(text));
}

// Answers the chess zone's commands and keeps each client's visit. It must be held by a shared_ptr
// before install() runs: the handlers and timers keep weak pointers to it, and without an owner
// those would be empty and every frame would be handed on.
class ChessRules : public std::enable_shared_from_this<ChessRules>
{
public:
    // Seed and pace are read once, here; a later change to the world's settings would not reach
    // the zone or the timers.
    ChessRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
        : m_server(server), m_world(world), m_zone(world->settings().seed), m_pacing(pacingOf(world->settings().pace))
    {
    }

    void install();
    void forget(quint64 clientId) { m_visits.erase(clientId); }

private:
    using Take = bool (ChessRules::*)(const testsupport::ReceivedFrame&, testsupport::Session&);
    // The rule of `code` becomes `take`, handing on what it does not take to the rule before.
    void chain(quint16 code, Take take);

    bool enterChild(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool enterSibling(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool listRooms(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool listBets(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool listTables(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool tableData(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool enterTable(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool createTable(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool quickPlay(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool setClientMode(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool leave(const testsupport::ReceivedFrame& frame, testsupport::Session& session);

    QByteArray nameOf(quint64 clientId) const;
    Visit* chessVisit(quint64 clientId);
    // Tells everyone who lists the table's room how it stands now.
    void pushChange(const QByteArray& game, const ChessTable& table);
    void startTimers(quint64 clientId, Visit& visit);
    void churn(quint64 clientId);
    void invite(quint64 clientId);

    // Held by reference, so the server has to outlive these rules.
    testsupport::ScriptedServer& m_server;
    // Weak because the world's forgetter owns these rules; a shared pointer back would make a
    // cycle that frees neither.
    std::weak_ptr<DemoWorld> m_world;
    chess::ChessZone m_zone;
    Pacing m_pacing;
    std::map<quint64, Visit> m_visits;
};

// A rule that returns false must not have replied, because the earlier rule then answers the same
// frame. Where there was no earlier rule, a bare success goes out so the client is not left
// waiting.
void ChessRules::chain(quint16 code, Take take)
{
    // Fetched before on() puts the new handler in its place.
    testsupport::Handler before = m_server.rule(code);
    std::weak_ptr<ChessRules> self = weak_from_this();
    m_server.on(code, [self, take, before, code](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        if (std::shared_ptr<ChessRules> rules = self.lock(); rules && ((*rules).*take)(frame, session))
            return;
        if (before)
            before(frame, session);
        else
            session.send(testsupport::successReply(code));
    });
}

// Each chain() wraps the rule that stands at that moment, so the table list's and the tables'
// rules have to be installed before this runs.
void ChessRules::install()
{
    chain(kEnterChildPlace, &ChessRules::enterChild);
    chain(kEnterSiblingPlace, &ChessRules::enterSibling);
    chain(kListZoneRoom, &ChessRules::listRooms);
    chain(kListBetAmt, &ChessRules::listBets);
    chain(kListZoneTable, &ChessRules::listTables);
    chain(kGetTableData, &ChessRules::tableData);
    chain(kEnterPlace, &ChessRules::enterTable);
    chain(kCreateRule, &ChessRules::createTable);
    chain(kQuickPlay, &ChessRules::quickPlay);
    chain(kSetClientMode, &ChessRules::setClientMode);
    chain(kEnterParentPlace, &ChessRules::leave);
}

// Falls back to a fixed name once the world is gone.
QByteArray ChessRules::nameOf(quint64 clientId) const
{
    const std::shared_ptr<DemoWorld> world = m_world.lock();
    return world ? world->visitor(clientId).name : QByteArray("demo");
}

// Gives null both for a client never seen and for one that has gone back to the lobby, so callers
// need a single test for "not in the zone". The pointer holds until forget() erases the visit.
Visit* ChessRules::chessVisit(quint64 clientId)
{
    const auto it = m_visits.find(clientId);
    return it == m_visits.end() || it->second.game.isEmpty() ? nullptr : &it->second;
}

// The same command enters the zone and then a room: a chess game's name starts the visit afresh in
// room 0, and any other name from a client already in the zone is read as a room number. It only
// takes note and never replies.
bool ChessRules::enterChild(const testsupport::ReceivedFrame& frame, testsupport::Session&)
{
    WireReader in{frame.body()};
    const QByteArray name = in.shortText();
    if (chess::isChessGame(name)) {
        Visit& visit = m_visits[frame.clientId];
        visit.game = name;
        visit.room = 0;
        visit.tableId = 0;
        visit.listing = false;
        // The zone is entered from the lobby's place, whatever the path held before.
        if (const std::shared_ptr<DemoWorld> world = m_world.lock())
            world->visitor(frame.clientId).path.clear();
    } else if (Visit* visit = chessVisit(frame.clientId)) {
        // Forgiving, unlike enterSibling(): text that is not a number reads as 0, and "-3" is
        // clamped to 0.
        visit->room = std::clamp(name.toInt(), 0, chess::kRooms - 1);
    }
    return false; // the table list's rule keeps the path and answers
}

bool ChessRules::enterSibling(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    Visit* visit = chessVisit(frame.clientId);
    if (!visit)
        return false;
    WireReader in{frame.body()};
    // Needed because toInt() gives 0 for bad text, which would otherwise pass as the first room.
    bool ok = false;
    const int room = in.shortText().toInt(&ok);
    if (!ok || room < 0 || room >= chess::kRooms) {
        session.send(testsupport::replyWithStatus(kEnterSiblingPlace, 1, refusalText("Phòng không tồn tại.").bytes));
        return true;
    }
    visit->room = room;
    // The tables listed were those of the old room, so changes stop until the client lists the new
    // one.
    visit->listing = false;
    session.send(testsupport::successReply(kEnterSiblingPlace));
    return true;
}

bool ChessRules::listRooms(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    Visit* visit = chessVisit(frame.clientId);
    if (!visit)
        return false;
    session.send(testsupport::successReply(kListZoneRoom, m_zone.roomList(visit->game).bytes));
    return true;
}

bool ChessRules::listBets(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    if (!chessVisit(frame.clientId))
        return false;
    Fields f;
    // The count travels in one byte, so the list of amounts has to stay short enough for it.
    f.byte(int(chess::betAmounts().size()));
    for (qint32 amount : chess::betAmounts())
        f.int32(amount);
    session.send(testsupport::successReply(kListBetAmt, f.bytes));
    return true;
}

// Listing the tables is also what subscribes a client: from here on it gets their changes, and its
// timers run.
bool ChessRules::listTables(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    WireReader in{frame.body()};
    const int channel = in.byte();
    const QByteArray game = in.shortText();
    Visit* visit = chessVisit(frame.clientId);
    // Both must hold: the game comes from the frame, but the room comes from the visit.
    if (!chess::isChessGame(game) || !visit)
        return false;
    const std::vector<const ChessTable*> tables = m_zone.listed(game, visit->room, channel);
    Fields f;
    f.int32(qint32(tables.size()));
    for (const ChessTable* table : tables)
        f.append(chess::ChessZone::tableRow(*table));
    session.send(testsupport::successReply(kListZoneTable, f.bytes));
    visit->listing = true;
    // May be called on every listing, since timers that already run are left alone.
    startTimers(frame.clientId, *visit);
    return true;
}

// Needs no visit, as the path alone names the table. The reply carries the path back as it was
// sent.
bool ChessRules::tableData(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    WireReader in{frame.body()};
    const QByteArray path = in.shortText();
    const std::optional<chess::TablePlace> place = chess::parsePlace(path);
    if (!place)
        return false;
    const ChessTable* table = m_zone.table(place->game, place->room, place->tableId);
    if (!table) {
        session.send(testsupport::replyWithStatus(kGetTableData, 1, refusalText("Bàn không tồn tại.").bytes));
        return true;
    }
    session.send(testsupport::successReply(kGetTableData, chess::ChessZone::tableData(path, *table).bytes));
    return true;
}

// Takes any frame whose path parses as a chess place, wherever the client stood before, and hands
// on the rest untouched.
bool ChessRules::enterTable(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    WireReader in{frame.body()};
    const std::optional<chess::TablePlace> place = chess::parsePlace(in.shortText());
    if (!place)
        return false;
    const QString password = in.string();
    const bool play = in.byte() == 1;
    ChessTable* table = m_zone.table(place->game, place->room, place->tableId);
    // Stays null when entry is allowed. The first test that fails picks the text, and the null
    // test has to lead because the others read the table.
    const char* refusal = nullptr;
    if (!table)
        refusal = "Bàn không tồn tại.";
    else if (!table->password.isEmpty() && table->password != password)
        refusal = "Sai mật khẩu bàn.";
    else if (play && table->players.size() >= chess::kSeats)
        refusal = "Bàn đã đủ người chơi.";
    if (refusal) {
        session.send(testsupport::replyWithStatus(kEnterPlace, 1, refusalText(refusal).bytes));
        return true;
    }
    Visit& visit = m_visits[frame.clientId];
    visit.game = place->game;
    visit.room = place->room;
    visit.tableId = table->id;
    // At a table the client no longer hears the room's changes; it has to list the tables again
    // once it is back.
    visit.listing = false;
    visit.seated = play;
    if (play)
        table->players << nameOf(frame.clientId);
    session.send(testsupport::successReply(kEnterPlace));
    pushChange(place->game, *table);
    return true;
}

// The table is made in the room where the client waits, with the client as its first known player,
// and the reply gives the new id as text.
bool ChessRules::createTable(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    Visit* visit = chessVisit(frame.clientId);
    if (!visit || visit->tableId != 0)
        return false;
    WireReader in{frame.body()};
    const int betId = in.byte();
    const int count = in.byte();
    chess::Rules rules;
    // The second condition guards against a count larger than the body: once the bytes run out, no
    // more pairs are read.
    for (int i = 0; i < count && in.pos < in.body.size(); ++i) {
        const QByteArray key = in.shortText();
        rules[key] = in.string();
    }
    const ChessTable& table = m_zone.create(visit->game, visit->room, betId, rules, nameOf(frame.clientId));
    visit->tableId = table.id;
    visit->seated = true;
    visit->listing = false;
    session.send(testsupport::successReply(kCreateRule, Fields().shortText(QByteArray::number(table.id)).bytes));
    pushChange(visit->game, table);
    return true;
}

// Offers a table without seating anyone; the visit stays unchanged. With no table to offer, the
// client is told to create one.
bool ChessRules::quickPlay(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    Visit* visit = chessVisit(frame.clientId);
    if (!visit)
        return false;
    const ChessTable* table = m_zone.quickPick(visit->game);
    if (!table) {
        session.send(testsupport::replyWithStatus(
            kQuickPlay, 1, refusalText("Hiện chưa có bàn trống, mời bạn tạo bàn mới.").bytes));
        return true;
    }
    // The path, the table's name, its rules as the table data lists them, and its bet id.
    const QByteArray path = chess::placeOf(visit->game, table->room, table->id);
    const Fields data = chess::ChessZone::tableData(path, *table);
    // The reply wants the tail of the table data without its player list. With two players the
    // loop runs twice, and skip.pos then stands on the first byte after the second record, from
    // where the rest is copied.
    WireReader skip{data.bytes};
    skip.shortText();
    const int players = skip.byte();
    for (int i = 0; i < players; ++i) {
        skip.int64();
        skip.shortText();
        skip.shortText();
        skip.int16();
        skip.int64();
        skip.int64();
        skip.int64();
        skip.byte();
    }
    Fields f;
    f.shortText(path).string(table->name);
    f.bytes.append(data.bytes.mid(skip.pos));
    session.send(testsupport::successReply(kQuickPlay, f.bytes));
    return true;
}

// Switches between playing and watching at the table the client is already at; from the wait room
// the frame is handed on.
bool ChessRules::setClientMode(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    Visit* visit = chessVisit(frame.clientId);
    if (!visit || visit->tableId == 0)
        return false;
    ChessTable* table = m_zone.table(visit->game, visit->room, visit->tableId);
    if (!table) {
        session.send(testsupport::replyWithStatus(kSetClientMode, 1, refusalText("Bàn không tồn tại.").bytes));
        return true;
    }
    WireReader in{frame.body()};
    const bool sit = in.byte() == 1;
    const QByteArray me = nameOf(frame.clientId);
    // The seat limit is tested just for a watcher who wants to sit, since a seated player already
    // counts among the players.
    if (sit && !visit->seated) {
        if (table->players.size() >= chess::kSeats) {
            session.send(testsupport::replyWithStatus(kSetClientMode, 1, refusalText("Bàn đã đủ người chơi.").bytes));
            return true;
        }
        table->players << me;
    } else if (!sit && visit->seated) {
        table->players.removeAll(me);
    }
    visit->seated = sit;
    session.send(testsupport::successReply(kSetClientMode));
    pushChange(visit->game, *table);
    return true;
}

// Two frames are needed to get from a table to the lobby, the first of which ends in the wait
// room.
bool ChessRules::leave(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    Visit* visit = chessVisit(frame.clientId);
    if (!visit)
        return false;
    if (visit->tableId != 0) {
        // Back from the table into its room's wait room.
        if (ChessTable* table = m_zone.table(visit->game, visit->room, visit->tableId)) {
            if (visit->seated)
                table->players.removeAll(nameOf(frame.clientId));
            // The leaver's own tableId is still set here, so it does not get this change itself.
            pushChange(visit->game, *table);
        }
        visit->tableId = 0;
        visit->seated = false;
        session.send(testsupport::successReply(kEnterParentPlace, Fields().byte(0).byte(0).bytes));
        return true;
    }
    // Out of the zone, back to the lobby.
    visit->game.clear();
    // With the game emptied, chessVisit() treats the client as outside, although its entry stays
    // in the map.
    visit->listing = false;
    visit->churn.reset();
    visit->invite.reset();
    if (const std::shared_ptr<DemoWorld> world = m_world.lock())
        world->visitor(frame.clientId).path.clear();
    session.send(testsupport::successReply(kEnterParentPlace));
    return true;
}

// The frame is built once and sent to each client waiting in that room with its tables listed.
// After the usual row comes one more byte, 1 when every seat is taken.
void ChessRules::pushChange(const QByteArray& game, const ChessTable& table)
{
    const QByteArray frame = testsupport::frameWithCode(
        kTableInRoomChanged,
        chess::ChessZone::tableRow(table).byte(table.players.size() >= chess::kSeats ? 1 : 0).bytes);
    for (const auto& [clientId, visit] : m_visits)
        if (visit.listing && visit.tableId == 0 && visit.game == game && visit.room == table.room)
            m_server.sendTo(clientId, frame);
}

// Gives the visit its two timers, unless they exist or the pace has none.
void ChessRules::startTimers(quint64 clientId, Visit& visit)
{
    std::weak_ptr<ChessRules> self = weak_from_this();
    const auto make = [&](std::unique_ptr<QTimer>& timer, int firstMs, int everyMs, void (ChessRules::*act)(quint64)) {
        // Leaving a running timer alone means that listing again does not start its wait over.
        if (timer || firstMs <= 0)
            return;
        timer = std::make_unique<QTimer>();
        timer->setInterval(firstMs);
        QObject::connect(timer.get(), &QTimer::timeout, [self, clientId, everyMs, act, t = timer.get()] {
            // The first wait differs from the later ones: with 20000 and 45000 the invitations
            // come about 20, 65 and 110 seconds after the start.
            t->setInterval(everyMs);
            if (std::shared_ptr<ChessRules> rules = self.lock())
                ((*rules).*act)(clientId);
        });
        timer->start();
    };
    make(visit.churn, m_pacing.churnMs, m_pacing.churnMs, &ChessRules::churn);
    make(visit.invite, m_pacing.firstInviteMs, m_pacing.inviteMs, &ChessRules::invite);
}

// The timer goes on while the client sits at a table or has changed rooms, so a tick is passed
// over unless it is looking at a list.
void ChessRules::churn(quint64 clientId)
{
    Visit* visit = chessVisit(clientId);
    if (!visit || !visit->listing)
        return;
    // Tables where a player of ours sits keep their players.
    QByteArrayList people;
    // Gathers the seated players of every visit, not just this client's, since they all share the
    // one zone.
    for (const auto& [id, other] : m_visits)
        if (other.seated)
            people << nameOf(id);
    // An empty result means that nothing moved, and nobody is told.
    if (const std::optional<ChessTable> changed = m_zone.churn(visit->game, visit->room, people))
        pushChange(visit->game, *changed);
}

// Invites a client only while it has a list open, so nobody is called away from a table.
void ChessRules::invite(quint64 clientId)
{
    Visit* visit = chessVisit(clientId);
    if (!visit || !visit->listing)
        return;
    const ChessTable* table = m_zone.invitingTable(visit->game);
    if (!table)
        return;
    Fields f;
    // The invitation comes in the name of the table's first player. The room, id and password go
    // along because enterTable() asks for them.
    f.shortText(table->players.front()).byte(table->room).int16(table->id).string(table->password).byte(0).byte(
        table->betId);
    m_server.sendTo(clientId, testsupport::frameWithCode(kInvite, f.bytes));
}

} // namespace

// The forgetter's copy of the pointer is what keeps the rules alive after this returns. Without it
// the handlers' weak pointers would expire and chess frames would fall through to the earlier
// rules.
void addChessZoneRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    auto rules = std::make_shared<ChessRules>(server, world);
    rules->install();
    world->addForgetter([rules](quint64 clientId) { rules->forget(clientId); });
}

} // namespace demo
