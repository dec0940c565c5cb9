#pragma once

#include <array>
#include <cstdint>

namespace games {

// A place for cards on a table: made with a count of entries, none of which it keeps.
class CardSlot {
public:
    struct Entry {
        std::array<std::int32_t, 7> values{};
    };

    CardSlot() = default;
    explicit CardSlot(int count);
};

} // namespace games
