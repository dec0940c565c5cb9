#include "games/table/card_slot.h"

namespace games {

CardSlot::CardSlot(int count)
{
    // The entries are made and dropped; nothing reads them.
    for (int i = 0; i < count; ++i)
        [[maybe_unused]] Entry entry;
}

} // namespace games
