/*
 * Checks that a data folder is created when its path is asked for, comes back absolute, and
 * answers an empty string when it cannot be made or a requested entry would leave it. Most cases
 * use FixedDataFolder inside a temporary directory; the last points XDG_DATA_HOME at one to try
 * the desktop's folder.
 */
#include "platform/desktop_data_folder.h"
#include "platform/doubles/fixed_data_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using platform::DesktopDataFolder;
using platform::FixedDataFolder;

TEST(DataFolder, IsMadeWhenFirstAskedFor)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString where = temp.filePath("a/b/data");
    FixedDataFolder folder(where);
    // Constructing the object must not touch the disk; the call to path() below makes the folder
    // along with its parents a and b.
    EXPECT_FALSE(QFileInfo::exists(where));

    const QString path = folder.path();
    EXPECT_EQ(path, QDir::cleanPath(where));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(folder.path(), path);
}

TEST(DataFolder, RelativeLocationBecomesAbsolute)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(temp.path()));
    const QString path = FixedDataFolder("rel").path();
    // Put back before the checks, since the current directory belongs to the whole process and
    // temp is deleted at the end of this test.
    QDir::setCurrent(before);
    EXPECT_EQ(path, QDir(temp.path()).filePath("rel"));
    EXPECT_TRUE(QDir::isAbsolutePath(path));
}

TEST(DataFolder, GivesNothingWhenItCannotBeMade)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // A plain file in the place of a parent folder blocks creation even for a user whom permission
    // bits would not stop.
    QFile blocker(temp.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_EQ(FixedDataFolder(temp.filePath("file/data")).path(), QString());
    EXPECT_EQ(FixedDataFolder(temp.filePath("file/data")).filePath("DLC/x.dlc"), QString());
    EXPECT_EQ(FixedDataFolder(QString()).path(), QString());
}

struct EntryCase {
    const char* relative;
    const char* expected; // relative to the folder; nullptr when refused
};

// Dots are folded before the verdict: "DLC/../x.dlc" becomes "x.dlc" and stays, while
// "DLC/../../outside" climbs out. "../data-evil/x" shares the text prefix of the folder named
// "data" without being inside it, so a bare prefix comparison would let it through.
const EntryCase EntryCases[] = {
    {"DLC/data-release-android-chest.dlc", "DLC/data-release-android-chest.dlc"},
    {"/DLC/x.dlc", nullptr},
    {"DLC//x.dlc", "DLC/x.dlc"},
    {"DLC/../x.dlc", "x.dlc"},
    {"./x", "x"},
    {"..", nullptr},
    {"../outside", nullptr},
    {"DLC/../../outside", nullptr},
    {"../data-evil/x", nullptr},
    {"", nullptr},
};

TEST(DataFolder, EntriesStayInsideTheFolder)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    FixedDataFolder folder(temp.filePath("data"));
    const QString root = folder.path();
    for (const EntryCase& c : EntryCases) {
        const QString path = folder.filePath(QString::fromUtf8(c.relative));
        if (c.expected)
            EXPECT_EQ(path, root + "/" + c.expected) << c.relative;
        else
            EXPECT_EQ(path, QString()) << c.relative;
    }
}

TEST(DataFolder, SubfolderIsMadeOnDemand)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    FixedDataFolder folder(temp.filePath("data"));
    const QString dlc = folder.subfolderPath("DLC");
    EXPECT_EQ(dlc, folder.path() + "/DLC");
    EXPECT_TRUE(QFileInfo(dlc).isDir());
    EXPECT_EQ(folder.subfolderPath("../DLC"), QString());
    EXPECT_FALSE(QFileInfo::exists(temp.filePath("DLC")));
}

TEST(DesktopDataFolder, LivesInTheApplicationsDataLocation)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // An empty value alone does not tell an unset variable from one set to nothing, and the two
    // are restored differently.
    const bool hadSaved = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", temp.path().toLocal8Bit());

    const QString path = DesktopDataFolder().path();

    // The environment is restored before the first check, because a failing ASSERT leaves the
    // function at once.
    if (hadSaved)
        qputenv("XDG_DATA_HOME", saved);
    else
        qunsetenv("XDG_DATA_HOME");
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith(temp.path() + "/")) << path.toStdString();
    EXPECT_TRUE(path.endsWith("/" + QCoreApplication::applicationName())) << path.toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());
}

} // namespace
