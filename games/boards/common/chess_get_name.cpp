/*
 * Connects a table item's button to the wait room through weak pointers: the tap handler checks
 * that this component still lives and the send checks the room, so a tap after either has gone
 * does nothing.
 */
#include "games/boards/common/chess_get_name.h"

#include "engine/node.h"
#include "engine/widgets/button.h"
#include "games/boards/common/wait_room.h"

namespace games::boards {

void ChessGetName::awake()
{
    chessControll = ChessControll::instance();
    engine::Weak<ChessGetName> self(this);
    if (auto* button = node()->getComponent<engine::Button>()) {
        // A copy of the template brings no binding of its own.
        button->clearOnClick();
        button->addOnClick([self] {
            if (ChessGetName* me = self.get())
                me->chessSendNameTable();
        });
    }
}

void ChessGetName::chessSendNameTable()
{
    if (ChessControll* room = chessControll.get())
        room->chessGetTableData(node()->name());
}

} // namespace games::boards
