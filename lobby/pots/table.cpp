/*
 * Turns the game catalog's jackpot rows into a table by position and answers lookups from it. A
 * code gives a position, a bet level gives an index into that row's slots, and the two together
 * give the pot slot. Lookups by code and by position go through games(), so a change of catalog
 * revision reaches them at the next call.
 */
#include "lobby/pots/table.h"

#include "entry/game_catalog.h"
#include "lobby/lobby_log.h"

namespace lobby {

const std::array<PotTable::Game, PotTable::kGameCount>& PotTable::games()
{
    // Built from the catalog once, and again only when its rows change: the pot messages look
    // games up here entry by entry.
    static std::array<Game, kGameCount> table;
    // Empty until the first call, and an empty optional equals no revision, so that call builds
    // the table whatever the catalog's revision is.
    static std::optional<std::uint64_t> builtAt;
    const std::uint64_t revision = entry::GameCatalog::instance().revision();
    if (builtAt == revision)
        return table;
    builtAt = revision;
    // The old rows go first, as the test below takes a non-empty code for a filled place. The
    // array is refilled in place, so a reference kept by a caller shows the new rows too.
    table = {};
    std::array<bool, kSlotCount> taken{};
    for (const entry::GameRow& row : entry::GameCatalog::instance().rows()) {
        if (!row.jackpot)
            continue;
        const entry::JackpotFacts& facts = *row.jackpot;
        const int position = facts.position;
        // The first row to claim a position keeps it; a later row with the same position is logged
        // and skipped.
        if (row.gameKey.isEmpty() || position < 0 || position >= kGameCount
            || !table[size_t(position)].code.isEmpty()) {
            qCWarning(lcLobby) << "the jackpot row of" << row.gameKey << "is skipped, its place" << position
                               << "is not free";
            continue;
        }
        Game& game = table[size_t(position)];
        game.code = row.gameKey.toLatin1();
        game.title = facts.title;
        game.picture = facts.picture;
        for (size_t level = 0; level < kLevels.size(); ++level) {
            const int slot = facts.potSlots[level];
            if (slot < 0)
                continue;
            // A refused slot leaves this level at -1, while the game's other levels stand.
            if (slot >= kSlotCount || taken[size_t(slot)]) {
                qCWarning(lcLobby) << "pot slot" << slot << "of" << row.gameKey << "is skipped, it is not free";
                continue;
            }
            taken[size_t(slot)] = true;
            game.potSlots[level] = slot;
        }
    }
    return table;
}

std::optional<int> PotTable::positionOf(const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    const auto& table = games();
    for (int i = 0; i < kGameCount; ++i)
        if (QLatin1StringView(table[size_t(i)].code) == code)
            return i;
    return std::nullopt;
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
    return games()[size_t(position)].title;
}

} // namespace lobby
