#pragma once

#include "lobby/table_base_abstract.h"
#include "lobby/table_base_card_slot.h"

namespace lobby {

// A table base with a card slot in the middle, made before its first frame.
class Table : public AbstractTable {
public:
    static CardSlot createCardSlot(int count) { return CardSlot(count); }
    CardSlot centerCardSlot;

protected:
    void start() override { centerCardSlot = createCardSlot(1); }
};

} // namespace lobby
