#pragma once

// The whole table at once: "GET_TABLE_DATA_EX" (an empty argument) asks for it when a table
// opens; its reply holds the state list, the table's snapshot, the per-slot values (skipped)
// and last the game's own board, which the game reads with a reader of its own.
//
//   table::requestFullState(this, [this](InPacket& reply) { onTableData(reply); });
//   const auto state = table::readFullState(reply, [](InPacket& p, const table::TableBlock& block) {
//       return Board::read(p, block.playing);
//   });
//   if (!state) return;
#include "core/net/packet_handler.h"
#include "games/table/table_frames.h"
#include "games/table/table_states.h"

#include <optional>
#include <type_traits>

namespace engine {
class Object;
}

namespace games::table {

template <class Board>
struct FullState {
    StateList states;
    TableBlock block;
    Board board;
};

// Sends the request with the processing spinner up; the reply is dropped once `owner` is gone.
// Without a connection nothing is sent.
void requestFullState(const engine::Object* owner, net::PacketHandler onReply);

// Reads the whole reply; a cut-short one is logged and reads as nothing. `readBoard(frame, block)`
// reads the game's board from what is left, knowing the snapshot read before it.
template <class ReadBoard>
auto readFullState(protocol::InPacket& reply, ReadBoard readBoard)
    -> std::optional<FullState<std::invoke_result_t<ReadBoard&, protocol::InPacket&, const TableBlock&>>>
{
    using Board = std::invoke_result_t<ReadBoard&, protocol::InPacket&, const TableBlock&>;
    return readWhole("GET_TABLE_DATA_EX", reply, [&readBoard](protocol::InPacket& frame) {
        FullState<Board> state{StateList::read(frame), TableBlock::read(frame), {}};
        skipSlotValues(frame);
        state.board = readBoard(frame, state.block);
        return state;
    });
}

} // namespace games::table
