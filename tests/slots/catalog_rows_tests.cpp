// The rows the slot and mini games give the catalog, as the lobby's readers see them: the
// jackpot list, the content games and the pot event each game listens to.
#include "core/services/app_state.h"
#include "entry/game_catalog.h"
#include "lobby/pots/table.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace slotgames::test {
namespace {

using entry::GameCatalog;
using entry::GameRow;
using lobby::PotTable;

// The lobby's jackpot list, position by position, as it has always been.
TEST(CatalogRows, TheJackpotListIsTheLobbysOwn)
{
    // One expected row of the list. potSlots runs parallel to PotTable::kLevels, and -1 marks a
    // level at which the game has no pot.
    struct Case {
        const char* code;
        const char* title;
        const char* picture;
        std::array<int, 4> potSlots;
    };
    // Pot slots are numbered on from game to game without gaps: mask ends at 7, season starts at
    // 8, and 3consau, with no pot at its second level, takes 12, 13 and 14.
    const Case cases[PotTable::kGameCount] = {
        {"sieuanhhung", "Siêu Anh Hùng", "gameIcon1", {0, 1, 2, 3}},
        {"mask", "MASK", "gameIcon2", {4, 5, 6, 7}},
        {"season", "Season", "gameIcon3", {8, 9, 10, 11}},
        {"3consau", "Ba con sâu", "gameIcon4", {12, -1, 13, 14}},
        {"antman", "ANT MAN", "gameIcon5", {15, -1, 16, 17}},
        {"heovang", "Heo vàng", "gameIcon6", {18, -1, 19, 20}},
        {"minipoker", "Minipoker", "gameIcon7", {21, -1, 22, 23}},
    };
    const auto& games = PotTable::games();
    for (int p = 0; p < PotTable::kGameCount; ++p) {
        const Case& c = cases[p];
        SCOPED_TRACE(c.code);
        const PotTable::Game& game = games[std::size_t(p)];
        EXPECT_EQ(game.code, QByteArray(c.code));
        // The titles hold Vietnamese letters in UTF-8; fromLatin1 would turn the two bytes of "ê"
        // into two characters. The codes and pictures are plain ASCII, where fromLatin1 is enough.
        EXPECT_EQ(game.title, QString::fromUtf8(c.title));
        EXPECT_EQ(game.picture, QString::fromLatin1(c.picture));
        EXPECT_EQ(game.potSlots, c.potSlots);
        EXPECT_EQ(PotTable::positionOf(QString::fromLatin1(c.code)), p);
        EXPECT_EQ(PotTable::title(p), QString::fromUtf8(c.title));
        for (std::size_t level = 0; level < PotTable::kLevels.size(); ++level) {
            const auto slot = PotTable::potSlotOf(QString::fromLatin1(c.code), PotTable::kLevels[level]);
            // value_or turns an empty result into -1, the mark used in the cases. For 3consau the
            // second level must therefore give nothing and the third 13.
            EXPECT_EQ(slot.value_or(-1), c.potSlots[level]) << "at " << PotTable::kLevels[level];
        }
    }
    // Not found has to be an empty result and not position 0, which belongs to sieuanhhung.
    EXPECT_FALSE(PotTable::positionOf(QStringLiteral("taixiu"))) << "a game with no pots";
    EXPECT_FALSE(PotTable::positionOf(QString()));
    // mask has a pot at each level of the list, so the empty result comes from 200 not being one
    // of the levels.
    EXPECT_FALSE(PotTable::potSlotOf(QStringLiteral("mask"), 200));
}

// A row that claims a taken place of the list, a place beyond it or a taken pot slot is left
// out (logged); the list stays as it was.
TEST(CatalogRows, AJackpotRowThatDoesNotFitIsLeftOut)
{
    // The catalog is one shared instance that other tests read too, so its rows are copied here
    // and put back at the end.
    const std::vector<GameRow> saved = GameCatalog::instance().rows();
    // Plain auto makes a copy, so these values cannot change along with the live table that is
    // read again below.
    const auto before = PotTable::games();
    struct Bad {
        const char* key;
        int position;
        std::array<int, 4> potSlots;
    };
    // Position 3 belongs to 3consau, while slot 30 is used by no game of the list, so the first
    // row clashes by its position alone. With seven games the places run from 0 to 6, which makes
    // kGameCount the first one past the end.
    const Bad bad[] = {{"takenplace", 3, {30, -1, -1, -1}},
                       {"beyond", PotTable::kGameCount, {-1, -1, -1, -1}},
                       {"negative", -1, {-1, -1, -1, -1}}};
    for (const Bad& b : bad) {
        GameRow row;
        row.gameKey = QString::fromLatin1(b.key);
        entry::JackpotFacts jackpot;
        jackpot.position = b.position;
        jackpot.potSlots = b.potSlots;
        row.jackpot = jackpot;
        GameCatalog::instance().add(row);
    }
    const auto& after = PotTable::games();
    for (int p = 0; p < PotTable::kGameCount; ++p) {
        EXPECT_EQ(after[std::size_t(p)].code, before[std::size_t(p)].code);
        EXPECT_EQ(after[std::size_t(p)].potSlots, before[std::size_t(p)].potSlots);
    }
    // Adds the saved rows in their old order, on which the check of the content tiles' order
    // depends. The checks above use EXPECT, which carries on after a failure, so this step is
    // still reached.
    GameCatalog::instance().clear();
    for (const GameRow& row : saved)
        GameCatalog::instance().add(row);
}

TEST(CatalogRows, TheContentGamesAreFoundByTheirKeyAndTheirScene)
{
    struct Case {
        const char* key;
        const char* scene;
        const char* versionName;
        const char* loadingText;
        int picture;
        const char* versionKey;
        const char* mark;
        const char* title;
    };
    const Case cases[] = {
        {"chest", "Chest", "Chest", "CHEST", 15, "VersionChest", "RB", "Rương báu"},
        {"fish", "Fish", "Fish", "FISH", 17, "VersionFish", "BC", "Bắn cá"},
        {"bird", "Bird", "Bird", "BIRD", 19, "VersionBird", "SC", "Săn chim"},
    };
    std::vector<QString> inOrder;
    for (const GameRow& row : GameCatalog::instance().rows())
        if (row.content)
            inOrder.push_back(row.content->key);
    // Compares the whole list, so an additional content game fails here as surely as a missing or
    // misplaced one.
    EXPECT_EQ(inOrder, (std::vector<QString>{QStringLiteral("chest"), QStringLiteral("fish"), QStringLiteral("bird")}))
        << "the order of the lobby's content tiles";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const GameRow* game = entry::contentGame(QString::fromLatin1(c.key));
        ASSERT_NE(game, nullptr);
        // Both lookups must return the same pointer, that is, the same row of the catalog and not
        // an equal copy.
        EXPECT_EQ(entry::contentGameOfScene(QString::fromLatin1(c.scene)), game);
        EXPECT_EQ(game->entryScene, QString::fromLatin1(c.scene));
        EXPECT_TRUE(game->zoneKey.isEmpty()) << "entered from its content tile, never as a zone";
        const entry::ContentFacts& facts = *game->content;
        EXPECT_EQ(facts.versionName, QString::fromLatin1(c.versionName));
        EXPECT_EQ(facts.loadingText, QString::fromLatin1(c.loadingText));
        EXPECT_EQ(facts.progressPicture, c.picture);
        EXPECT_EQ(facts.versionKey, QString::fromLatin1(c.versionKey));
        EXPECT_EQ(facts.mark, QString::fromLatin1(c.mark));
        EXPECT_EQ(facts.title, QString::fromUtf8(c.title));
    }
    // "Chest" is a scene name, so this also shows that the key lookup minds upper and lower case
    // and takes no scenes. "chest" in the next loop shows the reverse.
    for (const char* other : {"FACE", "slotmachine", "Chest", ""})
        EXPECT_EQ(entry::contentGame(QString::fromLatin1(other)), nullptr) << other;
    for (const char* other : {"SlotMachineScene", "WaitChessScene", "chest", ""})
        EXPECT_EQ(entry::contentGameOfScene(QString::fromLatin1(other)), nullptr) << other;
}

