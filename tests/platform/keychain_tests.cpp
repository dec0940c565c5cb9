/*
 * Runs KeychainCredentialStore against a live secret service through the waiting helpers. The
 * cases cover overwriting and removal, separation by service name, and a store destroyed while its
 * write is pending. Secrets outlive the store objects, so each case works under a random key and
 * removes what it wrote on reaching its end.
 */
#include "platform/keychain_credential_store.h"

#include "tests/platform/event_wait.h"
#include "tests/platform/keychain_steps.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QUuid>

#include <memory>

namespace {

using platform::KeychainCredentialStore;
using namespace platform::test;

// The keyring is shared by the tests of a run; a random key keeps a leftover of a failed test from
// being read as this one's secret.
QString uniqueKey()
{
    return "test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// These talk to a real secret service: with_keyring.sh gives each run its own session bus,
// an unlocked keyring and a throwaway HOME, and sets this variable.
class RealSecretService : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so a run without the script
        // does not touch the user's own keyring.
        if (qEnvironmentVariable("PORTAL_TEST_KEYRING") != "1")
            FAIL() << "run through tests/platform/with_keyring.sh";
    }
};

TEST_F(RealSecretService, KeepsOverwritesAndRemovesASecret)
{
    KeychainCredentialStore store;
    const QString key = uniqueKey();
    // Holds letters outside Latin-1, so a lossy conversion on the way in or out would show.
    const QString first = "Mật khẩu " + QUuid::createUuid().toString();
    const QString second = "second-" + QUuid::createUuid().toString();

    EXPECT_TRUE(availableNow(store));
    EXPECT_EQ(readNow(store, key), std::nullopt);
    ASSERT_TRUE(writeNow(store, key, first));
    EXPECT_EQ(readNow(store, key), first);
    ASSERT_TRUE(writeNow(store, key, second));
    EXPECT_EQ(readNow(store, key), second);

    // A fresh store of the same service finds what the first one kept.
    KeychainCredentialStore other;
    EXPECT_EQ(readNow(other, key), second);

    // Both secrets are searched for, since the overwritten one could linger on disk as well.
    EXPECT_TRUE(filesHolding(QDir::homePath(), first).isEmpty());
    EXPECT_TRUE(filesHolding(QDir::homePath(), second).isEmpty());

    EXPECT_TRUE(removeNow(store, key));
    EXPECT_EQ(readNow(store, key), std::nullopt);
    EXPECT_TRUE(removeNow(store, key)) << "removing an absent secret counts as done";
}

TEST_F(RealSecretService, ServicesDoNotShareSecrets)
{
    KeychainCredentialStore portal;
    KeychainCredentialStore elsewhere("OtherService");
    EXPECT_EQ(elsewhere.serviceName(), "OtherService");
    const QString key = uniqueKey();

    ASSERT_TRUE(writeNow(portal, key, "portal-secret"));
    EXPECT_EQ(readNow(elsewhere, key), std::nullopt);
    ASSERT_TRUE(writeNow(elsewhere, key, "other-secret"));
    EXPECT_EQ(readNow(portal, key), QString("portal-secret"));

    // The new name must apply to later calls on the same object, which now sees the entry written
    // through portal.
    elsewhere.setServiceName(KeychainCredentialStore::DefaultServiceName);
    EXPECT_EQ(readNow(elsewhere, key), QString("portal-secret"));

    EXPECT_TRUE(removeNow(portal, key));
    elsewhere.setServiceName("OtherService");
    EXPECT_EQ(readNow(elsewhere, key), QString("other-secret"));
    EXPECT_TRUE(removeNow(elsewhere, key));
}

TEST_F(RealSecretService, AnswerOfADestroyedStoreIsDropped)
{
    const QString key = uniqueKey();
    bool called = false;
    auto store = std::make_unique<KeychainCredentialStore>();
    store->write(key, "short-lived", [&](bool) { called = true; });
    store.reset();

    // The job still runs to its end; a store made afterwards sees its result.
    KeychainCredentialStore later;
    EXPECT_EQ(readNow(later, key), QString("short-lived"));
    // Checked after readNow has run the event loop, so a late answer has had its chance to arrive.
    EXPECT_FALSE(called);
    EXPECT_TRUE(removeNow(later, key));
}

} // namespace
