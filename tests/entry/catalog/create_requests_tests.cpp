// The registered rows write the create-table requests each game's server expects, byte for
// byte: the quick create's when a bet button finds no free table, and the panel's.
#include "core/protocol/out_packet.h"
#include "entry/game_catalog.h"
#include "tests/support/wire_fields.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace entry::test {
namespace {

namespace wire = testsupport::wire;
using Pairs = std::initializer_list<std::pair<const char*, const char*>>;

QByteArray rules(Pairs pairs)
{
    QByteArray out = wire::byte(int(pairs.size()));
    for (const auto& [name, value] : pairs)
        out += wire::ascii(name) + wire::str(QString::fromLatin1(value));
    return out;
}

const QByteArray kFourSeats = rules({{"formattedName", ""}, {"password", ""}, {"maxNumberOfSlot", "4"}});
const QByteArray kTwoSeats = rules({{"formattedName", ""}, {"password", ""}, {"maxNumberOfSlot", "2"}});
const QByteArray kMaxBet = rules({{"formattedName", ""}, {"maxBet", "750"}, {"password", ""}});
const QByteArray kPlain = rules({{"formattedName", ""}, {"password", ""}});
// Xóc đĩa: a count of 1 and two empty pairs.
const QByteArray kXocDia = wire::byte(1) + wire::ascii("") + wire::str({}) + wire::ascii("") + wire::str({});

struct CreateCase {
    const char* gameKey;
    QByteArray quick;       // the quick create's rules, with a max bet of 750
    bool quickCarriesMaxBet;
    QByteArray panelFour;   // the panel's, max bet 750, players toggle on four
    QByteArray panelTwo;    // the same with the toggle on two
};

const CreateCase kCases[] = {
    {"1", kFourSeats, false, kFourSeats, kTwoSeats},
    {"0", kFourSeats, false, kFourSeats, kFourSeats},
    {"maubinh", kFourSeats, false, kFourSeats, kFourSeats},
    {"xocdia", kXocDia, false, kXocDia, kXocDia},
    {"blackjack", kPlain, false, kPlain, kPlain},
    {"xito", kMaxBet, true, kMaxBet, kMaxBet},
    {"poker", kMaxBet, true, kMaxBet, kMaxBet},
    // Chắn's panel sends the level byte alone.
    {"chan", rules({{"formattedName", ""}, {"password", ""}, {"pigType", "1"}, {"restriction", "0"}}), false, {}, {}},
};

QByteArray quickRules(const TableGameFacts& game, std::int32_t maxBet, bool* carriesMaxBet)
{
    protocol::OutPacket request(QStringLiteral("CREATE_RULE"));
    *carriesMaxBet = game.create.writeDefault && game.create.writeDefault(request, maxBet);
    return request.ToBytes();
}

QByteArray panelRules(const TableGameFacts& game, const CreateChoices& choices)
{
    protocol::OutPacket request(QStringLiteral("CREATE_RULE"));
    if (game.create.writePanel)
        game.create.writePanel(request, choices);
    return request.ToBytes();
}

TEST(RegisteredCreateRules, EachTableGameWritesItsRequests)
{
    for (const CreateCase& c : kCases) {
        const TableGameFacts* game = GameCatalog::instance().tableGame(QString::fromLatin1(c.gameKey));
        ASSERT_NE(game, nullptr) << c.gameKey;
        bool carriesMaxBet = false;
        EXPECT_EQ(quickRules(*game, 750, &carriesMaxBet), c.quick) << c.gameKey;
        EXPECT_EQ(carriesMaxBet, c.quickCarriesMaxBet) << c.gameKey;
        EXPECT_EQ(panelRules(*game, {750, true}), c.panelFour) << c.gameKey;
        EXPECT_EQ(panelRules(*game, {750, false}), c.panelTwo) << c.gameKey;
        // What the table keeps of the panel's max bet follows what the rules carry.
        EXPECT_EQ(game->create.sendsMaxBet, c.quickCarriesMaxBet) << c.gameKey;
    }
}

TEST(RegisteredCreateRules, EveryTableGameHasItsCase)
{
    int tables = 0;
    for (const GameRow& row : GameCatalog::instance().rows()) {
        if (!row.table)
            continue;
        ++tables;
        bool found = false;
        for (const CreateCase& c : kCases)
            found = found || row.gameKey == QLatin1String(c.gameKey);
        EXPECT_TRUE(found) << "no create case for " << row.gameKey.toStdString();
    }
    EXPECT_EQ(tables, int(std::size(kCases)));
}

// The create panel's offer for each game: a proposed level stays under chips / divisor.
TEST(RegisteredCreateRules, EachTableGameSetsUpThePanel)
{
    using Players = CreateTableFacts::Players;
    const struct {
        const char* gameKey;
        std::int64_t divisor;
        Players players;
        bool logsTableNumber;
    } cases[] = {
        {"1", 8, Players::Shown, true},       {"0", 3, Players::Hidden, true},
        {"maubinh", 9, Players::Hidden, true}, {"xocdia", 100, Players::Hidden, false},
        {"blackjack", 3, Players::Hidden, true}, {"xito", 1, Players::Hidden, true},
        {"poker", 1, Players::Hidden, true},  {"chan", 0, Players::Unchanged, true},
    };
    for (const auto& c : cases) {
        const TableGameFacts* game = GameCatalog::instance().tableGame(QString::fromLatin1(c.gameKey));
        ASSERT_NE(game, nullptr) << c.gameKey;
        EXPECT_EQ(game->create.levelDivisor, c.divisor) << c.gameKey;
        EXPECT_EQ(game->create.players, c.players) << c.gameKey;
        EXPECT_EQ(game->create.logsTableNumber, c.logsTableNumber) << c.gameKey;
    }
}

} // namespace
} // namespace entry::test
