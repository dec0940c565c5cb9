#include "lobby/pots/table.h"

#include <QHash>

namespace lobby {

const std::array<PotTable::Game, PotTable::kGameCount>& PotTable::games()
{
    static const std::array<Game, kGameCount> table{{
        {"sieuanhhung", "Siêu Anh Hùng", "gameIcon1", {0, 1, 2, 3}},
        {"mask", "MASK", "gameIcon2", {4, 5, 6, 7}},
        {"season", "Season", "gameIcon3", {8, 9, 10, 11}},
        {"3consau", "Ba con sâu", "gameIcon4", {12, -1, 13, 14}},
        {"antman", "ANT MAN", "gameIcon5", {15, -1, 16, 17}},
        {"heovang", "Heo vàng", "gameIcon6", {18, -1, 19, 20}},
        {"minipoker", "Minipoker", "gameIcon7", {21, -1, 22, 23}},
    }};
    return table;
}

std::optional<int> PotTable::positionOf(const QString& code)
{
    // Built once on first use.
    static const QHash<QString, int> positions = [] {
        QHash<QString, int> map;
        for (int i = 0; i < kGameCount; ++i)
            map.insert(QString::fromLatin1(games()[size_t(i)].code), i);
        return map;
    }();
    const auto it = positions.constFind(code);
    if (it == positions.constEnd())
        return std::nullopt;
    return it.value();
}

std::optional<int> PotTable::levelPosition(int betLevel)
{
    for (size_t i = 0; i < kLevels.size(); ++i)
        if (kLevels[i] == betLevel)
            return int(i);
    return std::nullopt;
}

std::optional<int> PotTable::potSlotOf(const QString& code, int betLevel)
{
    const auto position = positionOf(code);
    const auto level = levelPosition(betLevel);
    if (!position || !level)
        return std::nullopt;
    const int slot = games()[size_t(*position)].potSlots[size_t(*level)];
    if (slot < 0)
        return std::nullopt;
    return slot;
}

QString PotTable::title(int position)
{
    if (position < 0 || position >= kGameCount)
        return {};
    return QString::fromUtf8(games()[size_t(position)].title);
}

} // namespace lobby
