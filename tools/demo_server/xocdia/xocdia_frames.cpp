/*
 * Puts the board behind two different openings: the snapshot head in the full table state, and the
 * slot values in START_MATCH. Both go through writeBoard and readBoard, so the block has a single
 * layout. Only startMatchFrame adds a command code; tableDataFields returns bare fields.
 */
#include "tools/demo_server/xocdia/xocdia_frames.h"

#include "tools/demo_server/frame_fields.h"

namespace demo::xocdia {

namespace {

void writeBoard(Fields& f, const Board& board)
{
    f.byte(int(board.seats.size()));
    for (const SeatBets& s : board.seats)
        f.byte(s.slot).string(s.bets).byte(s.playing ? 1 : 0);
    f.byte(int(board.results.size()));
    for (int value : board.results)
        f.byte(value);
}

// Leaves the verdict to the caller: a failed read ends the loops through in.bad, and the partial
// board is dropped when readWhole refuses the body.
Board readBoard(frames::StrictReader& in)
{
    Board board;
    const int n = in.count();
    for (int i = 0; i < n && !in.bad; ++i) {
        SeatBets s;
        s.slot = in.byte();
        s.bets = in.string();
        s.playing = in.byte() == 1;
        board.seats.push_back(std::move(s));
    }
    const int h = in.count();
    for (int i = 0; i < h && !in.bad; ++i)
        board.results.push_back(in.byte());
    return board;
}

} // namespace

QByteArray tableDataFields(const frames::TableSnapshot& head, const Board& board)
{
    Fields f;
    f.bytes = frames::snapshotHeadFields(head);
    writeBoard(f, board);
    return f.bytes;
}

std::optional<std::pair<frames::TableSnapshot, Board>> readTableData(const QByteArray& fields)
{
    QByteArray rest;
    std::optional<frames::TableSnapshot> head = frames::readSnapshotHead(fields, &rest);
    if (!head)
        return std::nullopt;
    frames::StrictReader in{rest};
    Board board = readBoard(in);
    return frames::readWhole(in, std::make_pair(std::move(*head), std::move(board)));
}

QByteArray startMatchFrame(const Board& board, const frames::SlotValues& values)
{
    Fields f;
    frames::writeSlotValues(f, values);
    writeBoard(f, board);
    return frames::commandFrame("START_MATCH", f);
}

std::optional<Board> readStartMatch(const QByteArray& body)
{
    frames::StrictReader in{body};
    // The values must still be read, because the board starts right after them.
    frames::readSlotValues(in); // not kept
    Board board = readBoard(in);
    return frames::readWhole(in, std::move(board));
}

} // namespace demo::xocdia
