#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace games::boards {

class ChessControll;

// On a table item of the wait room: a tap on the item asks for its table's data, naming the
// item. It finds the live wait room when its item is made.
class ChessGetName : public engine::Cloneable<ChessGetName> {
public:
    void chessSendNameTable();

    engine::Weak<ChessControll> chessControll;

protected:
    void awake() override;
};

} // namespace games::boards
