// The catalog itself: which rows it takes, which it replaces, and how rows are found.
#include "entry/game_catalog.h"

#include <gtest/gtest.h>

namespace entry::test {
namespace {

// Builds a row with just the facts these tests look at. Without a tableScene the optional table
// stays empty, which is how a game without tables is told from one with them.
GameRow row(const char* zoneKey, const char* gameKey, const char* title, const char* tableScene = nullptr)
{
    GameRow r;
    r.zoneKey = QString::fromLatin1(zoneKey);
    r.gameKey = QString::fromLatin1(gameKey);
    r.title = QString::fromUtf8(title);
    if (tableScene) {
        r.table.emplace();
        r.table->scene = QString::fromLatin1(tableScene);
    }
    return r;
}

QStringList titles(const GameCatalog& catalog)
{
    QStringList out;
    for (const GameRow& r : catalog.rows())
        out << r.title;
    return out;
}

TEST(GameCatalog, KeepsRowsInRegistrationOrder)
{
    GameCatalog catalog;
    EXPECT_TRUE(catalog.add(row("tlmn", "1", "A", "TLMN")));
    EXPECT_TRUE(catalog.add(row("phom", "0", "B", "Phom")));
    EXPECT_TRUE(catalog.add(row("cotuong", "xiangqi", "C")));
    EXPECT_EQ(titles(catalog), (QStringList{"A", "B", "C"}));
}

TEST(GameCatalog, ARowWithAKnownKeyReplacesTheOldOneInItsPlace)
{
    struct Case {
        const char* name;
        GameRow replacement;
        QStringList titles;
    };
    // Each replacement changes the title, so the list of titles shows both which row was hit and
    // where the new one landed. The row with only a game key must match by that key alone. For the
    // keys of two rows, phom finds B at index 1 and xiangqi finds C at index 2; BC takes index 1
    // and C goes, leaving two rows.
    const Case cases[] = {
        {"same zone key", row("phom", "other", "B2"), {"A", "B2", "C"}},
        {"same game key", row("", "0", "B2"), {"A", "B2", "C"}},
        {"both keys", row("phom", "0", "B2", "Phom2"), {"A", "B2", "C"}},
        // The zone key of one row and the game key of another: one row is left, in the first place.
        {"keys of two rows", row("phom", "xiangqi", "BC"), {"A", "BC"}},
        {"a new key", row("covua", "chess", "D"), {"A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        // A fresh catalog for each case, so that one replacement does not alter the rows the next
        // one starts from.
        GameCatalog catalog;
        catalog.add(row("tlmn", "1", "A", "TLMN"));
        catalog.add(row("phom", "0", "B", "Phom"));
        catalog.add(row("cotuong", "xiangqi", "C"));
        EXPECT_TRUE(catalog.add(c.replacement)) << c.name;
        EXPECT_EQ(titles(catalog), c.titles) << c.name;
    }
}

TEST(GameCatalog, RefusesARowWithoutKeys)
{
    GameCatalog catalog;
    catalog.add(row("tlmn", "1", "A", "TLMN"));
    // A title and a table scene do not make up for missing keys. The lookup by scene below shows
    // that nothing of the refused row was kept.
    EXPECT_FALSE(catalog.add(row("", "", "nameless", "Nowhere")));
    EXPECT_EQ(titles(catalog), QStringList{"A"});
    EXPECT_EQ(catalog.byTableScene(QStringLiteral("Nowhere")), nullptr);
}

TEST(GameCatalog, FindsRowsByEachKey)
{
    GameCatalog catalog;
    catalog.add(row("tlmn", "1", "A", "TLMN"));
    // Has neither a zone key nor a table scene, so a plain comparison with an empty string would
    // find this row in the empty-key lookups below.
    catalog.add(row("", "minipoker", "M"));
    catalog.add(row("cotuong", "xiangqi", "C"));

    ASSERT_NE(catalog.byZoneKey(QStringLiteral("tlmn")), nullptr);
    EXPECT_EQ(catalog.byZoneKey(QStringLiteral("tlmn"))->title, u"A");
    ASSERT_NE(catalog.byGameKey(QStringLiteral("xiangqi")), nullptr);
    EXPECT_EQ(catalog.byGameKey(QStringLiteral("xiangqi"))->title, u"C");
    ASSERT_NE(catalog.byTableScene(QStringLiteral("TLMN")), nullptr);
    // byTableScene gives the whole row, while tableGame goes by game key and gives only the table
    // facts inside it.
    EXPECT_EQ(catalog.byTableScene(QStringLiteral("TLMN"))->gameKey, u"1");
    ASSERT_NE(catalog.tableGame(QStringLiteral("1")), nullptr);
    EXPECT_EQ(catalog.tableGame(QStringLiteral("1"))->scene, u"TLMN");

    // Keys are matched whole and case by case; an empty key finds no row, not a keyless one.
    EXPECT_EQ(catalog.byZoneKey(QString()), nullptr);
    // TLMN is this row's table scene and differs from its zone key in case alone.
    EXPECT_EQ(catalog.byZoneKey(QStringLiteral("TLMN")), nullptr);
    EXPECT_EQ(catalog.byGameKey(QStringLiteral("1 ")), nullptr);
    EXPECT_EQ(catalog.byTableScene(QString()), nullptr);
    // A game without tables has no table facts.
    EXPECT_EQ(catalog.tableGame(QStringLiteral("xiangqi")), nullptr);
    // Null for another reason than the line above: xiangqi has a row but no table, while this key
    // has no row at all.
    EXPECT_EQ(catalog.tableGame(QStringLiteral("nothing")), nullptr);
}

TEST(GameCatalog, ClearForgetsEveryRow)
{
    GameCatalog catalog;
    catalog.add(row("tlmn", "1", "A", "TLMN"));
    catalog.clear();
    EXPECT_TRUE(catalog.rows().empty());
    EXPECT_EQ(catalog.byGameKey(QStringLiteral("1")), nullptr);
}

} // namespace
} // namespace entry::test
