/*
 * Checks that without a reachable secret service nothing is stored, and that the secret shows up
 * in neither files nor output. The parent test starts this same program again with a changed
 * environment and a filter naming the child test, and passes the secret in an environment
 * variable. The child makes the storage calls and reports back through its exit code and output.
 */
#include "platform/keychain_credential_store.h"

#include "tests/platform/keychain_steps.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

namespace {

using platform::KeychainCredentialStore;
using namespace platform::test;

// Has to match the child's suite name. It does not match the parent's suite, so the child cannot
// start a further process.
constexpr const char* ChildFilter = "--gtest_filter=NoSecretServiceChild.*";

// Global because a Qt message handler is a plain function and cannot carry state of its own.
QStringList g_messages;

void keepMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Warnings and critical messages are kept here and not passed on to the output, so the child
    // checks them for the secret itself.
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_messages << text;
}

// The keychain picks its backend and bus once per process, so a run without any secret service
// needs a process of its own: this test starts the test below in one, with a bus address that
// leads nowhere and a throwaway HOME, then looks through that HOME for the secret.
TEST(NoSecretService, NothingIsKeptAndNoFileHoldsTheSecret)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString home = temp.filePath("home");
    const QString runtime = temp.filePath("run");
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(runtime));
    // The XDG base directory rules ask for a runtime folder open to its owner alone.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString secret = "khong-luu " + QUuid::createUuid().toString();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With the XDG variables gone, those folders fall back to places under HOME, where the search
    // at the end looks.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "DISPLAY",
             "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION"})
        env.remove(name);
    env.insert("HOME", home);
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + temp.filePath("no-bus"));
    env.insert("PORTAL_TEST_SECRET", secret);

    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The DISABLED_ prefix keeps the child test out of ordinary runs, so it needs this flag to run
    // here.
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_also_run_disabled_tests", ChildFilter});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());

    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // gtest also exits with 0 when a filter matches no test, so the count proves that the child
    // test really ran.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    EXPECT_FALSE(output.contains(secret)) << "the secret reached the log";
    EXPECT_EQ(filesHolding(temp.path(), secret), QStringList());
}

// Runs only inside the process started above.
TEST(NoSecretServiceChild, DISABLED_WriteReadRemoveWithoutService)
{
    const QString secret = qEnvironmentVariable("PORTAL_TEST_SECRET");
    ASSERT_FALSE(secret.isEmpty());
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);

    KeychainCredentialStore store;
    EXPECT_FALSE(availableNow(store));
    const bool written = writeNow(store, "pass", secret);
    const std::optional<QString> read = readNow(store, "pass");
    const bool removed = removeNow(store, "pass");

    // The former handler goes back before the checks, so messages from here on are printed as
    // usual.
    qInstallMessageHandler(previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(read, std::nullopt);
    EXPECT_FALSE(removed);
    // Fatal, because first() below needs a non-empty list.
    ASSERT_GE(g_messages.size(), 2);
    EXPECT_TRUE(g_messages.first().contains("unavailable")) << g_messages.first().toStdString();
    for (const QString& message : g_messages)
        EXPECT_FALSE(message.contains(secret));
}

} // namespace
