#pragma once

// What the demo server's rule areas share: the table settings from the command line, who each
// connection is and where it is, the table rooms, and the ledger of every balance.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace testsupport {
class ScriptedServer;
}

namespace demo {

class TableRoom;
struct RoomSetup;

// How fast a table runs: "normal" for a person (a start count-down, turn clocks, bots that
// think about a second), "fast" the same quicker, "instant" for tests (nothing waits: bots answer
// at once and the player's turn has no clock).
enum class Pace { Normal, Fast, Instant };

// How a Tiến lên table speaks the commands its two client controllers read differently: as
// TLMNControler reads them, or as BoardManager does.
enum class TlmnReading { Classic, Board };

struct TableSettings {
    quint32 seed = 1;
    Pace pace = Pace::Normal;
    // Matches a room plays before it waits for the player to leave; 0: no end.
    int matchesPerRoom = 0;
    // Bots at a table besides the player (1 up to what the game seats).
    int bots = 3;
    // At a table whose owner deals (Xì dách), the player owns it instead of a bot.
    bool playerDeals = false;
    TlmnReading tlmnReading = TlmnReading::Classic;
    // At the instant pace the Xóc đĩa bets close after this many of the player's betting
    // requests, and a sale waits for one more (0: neither waits for the player).
    int xocdiaInstantRequests = 0;
    // How long a second of the round games (Tài xỉu) lasts, in ms; 0: as the pace has it.
    int roundSecondMs = 0;
};

// Every player's chips, bots included, by name. Thread-safe: tests read it while the server
// thread plays.
class Ledger
{
public:
    // The balance, opening it at `opening` when the name is new.
    qint64 open(const QByteArray& name, qint64 opening);
    // Adds `delta` and returns the new balance (a new name starts at 0).
    qint64 add(const QByteArray& name, qint64 delta);
    std::optional<qint64> balanceOf(const QByteArray& name) const;
    std::map<QByteArray, qint64> balances() const;
    qint64 total() const;

private:
    mutable std::mutex m_mutex;
    std::map<QByteArray, qint64> m_balances;
};

// The demo's own player: what "Chơi ngay" and a social login log in as, and who a connection
// that never logged in plays as.
inline constexpr const char* kDemoPlayerName = "demo";
inline constexpr qint64 kDemoPlayerId = 1001;
// The opening balance of a demo player (what the profile shows) and the second balance, which
// no table moves.
inline constexpr qint64 kDemoOpeningChips = 1250000;
inline constexpr qint64 kDemoManBalance = 5000;

// A player the demo knows. Every reply about the logged-in player (the login, the profile, the
// seat at a table, the chat) names it the same way; its chips are the ledger's under its name.
struct Account {
    QByteArray name = kDemoPlayerName;
    qint64 userId = kDemoPlayerId;
    QByteArray avatar = "1";
    qint64 manBalance = kDemoManBalance;
};

// A connection as the rules know it. Server thread only.
struct Visitor {
    Account account;
    // The places entered below the lobby: the game, then the zone.
    QByteArrayList path;
    // The bet level of the table last entered or created.
    int level = 0;
    // The seats a created table asked for (2 to 4); 0: as the settings say.
    int seats = 0;
};

class DemoWorld
{
public:
    explicit DemoWorld(TableSettings settings = {});
    ~DemoWorld();
    DemoWorld(const DemoWorld&) = delete;
    DemoWorld& operator=(const DemoWorld&) = delete;

    const TableSettings& settings() const { return m_settings; }
    // Where the demo's web side listens (demo_web.h), set before the server starts; until then
    // the rules hand out loopback addresses where nothing answers.
    void setWebRoot(const QUrl& root) { m_webRoot = root; }
    // The address of `path` there, as the rules hand it out.
    QString webAddress(const char* path) const { return m_webRoot.toString() + QLatin1String(path); }
    Ledger& ledger() { return m_ledger; }
    const Ledger& ledger() const { return m_ledger; }

    // Server thread only, from here on.
    Visitor& visitor(quint64 clientId) { return m_visitors[clientId]; }
    // The connection logs in as `name`: the account of that name, made (with the next id and
    // the opening balance) on its first login.
    const Account& logIn(quint64 clientId, const QByteArray& name);
    // How a game's rooms are made; each game's rules add theirs under its game key.
    using RoomMaker = std::function<std::unique_ptr<TableRoom>(const RoomSetup&)>;
    void addRoomKind(const QByteArray& gameKey, RoomMaker make);
    // The connection's room, opened when it first asks for its table.
    TableRoom* room(quint64 clientId) const;
    template <class Room>
    Room* roomOf(quint64 clientId) const { return dynamic_cast<Room*>(room(clientId)); }
    // The open room, else a new one of the game the connection entered (Tiến lên when it entered
    // none); null for a game without rooms.
    TableRoom* openRoom(testsupport::ScriptedServer& server, quint64 clientId);
    void closeRoom(quint64 clientId);
    // A connection gone: its room and what was known of it, also by the areas that keep their
    // own (server thread, like everything here).
    void forget(quint64 clientId);
    void addForgetter(std::function<void(quint64 clientId)> forget);

private:
    TableSettings m_settings;
    QUrl m_webRoot{QStringLiteral("http://127.0.0.1:9")};
    Ledger m_ledger;
    std::map<quint64, Visitor> m_visitors;
    std::map<QByteArray, Account> m_accounts;
    qint64 m_lastUserId = kDemoPlayerId;
    std::map<QByteArray, RoomMaker> m_roomKinds;
    std::map<quint64, std::unique_ptr<TableRoom>> m_rooms;
    std::vector<std::function<void(quint64)>> m_forgetters;
    // Each room's shuffles start from the next seed, so a run's rooms repeat from run to run.
    quint32 m_roomsOpened = 0;
};

// The chips a bet level of a game's tables stakes.
qint64 betOfLevel(const QByteArray& game, int level);


} // namespace demo
