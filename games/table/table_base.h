#pragma once

#include "games/table/abstract_table.h"
#include "games/table/card_slot.h"

namespace games {

// A table base with a card slot in the middle, made before its first frame.
class Table : public AbstractTable {
public:
    static CardSlot createCardSlot(int count) { return CardSlot(count); }
    CardSlot centerCardSlot;

protected:
    void start() override { centerCardSlot = createCardSlot(1); }
};

} // namespace games
