/*
 * Pins down how the Preferences store keeps values of three types under text keys, both at once
 * and after the file has been read again. The store is reached through static calls, so the file
 * chosen with useFile is state shared by the whole process; the fixture points it into a fresh
 * temporary folder before each test and lets go of it afterwards. The round-trip tests write, call
 * reopen() and then read with a default that differs from the stored values, so that a lost value
 * cannot pass for a kept one.
 */
#include "engine/preferences.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cfloat>
#include <climits>
#include <cmath>

using engine::Preferences;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Preferences::useFile(path);
    }
    // An empty path selects the default file again. This runs before the fixture's members are
    // destroyed, so the store no longer points into the temporary folder when dir removes it.
    void TearDown() override { Preferences::useFile({}); }

    // Drops the open store and reads the same file again from disk.
    void reopen()
    {
        // The detour through another file makes the second call a real change of file, so the
        // tests do not depend on what useFile does with the path it already has.
        Preferences::useFile(dir.filePath("elsewhere.ini"));
        Preferences::useFile(path);
    }

    // Must stay above path, whose initialiser calls dir.filePath(): members are initialised in the
    // order they are declared.
    QTemporaryDir dir;
    QString path = dir.filePath("prefs.ini");
};

// Precomposed and decomposed spellings of the same Vietnamese word.
const QString kComposed = QString::fromUtf8("Tiến lên");
// Here ế is e, U+0302, U+0301 and ê is e, U+0302. The text looks the same as kComposed but has
// other code units, so QString's == tells the two apart.
const QString kDecomposed = QString::fromUtf8("Tie\xcc\x82\xcc\x81n le\xcc\x82n");

TEST_F(PreferencesTest, IntsRoundTripAndSurviveReopen)
{
    // Zero and the two ends of the int range are the risky ones: Qt's toInt() also gives 0 on
    // failure, so a stored 0 has to come back as 0 and not as the default 7.
    const std::vector<std::pair<QString, int>> cases{
        {"mute", 1}, {"zero", 0}, {"negative", -42}, {"max", INT_MAX}, {"min", INT_MIN}};
    for (const auto& [key, value] : cases)
        Preferences::setInt(key, value);
    // Pass 0 reads the values as just set, pass 1 after reopen() has loaded them from disk, so the
    // pass number in a failure tells which half went wrong.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [key, value] : cases)
            EXPECT_EQ(Preferences::getInt(key, 7), value) << key.toStdString() << " pass " << pass;
        reopen();
    }
}

TEST_F(PreferencesTest, FloatsRoundTripExactly)
{
    // The comparison is exact, so text written with too few digits fails: 0.1f needs nine
    // significant digits. 1e-38f lies below FLT_MIN and is subnormal; 16777217 is 2^24 + 1, which
    // a float cannot hold, so the literal is already 16777216.
    const std::vector<float> cases{0.1f, -2.5f, 1e-38f, FLT_MAX, -FLT_MIN, 0.0f, 16777217.0f, INFINITY};
    for (size_t i = 0; i < cases.size(); ++i)
        Preferences::setFloat(QString("f%1").arg(i), cases[i]);
    reopen();
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Preferences::getFloat(QString("f%1").arg(i), 123.0f), cases[i]) << i;
}

TEST_F(PreferencesTest, TextRoundTripsByteForByte)
{
    // Texts that an INI-style file could bend: commas that read as a list, a leading @ as in
    // QSettings' own notation, line breaks, quotes, comment and assignment signs, outer spaces,
    // and a character outside the basic plane that takes two UTF-16 units.
    const QStringList cases{
        QString::fromUtf8("Xin chào! Bạn có muốn đặt cược 1.000.000 ₫ không?"),
        kComposed,
        kDecomposed,
        "",
        "  leading and trailing  ",
        "a,b,c",
        "line one\nline two\r\n",
        "@Variant(\\0\\0\\0\\x7f)",
        "@@at",
        "\"quoted\" and 'single'",
        "semi;colon=equals#hash",
        "tab\there \\ backslash",
        QString::fromUtf8("🂡 ace of spades"),
        "false",
    };
    for (int i = 0; i < cases.size(); ++i)
        Preferences::setString(QString("s%1").arg(i), cases[i]);
    reopen();
    for (int i = 0; i < cases.size(); ++i) {
        const QString got = Preferences::getString(QString("s%1").arg(i), "default");
        EXPECT_EQ(got, cases[i]) << i << ": " << got.toStdString();
    }
}

TEST_F(PreferencesTest, KeysAreArbitraryTextAndKeptApart)
{
    const QStringList keys{
        QString::fromUtf8("tên người dùng"), kComposed, kDecomposed, "a/b", "a\\b", "a//b", "/lead", "trail/",
        "%2F", "a%2Fb", "%", "int/x", "[text]", " ", "=", "user", "User",
    };
    // Giving each key its own number shows when two keys fall together: if "a//b" (105) were
    // folded into "a/b" (103), reading "a/b" would give 105.
    for (int i = 0; i < keys.size(); ++i)
        Preferences::setInt(keys[i], i + 100);
    reopen();
    for (int i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(Preferences::hasKey(keys[i])) << keys[i].toStdString();
        EXPECT_EQ(Preferences::getInt(keys[i], -1), i + 100) << keys[i].toStdString();
    }
    // Neither name was set. "a" would turn up if "a/b" were taken for a group, and "x" if "int/x"
    // were mixed up with an entry x in the [int] section.
    EXPECT_FALSE(Preferences::hasKey("a"));
    EXPECT_FALSE(Preferences::hasKey("x"));
}

