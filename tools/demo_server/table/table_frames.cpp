/*
 * Writes the frames that tables send, and reads most of them back. Writers gather their values in
 * Fields, and commandFrame() takes the command's name along with them. Readers pull the values
 * from a StrictReader in the same order, and most end in readWhole(), which gets both the reader
 * and the value and gives the optional result. Since the order of calls is the format, a field
 * added to a writer has to be added at the same place in its reader. Boards and seats have helpers
 * of their own, used by several frames.
 */
#include "tools/demo_server/table/table_frames.h"

#include "tools/demo_server/frame_fields.h"

#include "core/protocol/command_table.h"

namespace demo::frames {

namespace {

// One byte after a line's kind serves two purposes: -1 says a card list follows, any other value
// is the number of face-down cards. Nine hidden cards go out as the kind and 9; nine open ones as
// the kind, -1 and the list.
void writeBoard(Fields& f, const Board& board)
{
    f.byte(int(board.size()));
    for (const BoardSlot& block : board) {
        f.byte(block.slot).byte(int(block.lines.size()));
        for (const BoardLine& line : block.lines) {
            f.byte(line.kind);
            if (line.listed) {
                f.byte(-1);
                writeByteList(f, line.cards);
            } else {
                f.byte(line.faceDown);
            }
        }
    }
}

Board readBoard(StrictReader& in)
{
    Board board;
    const int n = in.byte();
    // The loops stop at the first failed read, so a large count in a short body does not fill the
    // board with empty blocks. What was half read by then is still in the board, so the caller has
    // to look at the reader before using it.
    for (int i = 0; i < n && !in.bad; ++i) {
        BoardSlot block;
        block.slot = in.byte();
        const int m = in.count();
        for (int k = 0; k < m && !in.bad; ++k) {
            BoardLine line;
            line.kind = in.byte();
            const int count = in.byte();
            // Any negative count is taken as the mark of a list, not just -1.
            line.listed = count < 0;
            if (line.listed)
                line.cards = in.byteList();
            else
                line.faceDown = count;
            block.lines.push_back(std::move(line));
        }
        board.push_back(std::move(block));
    }
    return board;
}

// The seat as a snapshot carries it. SLOT_IN_TABLE_CHANGED sends the same values in another order,
// so it can't share this helper.
void writeSeat(Fields& f, const SeatEntry& s)
{
    f.byte(s.slot).int64(s.userId).shortText(s.nick).int16(s.extraShort).shortText(s.avatar).byte(s.extraFlag ? 1 : 0);
    f.int64(s.balance).int64(s.manBalance).int64(s.extraAmount).byte(s.extraByte).byte(s.isOwner ? 1 : 0);
}

SeatEntry readSeat(StrictReader& in)
{
    SeatEntry s;
    s.slot = in.byte();
    s.userId = in.int64();
    s.nick = in.shortText();
    s.extraShort = in.int16();
    s.avatar = in.shortText();
    // Flags are true for exactly 1; another value reads as false and is not refused.
    s.extraFlag = in.byte() == 1;
    s.balance = in.int64();
    s.manBalance = in.int64();
    s.extraAmount = in.int64();
    s.extraByte = in.byte();
    s.isOwner = in.byte() == 1;
    return s;
}

} // namespace

// A name the command table doesn't know gives 0 instead of an error, so a misspelt command shows
// up as a frame with code 0.
quint16 codeOf(const char* name)
{
    return quint16(protocol::CommandTable::GetInstance().FindCode(QString::fromLatin1(name)).value_or(0));
}

// The board follows the head only while a match runs. No separate mark is written for it:
// readSnapshot() goes by the playing flag inside the head.
QByteArray snapshotFields(const TableSnapshot& s)
{
    Fields f;
    f.bytes = snapshotHeadFields(s);
    if (s.playing)
        writeBoard(f, s.board);
    return f.bytes;
}

// The same bytes a snapshot carries for its board, without head or command code.
QByteArray boardFields(const Board& board)
{
    Fields f;
    writeBoard(f, board);
    return f.bytes;
}

std::optional<Board> readBoardFields(const QByteArray& fields)
{
    StrictReader in{fields};
    Board board = readBoard(in);
    return readWhole(in, std::move(board));
}

// Everything in a snapshot up to the board: the declared states with their actions, the seats, the
// turn and the slot values. Kept apart so that other fields can follow the head in place of this
// board; readSnapshotHead() is its counterpart.
QByteArray snapshotHeadFields(const TableSnapshot& s)
{
    Fields f;
    f.byte(int(s.states.size()));
    for (const TableState& state : s.states) {
        f.byte(state.id).shortText(state.name).byte(state.mode).byte(int(state.actions.size()));
        for (const StateAction& a : state.actions)
            f.byte(a.group).shortText(a.name).string(a.label).byte(a.flagA ? 1 : 0).byte(a.flagB ? 1 : 0);
    }
    // A single byte that closes the state list. It is sent even when there are no states, and
    // readHead() takes it at the same place.
    f.byte(s.stateListTail);
    f.byte(s.mySlot).byte(s.playing ? 1 : 0).byte(int(s.seats.size()));
    for (const SeatEntry& seat : s.seats)
        writeSeat(f, seat);
    f.byte(s.turnSlot).int16(s.turnLength).int16(s.turnGone).byte(s.stateId);
    writeSlotValues(f, s.slotValues);
    return f.bytes;
}

namespace {
// Leaves the reader just behind the slot values, where the board or other fields begin. It doesn't
// report a failed read itself; both callers check for that.
TableSnapshot readHead(StrictReader& in)
{
    TableSnapshot s;
    const int n = in.count();
    for (int i = 0; i < n && !in.bad; ++i) {
        TableState state;
        state.id = in.byte();
        state.name = in.shortText();
        state.mode = in.byte();
        const int m = in.count();
        for (int k = 0; k < m && !in.bad; ++k) {
            StateAction a;
            a.group = in.byte();
            a.name = in.shortText();
            a.label = in.string();
            a.flagA = in.byte() == 1;
            a.flagB = in.byte() == 1;
            state.actions.push_back(std::move(a));
        }
        s.states.push_back(std::move(state));
    }
    s.stateListTail = in.byte();
    s.mySlot = in.byte();
    s.playing = in.byte() == 1;
    const int seats = in.count();
    for (int i = 0; i < seats && !in.bad; ++i)
        s.seats.push_back(readSeat(in));
    s.turnSlot = in.byte();
    s.turnLength = in.int16();
    s.turnGone = in.int16();
    s.stateId = in.byte();
    s.slotValues = readSlotValues(in);
    return s;
}
} // namespace

std::optional<TableSnapshot> readSnapshot(const QByteArray& fields)
{
    StrictReader in{fields};
    TableSnapshot s = readHead(in);
    // The flag was just read from the same bytes. Without a match the board stays empty, and no
    // bytes are expected for it.
    if (s.playing)
        s.board = readBoard(in);
    return readWhole(in, std::move(s));
}

// For a snapshot whose head is followed by something other than this file's board. On success
// `rest` gets the bytes not yet read; on failure it is left as it was. It may be null when the
// caller doesn't want them.
std::optional<TableSnapshot> readSnapshotHead(const QByteArray& fields, QByteArray* rest)
{
    StrictReader in{fields};
    TableSnapshot s = readHead(in);
    // Checked directly and not through readWhole(), because bytes after the head are expected
    // here.
    if (in.bad)
        return std::nullopt;
    if (rest)
        *rest = fields.mid(in.pos);
    return s;
}

// Starts with the nick and not the slot, and has the user id and second balance at the end;
// readSlotChanged() follows this order, not readSeat()'s.
QByteArray slotChangedFrame(const SeatEntry& s)
{
    Fields f;
    f.shortText(s.nick).byte(s.slot).int64(s.balance).int64(s.extraAmount).byte(s.extraByte).int16(s.extraShort);
    f.shortText(s.avatar).byte(s.extraFlag ? 1 : 0).byte(s.isOwner ? 1 : 0).int64(s.userId).int64(s.manBalance);
    return commandFrame("SLOT_IN_TABLE_CHANGED", f);
}

std::optional<SeatEntry> readSlotChanged(const QByteArray& body)
{
    StrictReader in{body};
    SeatEntry s;
    s.nick = in.shortText();
    s.slot = in.byte();
    s.balance = in.int64();
    s.extraAmount = in.int64();
    s.extraByte = in.byte();
    s.extraShort = in.int16();
    s.avatar = in.shortText();
    s.extraFlag = in.byte() == 1;
    s.isOwner = in.byte() == 1;
    s.userId = in.int64();
    s.manBalance = in.int64();
    return readWhole(in, std::move(s));
}

QByteArray setTurnFrame(const SetTurn& t)
{
    return commandFrame("SET_TURN", Fields().byte(t.slot).int16(t.length).int16(t.gone));
}

std::optional<SetTurn> readSetTurn(const QByteArray& body)
{
    StrictReader in{body};
    SetTurn t;
    t.slot = in.byte();
    t.length = in.int16();
    t.gone = in.int16();
    return readWhole(in, t);
}

// The slot values come before the board. A game without any, such as Phỏm, passes an empty list,
// and the field is still written.
QByteArray startMatchFrame(const StartMatch& start)
{
    Fields f;
    writeSlotValues(f, start.slotValues);
    writeBoard(f, start.board);
    return commandFrame("START_MATCH", f);
}

std::optional<StartMatch> readStartMatch(const QByteArray& body)
{
    StrictReader in{body};
    StartMatch start;
    start.slotValues = readSlotValues(in);
    start.board = readBoard(in);
    return readWhole(in, std::move(start));
}

// A move that names just the cards and one slot. The four zeros fill the places where Phỏm's own
// MOVE has the source line, the target slot and line, and the index, so both forms have five bytes
// after the cards.
QByteArray moveFrame(const Move& move)
{
    Fields f;
    writeByteList(f, move.cards);
    f.byte(move.slot).byte(0).byte(0).byte(0).byte(0);
    return commandFrame("MOVE", f);
}

std::optional<Move> readMove(const QByteArray& body)
{
    StrictReader in{body};
    Move move;
    move.cards = in.byteList();
    move.slot = in.byte();
    // Read only to get past them; their values are not checked.
    for (int i = 0; i < 4; ++i)
        in.byte();
    return readWhole(in, std::move(move));
}

QByteArray clearCardsFrame()
{
    return commandFrame("CLEAR_CARDS");
}

QByteArray gameOverFrame(const std::vector<SlotResult>& results)
{
    Fields f;
    writeSlotResults(f, results);
    return commandFrame("GAMEOVER", f);
}

std::optional<std::vector<SlotResult>> readGameOver(const QByteArray& body)
{
    StrictReader in{body};
    std::vector<SlotResult> results = readSlotResults(in);
    return readWhole(in, std::move(results));
}

// A second form of SET_TURN, which leaves out the time gone when the slot is -2: slot 1 sends
// slot, length and gone, slot -2 just slot and length. Nothing in the body tells this form from
// the full one, so the reader has to be chosen to match the writer.
QByteArray setTurnShortFrame(const SetTurn& t)
{
    Fields f;
    f.byte(t.slot).int16(t.length);
    if (t.slot != -2)
        f.int16(t.gone);
    return commandFrame("SET_TURN", f);
}

std::optional<SetTurn> readSetTurnShort(const QByteArray& body)
{
    StrictReader in{body};
    SetTurn t;
    t.slot = in.byte();
    t.length = in.int16();
    // The slot decides whether the third field exists, so it has to be read first. For -2, `gone`
    // keeps its default.
    if (t.slot != -2)
        t.gone = in.int16();
    return readWhole(in, t);
}

// GAMEOVER with a text after the results. The command name is the same as without it, so a body
// written here belongs to readGameOverNote().
QByteArray gameOverNoteFrame(const std::vector<SlotResult>& results, const QString& note)
{
    Fields f;
    writeSlotResults(f, results);
    f.string(note);
    return commandFrame("GAMEOVER", f);
}

std::optional<std::pair<std::vector<SlotResult>, QString>> readGameOverNote(const QByteArray& body)
{
    StrictReader in{body};
    std::pair<std::vector<SlotResult>, QString> out;
    out.first = readSlotResults(in);
    out.second = in.string();
    return readWhole(in, std::move(out));
}

QByteArray setCardsFrame(const std::vector<int>& cards)
{
    Fields f;
    // Three zero bytes stand before the list; readSetCards() skips them whatever they hold.
    f.byte(0).byte(0).byte(0);
    writeByteList(f, cards);
    return commandFrame("SET_CARDS", f);
}

std::optional<std::vector<int>> readSetCards(const QByteArray& body)
{
    StrictReader in{body};
    for (int i = 0; i < 3; ++i)
        in.byte();
    std::vector<int> cards = in.byteList();
    return readWhole(in, std::move(cards));
}

// Unlike SET_CARDS, this names the slot whose cards are shown, so it can open any seat's hand.
QByteArray showPlayerCardFrame(const ShownCards& shown)
{
    Fields f;
    f.byte(shown.slot);
    writeByteList(f, shown.cards);
    return commandFrame("SHOW_PLAYER_CARD", f);
}

std::optional<ShownCards> readShowPlayerCard(const QByteArray& body)
{
    StrictReader in{body};
    ShownCards shown;
    shown.slot = in.byte();
    shown.cards = in.byteList();
    return readWhole(in, std::move(shown));
}

QByteArray playerAttrFrame(const PlayerAttr& attr)
{
    return commandFrame("SET_PLAYER_ATTR", Fields().byte(attr.slot).shortText(attr.name).shortText(attr.detail).byte(attr.mode));
}

std::optional<PlayerAttr> readPlayerAttr(const QByteArray& body)
{
    StrictReader in{body};
    PlayerAttr attr;
    attr.slot = in.byte();
    attr.name = in.shortText();
    attr.detail = in.shortText();
    attr.mode = in.byte();
    return readWhole(in, std::move(attr));
}

QByteArray enterStateFrame(int stateId)
{
    return commandFrame("ENTER_STATE", Fields().byte(stateId));
}

std::optional<int> readEnterState(const QByteArray& body)
{
    StrictReader in{body};
    const int id = in.byte();
    return readWhole(in, id);
}

QByteArray balanceChangedFrame(const BalanceChange& change)
{
    return commandFrame("BALANCE_CHANGED", Fields().byte(change.slot).int64(change.chips).int64(change.man));
}

std::optional<BalanceChange> readBalanceChanged(const QByteArray& body)
{
    StrictReader in{body};
    BalanceChange change;
    change.slot = in.byte();
    change.chips = in.int64();
    change.man = in.int64();
    return readWhole(in, change);
}

QByteArray ownerChangedFrame(int slot)
{
    return commandFrame("OWNER_CHANGED", Fields().byte(slot));
}

std::optional<int> readOwnerChanged(const QByteArray& body)
{
    StrictReader in{body};
    const int slot = in.byte();
    return readWhole(in, slot);
}

// The status goes ahead of the text as a number of its own, so the two can be read apart.
QByteArray kickPlayerFrame(int status, const QString& content)
{
    return commandFrame("KICK_PLAYER", Fields().byte(status).string(content));
}

std::optional<std::pair<int, QString>> readKickPlayer(const QByteArray& body)
{
    StrictReader in{body};
    const int status = in.byte();
    QString content = in.string();
    return readWhole(in, std::pair(status, std::move(content)));
}

QByteArray fireCardFrame(const std::vector<int>& cards)
{
    Fields f;
    writeByteList(f, cards);
    return commandFrame("FIRE_CARD", f);
}

// The short form of FIRE_CARD: the card alone, with no count before it. readFireCard() takes this
// and the list.
QByteArray fireOneCardFrame(int card)
{
    return commandFrame("FIRE_CARD", Fields().byte(card));
}

std::optional<std::vector<int>> readFireCard(const QByteArray& body)
{
    // The size alone tells the two forms apart: a body of the one byte 5 is card 5, while any
    // other length, even zero, is read as a list. This rests on a list's count taking more than
    // one byte.
    if (body.size() == 1)
        return std::vector<int>{qint8(body[0])};
    StrictReader in{body};
    std::vector<int> cards = in.byteList();
    return readWhole(in, std::move(cards));
}

} // namespace demo::frames
