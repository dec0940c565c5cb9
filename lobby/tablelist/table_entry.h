#pragma once

#include <QString>
#include <cstdint>

namespace lobby::tablelist {

// One table of a zone list, or the table an invitation names.
struct TableEntry {
    std::int32_t tableId = 0;
    std::int32_t tableType = 0;
    std::int32_t betAmount = 0; // chips of the table's bet level
    std::int32_t slotCount = 0; // players seated
    QString tableName;
    bool otherFlag = false;
    bool hasPlayerFlag = false;
};

} // namespace lobby::tablelist
