// The table frame's shared rules at the Phỏm table: the ways of leaving round a match's end, the
// mark flag of the player's card requests, and the mode of another seat's profile.
#include "tests/games/cards/phom/phom_table_world.h"

#include "engine/node.h"
#include "games/cards/common/hand_row.h"
#include "games/cards/phom/phom_controller.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/table_frame_checks.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <memory>

namespace games::cards::phom::test {
namespace {

using testsupport::cards;

const std::vector<int> kHand = cards("7S 7C 2H 3H 4H 9D JS QC KD");
// "me" in slot 1 owns the table; slot 2 sits at seat 1.
const std::vector<Player> kOwned{
    {0, "an", 120000}, {1, PhomWorld::kMe, 50000, true}, {2, "binh", 9000}, {3, "chi", 30000}};

QByteArray inMatch(int stateId)
{
    return PhomWorld::fullState(1, true, kOwned, 1, 20, 0, stateId,
                                {{1, {{1, -1, kHand}}}, {0, {{1, 9}}}, {2, {{1, 9}}}, {3, {{1, 9}}}});
}

QByteArray frameOf(const char* command, const QByteArray& fields)
{
    return testsupport::frameWithCode(PhomWorld::codeOf(command), fields);
}

testsupport::TableInMatch phomInMatch()
{
    testsupport::TableInMatch t;
    auto world = std::make_unique<PhomWorld>();
    PhomController* table = world->open(inMatch(PhomWorld::kWait));
    t.world = std::move(world);
    t.table = table;
    t.leaveIconTurned = [table] { return table->widgets().leaveIcon->scale().x() < 0; };
    return t;
}

TEST(PhomFrame, ALeaveGoesOutAtTheMatchsEndOrAtOnceBetweenMatches)
{
    testsupport::checkLeaving(
        {.open = &phomInMatch,
         .gameOver = frameOf("GAMEOVER", PhomWorld::gameOver({{1, 1, 9000}, {2, 2, -9000}})),
         .startMatch = frameOf("START_MATCH", PhomWorld::startMatch({{1, {{1, -1, kHand}}}, {2, {{1, 9}}}}))});
}

TEST(PhomFrame, TheCardRequestsLeaveTheSilenceWatchdogAlone)
{
    PhomWorld world;
    PhomController* table = world.open(inMatch(PhomWorld::kRemove));
    ASSERT_NE(table, nullptr);
    // One card raised: what every request with cards needs.
    table->hand().tap(*table->hand().ctrlAt(6));
    const struct {
        const char* action;
        const char* command;
    } requests[] = {
        {"take", "TAKE"},  {"eat", "EAT"},          {"remove", "REMOVE"},
        {"drop", "DROP_AVAILABLE_BAND"}, {"drop2", "DROP_BAND"}, {"send", "SEND_CARD"},
    };
    for (const auto& r : requests)
        testsupport::checkActionMark(world, r.command, false,
                                     [&] { table->stateBtnActions(QString::fromLatin1(r.action)); });
}

TEST(PhomFrame, AnotherSeatsProfileOffersNoKickEvenToTheOwner)
{
    PhomWorld world;
    PhomController* table = world.open(inMatch(PhomWorld::kWait));
    ASSERT_NE(table, nullptr);
    testsupport::checkProfileMode(world, [&] { table->showPlayerInfo(1); }, false);
}

} // namespace
} // namespace games::cards::phom::test
