#pragma once

// The table commands of the card tables, written and read back in one place: the demo server
// writes them and tests build the same frames (or check what the server sent) with them.
// Writers give whole frames (the command's code first) or, for replies, the fields after the
// status byte; readers take what follows the code (and status) and refuse a short, over-long or
// malformed body.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

namespace demo::frames {

// The command's code from the client's command table; 0 for a name it does not hold.
quint16 codeOf(const char* name);

// One seated player, as the table snapshot and the seat change carry it.
struct SeatEntry {
    int slot = -1;
    qint64 userId = 0;
    QByteArray nick;
    int extraShort = 0;
    QByteArray avatar;
    bool extraFlag = false;
    qint64 balance = 0;
    qint64 manBalance = 0;
    qint64 extraAmount = 0;
    int extraByte = 0;
    bool isOwner = false;
    bool operator==(const SeatEntry&) const = default;
};

struct StateAction {
    int group = 0;
    QByteArray name;
    QString label;
    bool flagA = false;
    bool flagB = false;
    bool operator==(const StateAction&) const = default;
};

struct TableState {
    int id = 0;
    QByteArray name;
    // 1: a play is one card; otherwise a list.
    int mode = 2;
    std::vector<StateAction> actions;
    bool operator==(const TableState&) const = default;
};

// One line of a slot's block in the board layout: either a list of card ids (written with a
// negative count) or a number of face-down cards.
struct BoardLine {
    int kind = 0;
    bool listed = false;
    std::vector<int> cards;
    int faceDown = 0;
    bool operator==(const BoardLine&) const = default;
};

// A slot's cards on the board; slot -1 is the middle of the table.
struct BoardSlot {
    int slot = 0;
    std::vector<BoardLine> lines;
    bool operator==(const BoardSlot&) const = default;
};
using Board = std::vector<BoardSlot>;
// The per-slot numbers both the snapshot and the start of a match carry (the client skips them).
using SlotValues = std::vector<std::pair<int, qint32>>;

// The reply to "GET_TABLE_DATA_EX": the state list, the snapshot, the slot values and, only
// while a match runs, the board.
struct TableSnapshot {
    std::vector<TableState> states;
    int stateListTail = 0;
    int mySlot = -1;
    bool playing = false;
    std::vector<SeatEntry> seats;
    int turnSlot = -1;
    int turnLength = 0;
    int turnGone = 0;
    int stateId = 0;
    SlotValues slotValues;
    Board board;
    bool operator==(const TableSnapshot&) const = default;
};
QByteArray snapshotFields(const TableSnapshot& snapshot);
std::optional<TableSnapshot> readSnapshot(const QByteArray& fields);
// The snapshot up to its slot values, for a game whose board is its own (`board` unused);
// reading it back leaves the game's board bytes in `rest`.
QByteArray snapshotHeadFields(const TableSnapshot& snapshot);
std::optional<TableSnapshot> readSnapshotHead(const QByteArray& fields, QByteArray* rest);
// The board alone, for a game that sends it whether or not a match runs.
QByteArray boardFields(const Board& board);
std::optional<Board> readBoardFields(const QByteArray& fields);

// "SLOT_IN_TABLE_CHANGED": the seat's fields in the seat change's own order; an empty nick frees
// the slot.
QByteArray slotChangedFrame(const SeatEntry& seat);
std::optional<SeatEntry> readSlotChanged(const QByteArray& body);

// "SET_TURN": slot -2 is the start count-down (a length below 1 stops it).
struct SetTurn {
    int slot = -1;
    int length = 0;
    int gone = 0;
    bool operator==(const SetTurn&) const = default;
};
QByteArray setTurnFrame(const SetTurn& turn);
std::optional<SetTurn> readSetTurn(const QByteArray& body);

struct StartMatch {
    SlotValues slotValues;
    Board board;
    bool operator==(const StartMatch&) const = default;
};
QByteArray startMatchFrame(const StartMatch& start);
std::optional<StartMatch> readStartMatch(const QByteArray& body);

// "MOVE": the cards a slot played, then four bytes the client drops.
struct Move {
    std::vector<int> cards;
    int slot = 0;
    bool operator==(const Move&) const = default;
};
QByteArray moveFrame(const Move& move);
std::optional<Move> readMove(const QByteArray& body);

QByteArray clearCardsFrame();

struct SlotResult {
    int slot = 0;
    int grade = 0;
    qint64 money = 0;
    bool operator==(const SlotResult&) const = default;
};
QByteArray gameOverFrame(const std::vector<SlotResult>& results);
std::optional<std::vector<SlotResult>> readGameOver(const QByteArray& body);

// "SHOW_PLAYER_CARD": a slot's cards laid open at the match end.
struct ShownCards {
    int slot = 0;
    std::vector<int> cards;
    bool operator==(const ShownCards&) const = default;
};
QByteArray showPlayerCardFrame(const ShownCards& shown);
std::optional<ShownCards> readShowPlayerCard(const QByteArray& body);

// "SET_PLAYER_ATTR": a special hand or a frozen player; mode 0 or 2 is shown.
struct PlayerAttr {
    int slot = 0;
    QByteArray name;
    QByteArray detail;
    int mode = 2;
    bool operator==(const PlayerAttr&) const = default;
};
QByteArray playerAttrFrame(const PlayerAttr& attr);
std::optional<PlayerAttr> readPlayerAttr(const QByteArray& body);

QByteArray enterStateFrame(int stateId);
std::optional<int> readEnterState(const QByteArray& body);

// "BALANCE_CHANGED": slot -1 is the player's own balance.
struct BalanceChange {
    int slot = -1;
    qint64 chips = 0;
    qint64 man = 0;
    bool operator==(const BalanceChange&) const = default;
};
QByteArray balanceChangedFrame(const BalanceChange& change);
std::optional<BalanceChange> readBalanceChanged(const QByteArray& body);

QByteArray ownerChangedFrame(int slot);
std::optional<int> readOwnerChanged(const QByteArray& body);

// "KICK_PLAYER": status 2 sends the player away, -1 shows the text and keeps them seated.
QByteArray kickPlayerFrame(int status, const QString& content);
std::optional<std::pair<int, QString>> readKickPlayer(const QByteArray& body);

// The board reading of Tiến lên: the count-down (slot -2) carries no seconds gone, the
// result's middle byte is a pulse flag (in SlotResult::grade) and a text ends it, and
// "SET_CARDS" answers "SORT_CARD" with the hand in the server's order.
QByteArray setTurnShortFrame(const SetTurn& turn);
std::optional<SetTurn> readSetTurnShort(const QByteArray& body);
QByteArray gameOverNoteFrame(const std::vector<SlotResult>& results, const QString& note);
std::optional<std::pair<std::vector<SlotResult>, QString>> readGameOverNote(const QByteArray& body);
QByteArray setCardsFrame(const std::vector<int>& cards);
std::optional<std::vector<int>> readSetCards(const QByteArray& body);

// The requests a table sends.
// "FIRE_CARD": the card list, or one card in a state of mode 1.
QByteArray fireCardFrame(const std::vector<int>& cards);
QByteArray fireOneCardFrame(int card);
// A list body, or a body of exactly one byte read as one card.
std::optional<std::vector<int>> readFireCard(const QByteArray& body);

} // namespace demo::frames
