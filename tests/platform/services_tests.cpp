/*
 * Checks the registry that hands out the platform layers: what it serves by default, how a
 * replacement takes over and how the defaults return. The tests reach the program's shared
 * registry through services() and tell the concrete type behind a returned reference with is().
 * That registry outlives a single test, so the fixture puts the defaults back after each one.
 */
#include "platform/desktop_address_opener.h"
#include "platform/desktop_data_folder.h"
#include "platform/desktop_device_info.h"
#include "platform/doubles/fixed_data_folder.h"
#include "platform/doubles/fixed_device_info.h"
#include "platform/keychain_credential_store.h"
#include "platform/doubles/memory_credential_store.h"
#include "platform/doubles/recording_address_opener.h"
#include "platform/doubles/seeded_random.h"
#include "platform/services.h"
#include "platform/system_random.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUuid>

namespace {

using namespace platform;

class ServicesTest : public testing::Test {
protected:
    // GoogleTest calls this even after a fatal assertion has ended the test body, so a replaced
    // layer does not carry over into the next test.
    void TearDown() override { services().restoreDefaults(); }
};

// The pointer form of dynamic_cast gives null on a mismatch, where the reference form would throw.
// Layer is deduced from the argument, so callers name only the expected type.
template <typename Expected, typename Layer>
bool is(Layer& layer)
{
    return dynamic_cast<Expected*>(&layer) != nullptr;
}

TEST_F(ServicesTest, DesktopLayersByDefault)
{
    Services& s = services();
    EXPECT_EQ(&s, &services());
    EXPECT_TRUE(is<DesktopAddressOpener>(s.addressOpener()));
    EXPECT_TRUE(is<DesktopDeviceInfo>(s.deviceInfo()));
    EXPECT_TRUE(is<DesktopDataFolder>(s.dataFolder()));
    EXPECT_TRUE(is<SystemRandom>(s.random()));
    EXPECT_TRUE(is<KeychainCredentialStore>(s.credentials()));
    EXPECT_EQ(static_cast<KeychainCredentialStore&>(s.credentials()).serviceName(), "GamePortal");
    EXPECT_EQ(&s.random(), &s.random());
}

TEST_F(ServicesTest, ReplacedLayersAreServedAndDefaultsComeBack)
{
    Services& s = services();
    auto opener = std::make_unique<RecordingAddressOpener>();
    // Taken before the move, since opener is null afterwards. The pointer stays usable while the
    // registry holds the object, so it is not used after restoreDefaults().
    RecordingAddressOpener* openerSeen = opener.get();
    s.setAddressOpener(std::move(opener));
    s.setDeviceInfo(std::make_unique<FixedDeviceInfo>("dev", PlatformKind::IPhone));
    s.setDataFolder(std::make_unique<FixedDataFolder>("/nonexistent-for-test"));
    s.setRandom(std::make_unique<SeededRandom>(3));
    s.setCredentials(std::make_unique<MemoryCredentialStore>());

    EXPECT_EQ(&s.addressOpener(), openerSeen);
    EXPECT_TRUE(s.addressOpener().open(QUrl("https://example.com/")));
    EXPECT_EQ(openerSeen->opened().size(), 1);
    EXPECT_EQ(s.deviceInfo().platformKind(), PlatformKind::IPhone);
    EXPECT_TRUE(is<FixedDataFolder>(s.dataFolder()));
    EXPECT_TRUE(is<SeededRandom>(s.random()));
    EXPECT_TRUE(is<MemoryCredentialStore>(s.credentials()));

    // Null brings back the default of this one layer; the others keep their replacements, as the
    // device info shows.
    s.setRandom(nullptr);
    EXPECT_TRUE(is<SystemRandom>(s.random()));
    EXPECT_TRUE(is<FixedDeviceInfo>(s.deviceInfo()));

    s.restoreDefaults();
    EXPECT_TRUE(is<DesktopAddressOpener>(s.addressOpener()));
    EXPECT_TRUE(is<DesktopDeviceInfo>(s.deviceInfo()));
    EXPECT_TRUE(is<DesktopDataFolder>(s.dataFolder()));
    EXPECT_TRUE(is<KeychainCredentialStore>(s.credentials()));
}

TEST_F(ServicesTest, OwnRegistryIsIndependentOfTheProgramsOne)
{
    Services own;
    own.setRandom(std::make_unique<SeededRandom>(1));
    EXPECT_TRUE(is<SeededRandom>(own.random()));
    EXPECT_TRUE(is<SystemRandom>(services().random()));
}

TEST_F(ServicesTest, DefaultDeviceIdIsStable)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    services().setDataFolder(std::make_unique<FixedDataFolder>(temp.path()));
    const QString id = services().deviceInfo().deviceId();
    // fromString gives a null QUuid for text that is not a UUID, so this checks the form of the id
    // too.
    EXPECT_FALSE(QUuid::fromString(id).isNull());
    EXPECT_EQ(services().deviceInfo().deviceId(), id);
}

} // namespace
