// One whole match at each built table, played by a script through the client program against
// the demo server program at the instant pace: the script selects and plays cards, bets and
// arranges with the script actions, waits only for nodes, and writes the shown node tree at
// the end; the result it shows is checked against the ledger the demo prints when it stops.
//
// Each table is one script file in table_scripts/; its leading comments tell this runner
//   # demo: ARGS      more options of the demo server (its seed, its dealer, ...)
//   # client: ARGS    more options of the client
//   # result: PATH    the text node showing the player's winnings at the end (ending in +N or -N)
//   # balance: PATH   the text node showing the player's balance at the end
// and the script ends with "nodes shown.txt".
#include "games/table/seat_view.h"
#include "tests/qt_print.h"
#include "tests/support/program_run.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

struct TableScript {
    QString file;
    QStringList demoArgs;
    QStringList clientArgs;
    QString resultPath;
    QString balancePath;
};

// The runner's comments of a script; empty `file` when it cannot be read.
TableScript readScript(const QString& path)
{
    TableScript script;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return script;
    script.file = path;
    const QRegularExpression comment(QStringLiteral("^#\\s*(demo|client|result|balance):\\s*(.*)$"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const auto match = comment.match(line.trimmed());
        if (!match.hasMatch())
            continue;
        const QString key = match.captured(1);
        const QString value = match.captured(2).trimmed();
        if (key == u"demo")
            script.demoArgs = value.split(u' ', Qt::SkipEmptyParts);
        else if (key == u"client")
            script.clientArgs = value.split(u' ', Qt::SkipEmptyParts);
        else if (key == u"result")
            script.resultPath = value;
        else
            script.balancePath = value;
    }
    return script;
}

// The text of the node at `path` in a node tree as "nodes" writes it; nothing when the tree
// holds no such text node.
std::optional<QString> textAt(const QString& tree, const QString& path)
{
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(path) + QStringLiteral(" text \"(.*)\" "),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(tree);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

// The signed amount a result text ends with ("+1,200", "NHÌ -100"); nothing without one.
std::optional<qint64> winningsIn(const QString& text)
{
    static const QRegularExpression amount(QStringLiteral("([+-])\\s*([0-9][0-9.,]*)\\s*$"));
    const auto match = amount.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString digits = match.captured(2);
    digits.remove(u',').remove(u'.');
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return match.captured(1) == u"-" ? -value : value;
}

QStringList scriptNames()
{
    return QDir(QStringLiteral(PORTAL_TABLE_SCRIPTS)).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

class TableScriptRun : public ::testing::TestWithParam<QString> {};

TEST_P(TableScriptRun, PlaysAWholeMatchAndShowsWhatTheLedgerHolds)
{
    const TableScript script = readScript(QDir(QStringLiteral(PORTAL_TABLE_SCRIPTS)).filePath(GetParam()));
    ASSERT_FALSE(script.file.isEmpty()) << GetParam().toStdString();
    ASSERT_FALSE(script.resultPath.isEmpty() && script.balancePath.isEmpty()) << "the script names no node to check";

    testsupport::DemoProgram demo(QStringLiteral(PORTAL_DEMO_SERVER_PATH));
    ASSERT_TRUE(demo.start(QStringList{"--pace", "instant", "--matches", "1"} + script.demoArgs))
        << demo.output().toStdString();
    testsupport::ClientProgram client(QStringLiteral(PORTAL_CLIENT_PATH));
    ASSERT_TRUE(client.valid());
    const testsupport::ClientRun run = client.run(demo, script.file, script.clientArgs, 90000);
    const auto ledger = demo.stop();
    ASSERT_TRUE(run.ok()) << run.log.toStdString();
    ASSERT_TRUE(ledger.has_value()) << demo.output().toStdString();
    const auto mine = ledger->find(QString::fromLatin1(demo::kDemoPlayerName));
    ASSERT_NE(mine, ledger->end()) << demo.output().toStdString();

    QFile shown(QDir(client.folder()).filePath(QStringLiteral("shown.txt")));
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly)) << "the script wrote no shown.txt";
    const QString tree = QString::fromUtf8(shown.readAll());
    if (!script.resultPath.isEmpty()) {
        EXPECT_NE(mine->second, demo::kDemoOpeningChips) << "the match moved no chip of the player";
        const std::optional<QString> result = textAt(tree, script.resultPath);
        ASSERT_TRUE(result.has_value()) << tree.toStdString();
        EXPECT_EQ(winningsIn(*result), mine->second - demo::kDemoOpeningChips) << result->toStdString();
    }
    if (!script.balancePath.isEmpty()) {
        // A seat's balance is written with a blank before it, as the seats do.
        const std::optional<QString> balance = textAt(tree, script.balancePath);
        ASSERT_TRUE(balance.has_value()) << tree.toStdString();
        EXPECT_EQ(balance->trimmed(), games::table::seatBalanceText(mine->second, true).trimmed()) << tree.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, TableScriptRun, ::testing::ValuesIn(scriptNames().toVector()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.section(u'.', 0, 0).toStdString();
                         });

} // namespace
