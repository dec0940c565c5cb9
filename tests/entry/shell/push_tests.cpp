// The push-service layer: the desktop one only logs, the recording one records, and the
// registry hands out whichever is current.
#include "platform/desktop_push_service.h"
#include "platform/doubles/recording_push_service.h"
#include "platform/services.h"
#include "tests/support/shell_world.h"

#include <gtest/gtest.h>

namespace entry::test {

using testsupport::LogCatcher;
namespace {

// Walks the registry through its three states: default, replaced, and default again after a null.
TEST(PushServiceTest, RegistryDefaultsToTheDesktopLayer)
{
    // The registry is shared by the whole process, so a service set by another test could still be
    // current here.
    platform::services().restoreDefaults();
    EXPECT_NE(dynamic_cast<platform::DesktopPushService*>(&platform::services().push()), nullptr);
    auto recording = std::make_unique<platform::RecordingPushService>();
    // The address must be taken before the move, since the unique_ptr is null afterwards.
    // Comparing addresses proves that the very same object is handed out.
    platform::PushService* mine = recording.get();
    platform::services().setPush(std::move(recording));
    EXPECT_EQ(&platform::services().push(), mine);
    // Null means back to the default, not no service at all. It also leaves the registry as the
    // next test expects it.
    platform::services().setPush(nullptr);
    EXPECT_NE(dynamic_cast<platform::DesktopPushService*>(&platform::services().push()), nullptr);
}

TEST(PushServiceTest, DesktopLayerLogsTheSetUpAndKeepsNoHandler)
{
    LogCatcher log;
    platform::DesktopPushService push;
    int opened = 0;
    push.begin(QStringLiteral("app-1"), [&opened](const QString&) { ++opened; });
    push.endSetUp();
    push.setInFocusDisplay(platform::PushService::InFocusDisplay::Notification);
    EXPECT_EQ(log.count(QStringLiteral("app-1")), 1);
    // Three calls were made and three matches are expected, while the id, which only begin
    // receives, matches once.
    EXPECT_EQ(log.count(QStringLiteral("Push service")), 3);
    EXPECT_EQ(opened, 0);
}

TEST(PushServiceTest, RecordingLayerRecordsInOrderAndOpensNotifications)
{
    platform::RecordingPushService push;
    EXPECT_FALSE(push.openNotification(QStringLiteral("early"))) << "no handler before begin";
    QStringList payloads;
    QStringList probed;
    // The probe is set before begin, so it hears every recorded call and must end with the same
    // list as calls().
    push.setProbe([&probed](const QString& call) { probed.append(call); });
    push.begin(QStringLiteral("app-2"), [&payloads](const QString& p) { payloads.append(p); });
    push.endSetUp();
    for (auto display : {platform::PushService::InFocusDisplay::None, platform::PushService::InFocusDisplay::InAppAlert,
                         platform::PushService::InFocusDisplay::Notification})
        push.setInFocusDisplay(display);
    // The list starts at begin: the early openNotification was refused and left no entry.
    const QStringList expected = {QStringLiteral("begin app-2"), QStringLiteral("endSetUp"), QStringLiteral("inFocus none"),
                                  QStringLiteral("inFocus in-app alert"), QStringLiteral("inFocus notification")};
    EXPECT_EQ(push.calls(), expected);
    EXPECT_EQ(probed, expected);
    // Once begin has stored a handler the call returns true, and the payload must reach the
    // handler unchanged.
    EXPECT_TRUE(push.openNotification(QStringLiteral("{\"id\":1}")));
    EXPECT_EQ(payloads, QStringList{QStringLiteral("{\"id\":1}")});
}

} // namespace
} // namespace entry::test