// Each game listens to its own pot event of the app state, named in its row; a game with no
// pot event has none.
TEST(CatalogRows, EachGameNamesThePotEventItListensTo)
{
    // The event and its packet field are pointers to members, so a case can be applied with .* to
    // whichever AppState the test creates.
    struct Case {
        const char* gameKey;
        engine::Event<> services::AppState::*event; // null: none
        std::optional<protocol::InPacket> services::AppState::*packet;
    };
    using services::AppState;
    // sieuanhhung and mask share one event and one packet field. season has pots in the jackpot
    // list and still names no event.
    const Case cases[] = {
        {"sieuanhhung", &AppState::slotPotChanged, &AppState::slotPotPacket},
        {"mask", &AppState::slotPotChanged, &AppState::slotPotPacket},
        {"season", nullptr, nullptr},
        {"3consau", &AppState::zombieSlotPotChanged, &AppState::zombieSlotPotPacket},
        {"antman", &AppState::slot3x3PotChanged, &AppState::slot3x3PotPacket},
        {"heovang", &AppState::oneLineSlotPotChanged, &AppState::oneLineSlotPotPacket},
        {"minipoker", &AppState::miniPokerPotChanged, &AppState::miniPokerPotPacket},
        {"caothap", &AppState::caoThapPotChanged, &AppState::caoThapPotPacket},
        {"luckywheel", &AppState::luckyWheelPotChanged, &AppState::luckyWheelPotPacket},
        {"eggbreak", &AppState::eggBreakPotChanged, &AppState::eggBreakPotPacket},
        {"taixiu", nullptr, nullptr},
        {"baucua", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameKey);
        const GameRow* row = GameCatalog::instance().byGameKey(QString::fromLatin1(c.gameKey));
        ASSERT_NE(row, nullptr);
        // A null pointer to member tests as false, and applying one with .* would be undefined, so
        // such a case has to end here.
        if (!c.event) {
            EXPECT_FALSE(row->potEvent);
            continue;
        }
        ASSERT_TRUE(row->potEvent);
        // A new state for each case, so a packet stored for the previous game cannot satisfy the
        // last check.
        AppState state;
        // Compares addresses, because the events share one type and only their place in the state
        // tells them apart.
        EXPECT_EQ(&state.potChanged(*row->potEvent), &(state.*c.event));
        engine::Object listener;
        int heard = 0;
        (state.*c.event).subscribe(&listener, [&heard] { ++heard; });
        // The length is passed because the data ends in a zero byte; without it QByteArray would
        // stop there and hold two bytes instead of three.
        state.raisePotChanged(*row->potEvent, protocol::InPacket(QByteArray("\x01\x02\x00", 3)));
        EXPECT_EQ(heard, 1);
        EXPECT_TRUE(state.*c.packet) << "stored in its own field";
    }
}

} // namespace
} // namespace slotgames::test
