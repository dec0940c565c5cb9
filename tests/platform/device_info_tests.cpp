/*
 * Pins down where the device id comes from and how long it lasts. DesktopDeviceInfo takes a folder
 * source and a machine id: with a machine id, the id is derived from it and no file is written;
 * without one, a UUID is made and kept in the folder, where a later object finds it. Kept text
 * that is no UUID gets replaced, and a folder that cannot be made still gives an id that is stable
 * for the object.
 */
#include "platform/desktop_device_info.h"
#include "platform/doubles/fixed_device_info.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

namespace {

using platform::DesktopDeviceInfo;
using platform::FixedDeviceInfo;
using platform::PlatformKind;

DesktopDeviceInfo::FolderSource folderAt(const QString& path)
{
    // The path is captured by value, so the source stays valid after the caller's string is gone.
    return [path] { return path; };
}

// Reads the file itself, so tests compare the id with what is on disk and not with what an object
// remembers. A missing file and an empty one both give an empty array.
QByteArray keptId(const QString& folder)
{
    QFile file(QDir(folder).filePath(DesktopDeviceInfo::IdFileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

TEST(DesktopDeviceInfo, WithoutMachineIdMakesOneIdAndKeepsIt)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = temp.filePath("data");

    DesktopDeviceInfo first(folderAt(folder), QByteArray());
    const QString id = first.deviceId();
    EXPECT_FALSE(QUuid::fromString(id).isNull()) << id.toStdString();
    EXPECT_EQ(first.deviceId(), id);
    EXPECT_EQ(keptId(folder), id.toLatin1());

    // A second object shares nothing with the first but the folder, as after a restart.
    DesktopDeviceInfo again(folderAt(folder), QByteArray());
    EXPECT_EQ(again.deviceId(), id);
}

TEST(DesktopDeviceInfo, DifferentFoldersGiveDifferentIds)
{
    QTemporaryDir a;
    QTemporaryDir b;
    ASSERT_TRUE(a.isValid() && b.isValid());
    EXPECT_NE(DesktopDeviceInfo(folderAt(a.path()), {}).deviceId(), DesktopDeviceInfo(folderAt(b.path()), {}).deviceId());
}

TEST(DesktopDeviceInfo, MalformedKeptIdIsReplaced)
{
    const QByteArray bad[] = {"", "not an id", "../../etc/passwd", QByteArray(200, 'a')};
    for (const QByteArray& content : bad) {
        QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        QFile file(QDir(temp.path()).filePath(DesktopDeviceInfo::IdFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        const QString id = DesktopDeviceInfo(folderAt(temp.path()), {}).deviceId();
        EXPECT_FALSE(QUuid::fromString(id).isNull()) << content.toStdString();
        EXPECT_EQ(keptId(temp.path()), id.toLatin1());
        // Shows that the replacement was kept: a new object finds the repaired id instead of
        // making another.
        EXPECT_EQ(DesktopDeviceInfo(folderAt(temp.path()), {}).deviceId(), id);
    }
}

TEST(DesktopDeviceInfo, UnwritableFolderStillGivesAStableIdForTheRun)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QFile blocker(temp.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // Neither a path below a plain file nor an empty path can hold the id, so the second
    // deviceId() call has to answer from the object's own memory.
    for (const QString& folder : {temp.filePath("file/data"), QString()}) {
        DesktopDeviceInfo info(folderAt(folder), {});
        const QString id = info.deviceId();
        EXPECT_FALSE(QUuid::fromString(id).isNull());
        EXPECT_EQ(info.deviceId(), id);
    }
}

TEST(DesktopDeviceInfo, MachineIdIsHashedNotSentAndNeedsNoFile)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray machine = "0123456789abcdef0123456789abcdef";

    const QString id = DesktopDeviceInfo(folderAt(temp.path()), machine).deviceId();
    EXPECT_FALSE(QUuid::fromString(id).isNull());
    // Dashes break up the UUID text, so a copied machine id, 01234567-89ab- and so on, would go
    // unnoticed until they are taken out.
    const QString hex = QString(id).remove('-');
    EXPECT_NE(hex, QString::fromLatin1(machine));
    // Also catches a partial copy: the first eight characters, 01234567, must not turn up anywhere
    // in the id.
    EXPECT_FALSE(hex.contains(QString::fromLatin1(machine.left(8))));
    // The same machine id with an empty folder path gives the same result, so the folder plays no
    // part in it.
    EXPECT_EQ(DesktopDeviceInfo(folderAt(temp.path()), machine).deviceId(), DesktopDeviceInfo(folderAt({}), machine).deviceId());
    EXPECT_NE(DesktopDeviceInfo(folderAt(temp.path()), "other-machine").deviceId(), DesktopDeviceInfo(folderAt(temp.path()), machine).deviceId());
    EXPECT_FALSE(QFileInfo::exists(QDir(temp.path()).filePath(DesktopDeviceInfo::IdFileName)));
}

TEST(DesktopDeviceInfo, ReportsDesktopAndTheDefaultApplication)
{
    DesktopDeviceInfo info(folderAt({}), "m");
    EXPECT_EQ(info.platformKind(), PlatformKind::Desktop);
    EXPECT_EQ(info.applicationId(), "com.gameportal.client");
    EXPECT_EQ(info.applicationVersion(), PORTAL_EXPECTED_VERSION);

    info.setApplicationId("com.example.other");
    info.setApplicationVersion("2.3.4");
    EXPECT_EQ(info.applicationId(), "com.example.other");
    EXPECT_EQ(info.applicationVersion(), "2.3.4");
}

TEST(FixedDeviceInfo, ReportsWhatTheTestSets)
{
    FixedDeviceInfo info;
    // A usable id is there by default, so a test that does not care about it need not set one.
    EXPECT_FALSE(info.deviceId().isEmpty());
    EXPECT_EQ(info.platformKind(), PlatformKind::Desktop);
    for (PlatformKind kind : {PlatformKind::Android, PlatformKind::IPhone, PlatformKind::MacOS, PlatformKind::Desktop}) {
        info.setPlatformKind(kind);
        EXPECT_EQ(info.platformKind(), kind);
    }
    info.setDeviceId("ABC-def");
    EXPECT_EQ(info.deviceId(), "ABC-def");
    EXPECT_EQ(FixedDeviceInfo("x", PlatformKind::IPhone).platformKind(), PlatformKind::IPhone);
}

} // namespace
