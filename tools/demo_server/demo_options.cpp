/*
 * Turns the command line into a DemoOptions, or into nothing plus a message in `error`. One pass
 * runs from left to right with a shared index: an option that takes a value moves the index onto
 * that value, so the loop's own step lands on the next option. The first bad argument ends the
 * pass, and a repeated option overwrites the earlier one. Defaults come from the member
 * initialisers of DemoOptions and TableSettings, so options that are not given need no code here.
 * `error` is written without a null check, so callers must pass a real string.
 */
#include "tools/demo_server/demo_options.h"

namespace demo {

namespace {
// The most bots any table seats beside the player (Poker's nine seats).
constexpr uint kMostBots = 8;

// The number after `args[i]`, within [low, high]; nothing (with `error` set) otherwise.
std::optional<uint> numberAfter(const QStringList& args, qsizetype& i, uint low, uint high, QString* error)
{
    // Taken before the index moves, so both messages can name the option and not its value.
    const QString name = args.at(i);
    if (i + 1 >= args.size()) {
        *error = QStringLiteral("%1 needs a number").arg(name);
        return std::nullopt;
    }
    // toUInt returns 0 when it fails, and 0 is inside the range of the options whose low bound is
    // 0. Only `ok` tells "abc" or "-1" from a real 0.
    bool ok = false;
    // `i` is the caller's own index. For "--seed 5 --help" it goes from 0 to 1 here, and the loop
    // then steps to 2, which is "--help".
    const uint value = args.at(++i).toUInt(&ok);
    if (!ok || value < low || value > high) {
        *error = QStringLiteral("bad %1: %2").arg(name, args.at(i));
        return std::nullopt;
    }
    return value;
}
} // namespace

// An explicit web port wins even when it is 0, because the test is whether the optional is set,
// not its value.
quint16 webPortOf(const DemoOptions& options)
{
    if (options.webPort)
        return *options.webPort;
    // 8765 gives 8766. Port 0 stays 0 because the real game port is not known yet, and 65535 has
    // no port after it, so it falls back to 0 as well.
    return options.port == 0 || options.port == 65535 ? 0 : quint16(options.port + 1);
}

std::optional<DemoOptions> parseDemoOptions(const QStringList& args, QString* error)
{
    DemoOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            // Parsing goes on after this, so a bad argument after --help still makes the whole
            // call fail.
            options.showHelp = true;
        } else if (arg == QLatin1String("--port")) {
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("--port needs a number");
                return std::nullopt;
            }
            bool ok = false;
            const uint port = args.at(++i).toUInt(&ok);
            // The range is checked on the wide value before the cast below, which would otherwise
            // turn 70000 into 4464.
            if (!ok || port > 65535) {
                *error = QStringLiteral("bad port: %1").arg(args.at(i));
                return std::nullopt;
            }
            options.port = static_cast<quint16>(port);
        } else if (arg == QLatin1String("--web-port")) {
            // A 0 given here is stored as a set value. With the default game port, "--web-port 0"
            // makes webPortOf return 0, while leaving the option out makes it return 8766.
            const auto port = numberAfter(args, i, 0, 65535, error);
            if (!port)
                return std::nullopt;
            options.webPort = quint16(*port);
        } else if (arg == QLatin1String("--tls")) {
            // Both values must be there: "--tls a" has size 2 and fails at index 0, "--tls a b"
            // has size 3 and passes. The two strings are taken as they stand, even if one looks
            // like an option, and the files are not opened here.
            if (i + 2 >= args.size()) {
                *error = QStringLiteral("--tls needs a certificate file and a key file");
                return std::nullopt;
            }
            options.tls = testsupport::TlsFiles{args.at(i + 1), args.at(i + 2)};
            i += 2;
        } else if (arg == QLatin1String("--seed")) {
            // The upper bound is the largest 32-bit value, so the whole range of
            // TableSettings::seed can be given.
            const auto seed = numberAfter(args, i, 0, 0xffffffffu, error);
            if (!seed)
                return std::nullopt;
            options.table.seed = *seed;
        } else if (arg == QLatin1String("--matches")) {
            // The bound also keeps the cast to int below free of overflow.
            const auto matches = numberAfter(args, i, 0, 100000, error);
            if (!matches)
                return std::nullopt;
            options.table.matchesPerRoom = int(*matches);
        } else if (arg == QLatin1String("--xocdia-bets")) {
            const auto bets = numberAfter(args, i, 0, 100, error);
            if (!bets)
                return std::nullopt;
            options.table.xocdiaInstantRequests = int(*bets);
        } else if (arg == QLatin1String("--bots")) {
            // The low bound is 1, so "--bots 0" is an error and not a table without bots.
            const auto bots = numberAfter(args, i, 1, kMostBots, error);
            if (!bots)
                return std::nullopt;
            options.table.bots = int(*bots);
        } else if (arg == QLatin1String("--dealer")) {
            // A missing value becomes an empty string, which matches neither word, so it ends in
            // the same error as a wrong one.
            const QString dealer = i + 1 < args.size() ? args.at(++i) : QString();
            if (dealer != QLatin1String("player") && dealer != QLatin1String("bot")) {
                *error = QStringLiteral("--dealer needs player or bot");
                return std::nullopt;
            }
            // Only the two accepted words get this far, so anything but "player" means "bot".
            options.table.playerDeals = dealer == QLatin1String("player");
        } else if (arg == QLatin1String("--pace")) {
            // The words are compared exactly, case included: "Fast" is refused.
            const QString pace = i + 1 < args.size() ? args.at(++i) : QString();
            if (pace == QLatin1String("normal")) {
                options.table.pace = Pace::Normal;
            } else if (pace == QLatin1String("fast")) {
                options.table.pace = Pace::Fast;
            } else if (pace == QLatin1String("instant")) {
                options.table.pace = Pace::Instant;
            } else {
                *error = QStringLiteral("--pace needs normal, fast or instant");
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--tlmn-reading")) {
            const QString reading = i + 1 < args.size() ? args.at(++i) : QString();
            if (reading == QLatin1String("classic")) {
                options.table.tlmnReading = TlmnReading::Classic;
            } else if (reading == QLatin1String("board")) {
                options.table.tlmnReading = TlmnReading::Board;
            } else {
                *error = QStringLiteral("--tlmn-reading needs classic or board");
                return std::nullopt;
            }
        } else {
            *error = QStringLiteral("unknown argument: %1").arg(arg);
            // Also reached by a bare word without dashes, since no positional arguments exist.
            return std::nullopt;
        }
    }
    return options;
}

