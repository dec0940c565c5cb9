// The pot list the server sends, read once for every part of the lobby that shows pots:
// counts are checked before they size or drive anything.
#include "core/protocol/in_packet.h"
#include "core/protocol/protocol_error.h"
#include "lobby/pots/reply.h"
#include "tests/support/log_catcher.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

namespace lobby::test {
namespace {

using namespace testsupport::wire;

// Encodes one game: code, count byte, then a 32-bit level and value per pot. The count is passed
// apart from the pots, so a case can state one that does not match them, such as -2 with none.
QByteArray game(const char* code, int count, std::initializer_list<std::pair<qint32, qint32>> pots)
{
    QByteArray bytes = str(QString::fromLatin1(code)) + byte(count);
    for (const auto& [level, value] : pots)
        bytes += int32(level) + int32(value);
    return bytes;
}

// "code level=value ..." per game read.
QStringList readAll(const QByteArray& fields)
{
    // Two filler bytes go in front; the expected games come out only if reading starts after them,
    // at the game count.
    protocol::InPacket in(QByteArray(2, '\0') + fields);
    QStringList games;
    for (const PotGame& g : readPotGames(in, "MINIGAME.GET_POT_ALL")) {
        QString line = g.code;
        for (const PotGame::Pot& pot : g.pots)
            line += QStringLiteral(" %1=%2").arg(pot.betLevel).arg(pot.value);
        games << line;
    }
    return games;
}

TEST(PotsReply, CountsAreCheckedBeforeUse)
{
    // A count of zero is valid: season without pots is still listed by its code. A negative count
    // is logged and ends the reading, but the games before it are kept. In the last case the count
    // says 3 and mask is kept; season claims -2 pots, so neither it nor antman is listed.
    const struct {
        const char* name;
        QByteArray fields;
        QStringList games;
        bool logged;
    } cases[] = {
        {"two games", byte(2) + game("mask", 2, {{100, 5}, {10000, 9}}) + game("season", 0, {}),
         {"mask 100=5 10000=9", "season"}, false},
        {"no game", byte(0), {}, false},
        {"negative game count", byte(-1) + game("mask", 1, {{100, 5}}), {}, true},
        {"most negative game count", byte(-128), {}, true},
        {"negative pot count ends the list", byte(3) + game("mask", 1, {{100, 5}}) + game("season", -2, {})
                                                 + game("antman", 1, {{1000, 7}}),
         {"mask 100=5"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCatcher log;
        EXPECT_EQ(readAll(c.fields), c.games);
        EXPECT_EQ(log.contains(QStringLiteral("negative")), c.logged) << log.text();
    }
}

TEST(PotsReply, AListCutShortThrows)
{
    QByteArray fields = byte(1) + game("mask", 2, {{100, 5}, {10000, 9}});
    // Leaves two of the four bytes of the last value, so both counts are valid and the data runs
    // out inside the 9. This throws, where a negative count returns what was read so far.
    fields.chop(2);
    protocol::InPacket in(QByteArray(2, '\0') + fields);
    EXPECT_THROW(readPotGames(in, "MINIGAME.GET_POT_ALL"), protocol::ProtocolError);
}

} // namespace
} // namespace lobby::test
