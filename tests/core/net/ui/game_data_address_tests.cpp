// The game-data address of one run (the command line's) beats the stored setting, is never
// stored, and is refused unless it is a web folder, plain http going to this machine only.
#include "core/net/operator_settings.h"
#include "engine/preferences.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace net::uitest {
namespace {

// Gives each test its own preference file in a temporary folder, so stored addresses neither reach
// the user's settings nor pass between tests.
class GameDataAddressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Checked first, because the preference file's path is built from this folder.
        ASSERT_TRUE(m_dir.isValid());
        engine::Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini")));
    }
    void TearDown() override
    {
        // The run's address is not kept in the preference file, so changing files would not clear
        // it; it has to be forgotten separately.
        OperatorSettings::useGameDataAddressForRun(QString());
        engine::Preferences::useFile(QString());
    }

private:
    // Destroyed with the fixture, after TearDown has pointed the preferences away from the file
    // inside it.
    QTemporaryDir m_dir;
};

TEST_F(GameDataAddressTest, TheRunsAddressBeatsTheSettingAndIsNotStored)
{
    OperatorSettings::setGameDataAddress(QStringLiteral("https://data.example.test/gamedata/"));
    // The spaces around the address are deliberate: it must be accepted and come out trimmed in
    // the next check.
    ASSERT_TRUE(OperatorSettings::useGameDataAddressForRun(QStringLiteral(" http://127.0.0.1:8766/gamedata/ ")));
    EXPECT_EQ(Utils::GameDataAddress(), QStringLiteral("http://127.0.0.1:8766/gamedata/"));
    // Reads the stored key directly, past the run's address, to show that the setting underneath
    // is unchanged.
    EXPECT_EQ(engine::Preferences::getString(QString::fromLatin1(OperatorSettings::kGameDataAddressKey)),
              QStringLiteral("https://data.example.test/gamedata/"));
    // Empty forgets it.
    ASSERT_TRUE(OperatorSettings::useGameDataAddressForRun(QString()));
    EXPECT_EQ(Utils::GameDataAddress(), QStringLiteral("https://data.example.test/gamedata/"));
}

TEST_F(GameDataAddressTest, OnlyAWebFolderIsTakenAndPlainHttpStaysOnThisMachine)
{
    struct Row {
        const char* address;
        bool taken;
    };
    // Plain http is taken for the three loopback spellings only. The https rows fail on form: no
    // final slash, a query, or a user and password.
    const Row rows[] = {
        {"http://127.0.0.1:8766/gamedata/", true},
        {"http://localhost:8766/gamedata/", true},
        {"http://[::1]:8766/gamedata/", true},
        {"https://data.example.test/gamedata/", true},
        {"http://data.example.test/gamedata/", false}, // cleartext over a network
        {"https://data.example.test/gamedata", false}, // not a folder
        {"https://data.example.test/gamedata/?v=2", false},
        {"https://user:pw@data.example.test/gamedata/", false},
        {"ftp://127.0.0.1/gamedata/", false},
        {"file:///tmp/gamedata/", false},
        {"gamedata/", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        QString why;
        EXPECT_EQ(OperatorSettings::useGameDataAddressForRun(QString::fromLatin1(row.address), &why), row.taken);
        // A reason is given exactly when the address is refused.
        EXPECT_EQ(why.isEmpty(), row.taken);
        // The check that only explains must reach the same verdict as the call that sets the
        // address.
        EXPECT_EQ(OperatorSettings::whyRefusedGameData(QString::fromLatin1(row.address)).isEmpty(), row.taken);
        if (!row.taken) {
            // Nothing is stored in this test's new file, so the default is what must come back.
            EXPECT_EQ(Utils::GameDataAddress(), QString::fromLatin1(OperatorSettings::kDefaultGameDataAddress))
                << "a refused address leaves the setting";
        }
        // Forgets an accepted address; otherwise the next refused row would read it back instead
        // of the default.
        OperatorSettings::useGameDataAddressForRun(QString());
    }
}

} // namespace
} // namespace net::uitest
