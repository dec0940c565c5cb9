/*
 * Takes in the fish slot's bet levels and line count, filtering out unusable numbers with a
 * warning.
 */
#include "slots/common/fish_game_info.h"

#include "slots/common/slots_log.h"

namespace slotgames {

void FishGameInfo::setBetValues(const QList<std::int32_t>& levels)
{
    // Each call replaces the whole list; levels 0, 100, -5, 100 leave 100, 100, in the order
    // received.
    m_betValues.clear();
    for (std::int32_t level : levels) {
        if (level > 0)
            m_betValues.append(level);
        else
            qCWarning(lcSlots) << "fish slot: bet level" << level << "skipped";
    }
}

void FishGameInfo::setLineCount(std::int32_t lines)
{
    if (lines < 0)
        qCWarning(lcSlots) << "fish slot: line count" << lines << "taken as 0";
    m_lineCount = lines < 0 ? 0 : lines;
}

} // namespace slotgames
