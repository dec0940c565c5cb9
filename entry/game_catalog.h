#pragma once

#include "entry/game_facts.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Node;
}
namespace protocol {
class OutPacket;
}

namespace entry {

// What the create-table panel chose; each game's rules read what concerns them.
struct CreateChoices {
    std::int32_t maxBet = 0;
    bool fourPlayers = true;
};

// How a table game's tables are created: what "CREATE_RULE" carries after its level byte,
// and what the create panel offers.
struct CreateTableFacts {
    // A bet button found no free table: the default rules; true when they carry `maxBet`.
    std::function<bool(protocol::OutPacket&, std::int32_t maxBet)> writeDefault;
    // The panel's rules; none: the level byte alone.
    std::function<void(protocol::OutPacket&, const CreateChoices&)> writePanel;
    // The panel proposes the highest level under chips / levelDivisor (0: none is affordable).
    std::int64_t levelDivisor = 0;
    enum class Players { Unchanged, Shown, Hidden };
    Players players = Players::Unchanged; // the two-or-four players toggle
    bool sendsMaxBet = false;             // the panel's max-bet slider, kept as the table's max bet
    bool logsTableNumber = true;          // the create reply's table number goes to the log
};

// What a table game tells the table list, the shell and the chat.
struct TableGameFacts {
    QString scene;                // the table scene loaded once the server seats the player
    // The screen marker its controller leaves for the table list on the way back, when it is not
    // the scene's name; with "K" after it the server put the player out of the table.
    QString marker;
    std::function<void(engine::Node& root)> buildScene; // that scene; the placeholder table until built
    int seats = 0;                // seats at one table
    QStringList controllers;      // the controllers that serve it, in the order they are called
    QStringList leaveControllers; // those told to leave when the player runs out of chips
    QStringList quickPhrases;     // the chat's quick messages at this table
    CreateTableFacts create;
};

// A tile of the lobby's game list.
struct LobbyTile {
    QString title;               // "Tiến lên"
    QString mark;                // the letters on the tile's picture: "TL"
    bool hiddenInReview = false; // hidden while the store reviews the build
};

// One game of the portal. Each game's folder fills its own row at start-up; the lobby, the
// table list, the shell and the chat read rows and hold no per-game switch. Each kind of game
// adds its own optional facts.
struct GameRow {
    QString zoneKey;    // the lobby button's key ("tlmn"); empty when the lobby shows no tile
    QString gameKey;    // the game code the server knows ("1")
    QString title;      // the zone title the app state carries ("TIẾN LÊN MIỀN NAM")
    QString entryScene; // what the lobby loads: "TableList", "WaitChessScene", a game's own scene
    // How long the lobby's entry waits once it has asked for that scene, and on which clock.
    struct EntryWait {
        double seconds = 0.05;
        bool unscaled = false;
    };
    EntryWait entryWait; // the table list's by default
    std::optional<LobbyTile> tile;
    std::optional<TableGameFacts> table;
    std::optional<WindowFacts> window;         // a game played in a window of the shell
    std::optional<services::PotKey> potEvent;  // the app state's pot event it listens to
    std::optional<JackpotFacts> jackpot;       // its pots in the lobby's jackpot list
    std::optional<ContentFacts> content;       // a game whose bundle the lobby downloads
    std::optional<BoardGameFacts> board;       // a game of the chess wait room
};

// The one catalog of games, in registration order (which is the lobby's tile order).
class GameCatalog {
public:
    static GameCatalog& instance();

    // A row whose zone key or game key is already known replaces the old one in its place (a
    // real game registered after its placeholder). A row with neither key is logged and
    // refused; returns whether the row was taken.
    bool add(GameRow row);

    const std::vector<GameRow>& rows() const { return m_rows; }
    const GameRow* byZoneKey(const QString& zoneKey) const;
    const GameRow* byGameKey(const QString& gameKey) const;
    // The table game whose table scene this is.
    const GameRow* byTableScene(const QString& scene) const;
    // The table facts of a game code; null for a game that has no tables.
    const TableGameFacts* tableGame(const QString& gameKey) const;

    // Changes whenever a row is added, replaced or forgotten, so a reader that derives a table
    // from the rows builds it again only then.
    std::uint64_t revision() const { return m_revision; }

    // For tests: forget every row.
    void clear()
    {
        m_rows.clear();
        ++m_revision;
    }

private:
    std::vector<GameRow> m_rows;
    std::uint64_t m_revision = 0;
};

} // namespace entry
