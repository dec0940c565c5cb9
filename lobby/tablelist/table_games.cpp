#include "lobby/tablelist/table_games.h"

namespace lobby::tablelist {

namespace {
struct Row {
    const char* gameKey;
    int capacity;
    const char* scene;
    const char* title; // UTF-8
};
constexpr Row kRows[] = {
    {"0", 4, "Phom", "PHỎM"},
    {"1", 4, "TLMN", "TIẾN LÊN MIỀN NAM"},
    {"xocdia", 7, "XocDia", "XÓC ĐĨA"},
    {"maubinh", 4, "MauBinh", "MẬU BINH"},
    {"xito", 5, "XiTo", "XÌ TỐ"},
    {"blackjack", 6, "XiDach", "XÌ DZÁCH"},
    {"chan", 4, "Chan", "CHẮN"},
    {"poker", 9, "Poker", "POKER"},
};

TableGame toGame(const Row& row)
{
    return TableGame{QString::fromLatin1(row.gameKey), row.capacity, QString::fromLatin1(row.scene),
                     QString::fromUtf8(row.title)};
}
} // namespace

std::optional<TableGame> tableGameOf(const QString& gameKey)
{
    for (const Row& row : kRows)
        if (gameKey == QLatin1String(row.gameKey))
            return toGame(row);
    return std::nullopt;
}

std::optional<TableGame> tableGameOfScene(const QString& scene)
{
    for (const Row& row : kRows)
        if (scene == QLatin1String(row.scene))
            return toGame(row);
    return std::nullopt;
}

int tableCapacity(const QString& gameKey)
{
    const auto game = tableGameOf(gameKey);
    return game ? game->capacity : 0;
}

QString tableSceneOf(const QString& gameKey)
{
    const auto game = tableGameOf(gameKey);
    return game ? game->scene : QString();
}

QStringList tableSceneNames()
{
    QStringList names;
    for (const Row& row : kRows)
        names << QString::fromLatin1(row.scene);
    return names;
}

} // namespace lobby::tablelist