TEST_F(PreferencesTest, MissingOrOtherTypedKeysGiveTheDefault)
{
    // "5" would convert to a number, so the -1 expected from getInt below shows that types are
    // matched and not converted.
    Preferences::setString("text", "5");
    Preferences::setInt("int", 3);
    Preferences::setFloat("float", 1.5f);

    EXPECT_EQ(Preferences::getInt("missing", 7), 7);
    EXPECT_EQ(Preferences::getFloat("missing", 0.25f), 0.25f);
    EXPECT_EQ(Preferences::getString("missing", "d"), "d");
    EXPECT_EQ(Preferences::getInt("text", -1), -1);
    EXPECT_EQ(Preferences::getFloat("text", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::getString("int", "d"), "d");
    EXPECT_EQ(Preferences::getFloat("int", 9.0f), 9.0f);
    EXPECT_EQ(Preferences::getInt("float", 9), 9);
    EXPECT_EQ(Preferences::getString("float", "d"), "d");

    // A new type replaces the old value.
    Preferences::setString("int", "now text");
    // Setting the text must also drop the int entry; otherwise the earlier 3 would still be found
    // here.
    EXPECT_EQ(Preferences::getInt("int", -1), -1);
    EXPECT_EQ(Preferences::getString("int"), "now text");
    // An empty text is a value, not a missing key.
    Preferences::setString("empty", "");
    EXPECT_TRUE(Preferences::hasKey("empty"));
    EXPECT_EQ(Preferences::getString("empty", "d"), "");
}

TEST_F(PreferencesTest, HandEditedGarbageGivesTheDefault)
{
    // Moves the store off this file first, so the bytes written by hand are read in by
    // useFile(path) below and do not meet values the store still holds.
    Preferences::useFile({});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The section names the type and the entry names the key. 99999999999 is above INT_MAX
    // (2147483647) and must be refused, not wrapped; the good entries ok and fine show that bad
    // neighbours do not spoil the section.
    file.write("[int]\nbad=abc\nlist=1,2\nbig=99999999999\nok=12\n[float]\ncomma=1,5\nword=fast\nfine=0.5\n");
    file.close();
    Preferences::useFile(path);

    EXPECT_EQ(Preferences::getInt("bad", 4), 4);
    EXPECT_EQ(Preferences::getInt("list", 4), 4);
    EXPECT_EQ(Preferences::getInt("big", 4), 4);
    EXPECT_EQ(Preferences::getInt("ok", 4), 12);
    EXPECT_EQ(Preferences::getFloat("comma", 4.0f), 4.0f);
    EXPECT_EQ(Preferences::getFloat("word", 4.0f), 4.0f);
    EXPECT_EQ(Preferences::getFloat("fine", 4.0f), 0.5f);
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllPersist)
{
    Preferences::setInt("a", 1);
    Preferences::setFloat("b", 2.0f);
    Preferences::setString("c", "ba");
    Preferences::deleteKey("b");
    // Deleting a key that was never set must change nothing; a and c are still found after the
    // reopen.
    Preferences::deleteKey("never-there");
    EXPECT_FALSE(Preferences::hasKey("b"));
    EXPECT_EQ(Preferences::getFloat("b", -1.0f), -1.0f);
    reopen();
    EXPECT_TRUE(Preferences::hasKey("a"));
    EXPECT_FALSE(Preferences::hasKey("b"));
    EXPECT_EQ(Preferences::getString("c"), "ba");

    Preferences::deleteAll();
    reopen();
    EXPECT_FALSE(Preferences::hasKey("a"));
    EXPECT_FALSE(Preferences::hasKey("c"));
}

TEST_F(PreferencesTest, EmptyKeyIsRefused)
{
    // The setters say nothing about the refusal, so it shows only in the reads that follow.
    Preferences::setInt("", 5);
    Preferences::setString("", "x");
    EXPECT_FALSE(Preferences::hasKey(""));
    EXPECT_EQ(Preferences::getInt("", 1), 1);
    EXPECT_EQ(Preferences::getString("", "d"), "d");
}

TEST_F(PreferencesTest, SaveWritesTheFileAndReportsFailure)
{
    Preferences::setString("user", QString::fromUtf8("người chơi"));
    EXPECT_TRUE(Preferences::save());
    // Opened apart from the store, so this sees what is on disk and not what the store remembers.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().isEmpty());

    // A folder that cannot exist: its parent is a plain file.
    QFile blocker(dir.filePath("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A path below a plain file cannot be created by any user, whereas a folder without write
    // permission would not stop a run as root.
    Preferences::useFile(dir.filePath("plain/prefs.ini"));
    Preferences::setInt("x", 1);
    EXPECT_FALSE(Preferences::save());
    EXPECT_EQ(Preferences::getInt("x", 0), 1); // still readable for this run
}

TEST_F(PreferencesTest, DefaultFileIsInTheAppConfigFolder)
{
    Preferences::useFile({});
    EXPECT_EQ(Preferences::fileName(),
              QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/preferences.ini");
    Preferences::useFile(path);
    EXPECT_EQ(Preferences::fileName(), path);
}

} // namespace