QString demoUsage()
{
    // The defaults and the 1 to 8 range are typed out here by hand. A change to the initialisers
    // in DemoOptions or TableSettings, or to kMostBots, has to be repeated in this text.
    return QStringLiteral(
        "usage: portal-demo-server [--port N] [--web-port N] [--tls CERT KEY] [--seed N]\n"
        "                          [--pace normal|fast|instant] [--matches N] [--bots N] [--dealer player|bot]\n"
        "                          [--tlmn-reading classic|board] [--xocdia-bets N]\n"
        "  --port N         listen on 127.0.0.1:N (default 8765; 0 picks a free port)\n"
        "  --web-port N     serve the country lookup, the version file, the bundles and the pages the\n"
        "                   demo hands out on http://127.0.0.1:N (default: the port after --port)\n"
        "  --tls CERT KEY   speak wss with this PEM certificate chain and key\n"
        "  --seed N         the first Tiến lên room's shuffles (default 1; each later room the next)\n"
        "  --pace P         normal (count-down, turn clocks, bots think), fast, or instant (no waiting)\n"
        "  --matches N      matches a Tiến lên room plays before it stops (default 0: no end)\n"
        "  --bots N         bots beside the player, 1 to 8, at most as many as the table seats\n"
        "                   (default: they fill the table)\n"
        "  --dealer D       who owns and deals a Xì dách table: bot (default) or player\n"
        "  --tlmn-reading R the Tiến lên tables speak to the client's TLMNControler (classic, the\n"
        "                   default) or to its BoardManager (board)\n"
        "  --xocdia-bets N  at the instant pace, a Xóc đĩa round's bets close after N of the player's\n"
        "                   betting requests (default 0: at once)\n");
}

} // namespace demo
