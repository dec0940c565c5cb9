#pragma once

// A xiangqi match against the demo's bot at the instant pace, opened from the wait room's quick
// play and started by the player: the demo, the table, its board and the player's seat, for
// either variant.
#include "tests/games/boards/xiangqi/xiangqi_world.h"

#include "games/boards/xiangqi/rules/xiangqi_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace demo {
class DemoWorld;
}

namespace games::boards::test {

class XiangqiDemoBase : public ::testing::Test {
protected:
    // Logs in at `gameKey`, takes a seat by quick play and starts a match; fails the test on the
    // way when a step does not come.
    void openMatch(const QString& gameKey);
    static int betIdOf(ChessTable* table);
    bool myTurn();
    // The board as the table shows it, by the variant of its game.
    xiangqi::rules::Position position(xiangqi::rules::Side toMove) const;
    // Plays one move through the board as a player would: a click on the piece, one on its hint.
    bool playOnce(std::uint64_t seed);
    // Plays the player's moves until the match ends or `plies` of them are played.
    void playOn(int plies);

    XiangqiWorld world;
    std::shared_ptr<demo::DemoWorld> demoWorld;
    ChessTable* table = nullptr;
    xiangqi::XiangqiBoard* board = nullptr;
    int mySeat = -1;
    qint64 bet = 0;
    xiangqi::rules::Variant variant = xiangqi::rules::Variant::Plain;
};

} // namespace games::boards::test
