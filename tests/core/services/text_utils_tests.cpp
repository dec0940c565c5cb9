// The pure text helpers: tags, cutting, avatar references, bundle names and fixed texts.
#include "core/net/content_bundle.h"
#include "core/net/identification.h"
#include "core/net/log_hook.h"
#include "core/services/text_utils.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLoggingCategory>

namespace net {
namespace {

// A tag runs from a "<" to the nearest ">" after it, whatever lies between, line breaks included.
// So "<<x>y" loses "<<x>" as one tag, and "1 < 2 and 3 > 2" loses its middle and keeps the two
// spaces around it. A bracket without a partner stays.
TEST(TextUtilsTest, StripRichTextRemovesShortestTags)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"<color=red>Win</color>", "Win"},
        {"x<a>y<b>z", "xyz"},
        {"<b>Nguyễn</b> thắng", "Nguyễn thắng"},
        {"a<b", "a<b"},
        {"a>b", "a>b"},
        {"<>", ""},
        {"<<x>y", "y"},
        {"1 < 2 and 3 > 2", "1  2"},
        {"<a>b<c", "b<c"},
        {"<a\nb>c", "c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::StripRichText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// The limit counts UTF-16 units and leaves out the dots, so 12 letters cut at 11 give 14
// characters. An emoji takes two units: a cut at 3 in "ab😀cd" would split it, so it is dropped
// whole. A negative limit acts as 0, and an empty text gets no dots.
TEST(TextUtilsTest, CutTextAddsDotsOnlyWhenLonger)
{
    const struct { const char* in; int max; const char* out; } cases[] = {
        {"abcdefghijkl", 10, "abcdefghij..."},
        {"abcdefghijkl", 11, "abcdefghijk..."},
        {"abcdefghijkl", 12, "abcdefghijkl"},
        {"abcdefghijkl", 20, "abcdefghijkl"},
        {"abc", 0, "..."},
        {"abc", -3, "..."},
        {"", 0, ""},
        {"", -1, ""},
        {"Nguyễn Văn A", 6, "Nguyễn..."},
        {"ab😀cd", 3, "ab..."},
        {"ab😀cd", 4, "ab😀..."},
        {"😀", 1, "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::CutText(QString::fromUtf8(c.in), c.max), QString::fromUtf8(c.out)) << c.in << " " << c.max;
}

// The number is appended in decimal with its sign. The avatar loader reads references of this form
// to choose a built-in picture.
TEST(TextUtilsTest, FakeNameIgnoresTheName)
{
    EXPECT_EQ(Utils::FakeName(QStringLiteral("anyone"), 47), QStringLiteral("fake47"));
    EXPECT_EQ(Utils::FakeName(QString(), 0), QStringLiteral("fake0"));
    EXPECT_EQ(Utils::FakeName(QStringLiteral("x"), -1), QStringLiteral("fake-1"));
}

// Keys match exactly, without trimming or case folding, and an unknown key gives an empty name.
// The file name cannot be built from the key: "ctn" maps to "avenger".
TEST(TextUtilsTest, BundleFileNamesByGameKey)
{
    const struct { const char* key; const char* file; } cases[] = {
        {"event", "data-release-android-event.dlc"}, {"mnp", "data-release-android-mnp.dlc"},
        {"xeng", "data-release-android-xeng.dlc"}, {"ctn", "data-release-android-avenger.dlc"},
        {"zda", "data-release-android-zda.dlc"}, {"frt", "data-release-android-dragonball.dlc"},
        {"sl7", "data-release-android-monkeyking.dlc"}, {"main", "data-release-android.dlc"},
        {"chest", "data-release-android-chest.dlc"}, {"fish", "data-release-android-fish.dlc"},
        {"bird", "data-release-android-bird.dlc"}, {"slot", ""}, {"", ""}, {"CTN", ""}, {"ctn ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::AssetBundleFileName(QString::fromLatin1(c.key)), QString::fromLatin1(c.file)) << c.key;
}

TEST(TextUtilsTest, IdentificationTexts)
{
    EXPECT_EQ(Utils::ProductVersionTag(), QStringLiteral("ZUDUZUD2"));
    EXPECT_EQ(Utils::PlatformName(), QStringLiteral("android"));
    // The version follows the device layer, whatever the application object says.
    platform::DeviceInfo& device = platform::services().deviceInfo();
    // The device layer is shared by the whole process, so its version is kept here and put back
    // below.
    const QString previous = device.applicationVersion();
    EXPECT_FALSE(Utils::AppVersion().isEmpty());
    EXPECT_EQ(Utils::AppVersion(), previous);
    // The two versions differ on purpose, so reading the wrong source would return 9.9.9.
    QCoreApplication::setApplicationVersion(QStringLiteral("9.9.9"));
    device.setApplicationVersion(QStringLiteral("1.2.3"));
    EXPECT_EQ(Utils::AppVersion(), QStringLiteral("1.2.3"));
    device.setApplicationVersion(previous);
    QCoreApplication::setApplicationVersion(QString());
}

// Filled by the handler below, which keeps messages of any type, so an unexpected one also fails
// the comparison.
QStringList g_logged;

void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_logged.append(message);
}

TEST(TextUtilsTest, LogHookWritesToTheDebugLogOutsideReleaseBuilds)
{
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectMessage);
    // The first message falls under this rule and must vanish; the rules are then reset and the
    // second must arrive.
    QLoggingCategory::setFilterRules(QStringLiteral("portal.net.traffic.debug=false"));
    Utils::Log(QStringLiteral("[SEND] LOGIN_EX"), QStringLiteral("red"));
    QLoggingCategory::setFilterRules(QString());
    Utils::Log(QStringLiteral("[RECV] 144"), QStringLiteral("yellow"));
    // Put back before the checks, so the collector is not left installed.
    qInstallMessageHandler(previous);
#ifdef NDEBUG
    EXPECT_TRUE(g_logged.isEmpty());
#else
    // The colour becomes a prefix in brackets.
    EXPECT_EQ(g_logged, QStringList{QStringLiteral("[yellow] [RECV] 144")});
#endif
}

} // namespace
} // namespace net
