#include "lobby/game_entry/table.h"

namespace lobby {

std::optional<ZoneGame> zoneGameOf(const QString& key)
{
    struct Row {
        const char* key;
        const char* gameKey;
        const char* title; // UTF-8
        const char* scene;
    };
    static constexpr Row rows[] = {
        {"tlmn", "1", "TIẾN LÊN MIỀN NAM", "TableList"},
        {"xocdia", "xocdia", "XÓC ĐĨA", "TableList"},
        {"maubinh", "maubinh", "MẬU BINH", "TableList"},
        {"phom", "0", "PHỎM", "TableList"},
        {"xito", "xito", "XÌ TỐ", "TableList"},
        {"xidach", "blackjack", "XÌ DZÁCH", "TableList"},
        {"chan", "chan", "CHẮN", "TableList"},
        {"poker", "poker", "POKER", "TableList"},
        {"slotmachine", "Slot", "Slot Machine", "SlotMachineScene"},
        {"cotuong", "xiangqi", "Cờ Tướng", "WaitChessScene"},
        {"coup", "mystery_xiangqi", "Cờ Úp", "WaitChessScene"},
        {"covua", "chess", "Cờ Vua", "WaitChessScene"},
    };
    for (const Row& row : rows)
        if (key == QLatin1String(row.key))
            return ZoneGame{QString::fromLatin1(row.gameKey), QString::fromUtf8(row.title),
                            QString::fromLatin1(row.scene)};
    return std::nullopt;
}

std::optional<ContentGame> contentGameOf(const QString& key)
{
    if (key == u"chest")
        return ContentGame{"Chest", "CHEST", 15, "VersionChest", "chest", QStringLiteral("Rương báu")};
    if (key == u"fish")
        return ContentGame{"Fish", "FISH", 17, "VersionFish", "fish", QStringLiteral("Bắn cá")};
    if (key == u"bird")
        return ContentGame{"Bird", "BIRD", 19, "VersionBird", "bird", QStringLiteral("Săn chim")};
    return std::nullopt;
}

std::optional<ContentGame> contentGameOfScene(const QString& scene)
{
    for (const char* key : {"chest", "fish", "bird"})
        if (auto game = contentGameOf(QString::fromLatin1(key)); game && game->scene == scene)
            return game;
    return std::nullopt;
}

} // namespace lobby
