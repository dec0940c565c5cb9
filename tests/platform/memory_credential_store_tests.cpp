/*
 * Tests the in-memory credential store. Its calls take effect in the order they are made, while
 * their answers arrive later through the event loop and are dropped once the store is gone; peek,
 * contains and size look at the contents without waiting. The tests therefore make their calls
 * first and let the answers in with waitUntil.
 */
#include "platform/doubles/memory_credential_store.h"

#include "tests/platform/event_wait.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

namespace {

using platform::MemoryCredentialStore;
using platform::test::waitUntil;

TEST(MemoryCredentialStore, WritesReadsOverwritesAndRemoves)
{
    MemoryCredentialStore store;
    QStringList log;
    // Makes a callback that logs its label and result; a true result prints as 1, giving
    // "write:1".
    auto done = [&log](const char* what) {
        return [&log, what](bool ok) { log << QString("%1:%2").arg(what).arg(ok); };
    };
    auto read = [&log](std::optional<QString> secret) { log << "read:" + secret.value_or("<none>"); };

    // Eight calls are made before the event loop runs. The reads must still see the state at their
    // own place in the order: nothing, the first secret, the second, then nothing again.
    store.read("pass", read);
    store.write("pass", "mật khẩu 1", done("write"));
    store.read("pass", read);
    store.write("pass", "second", done("write"));
    store.read("pass", read);
    store.remove("pass", done("remove"));
    store.read("pass", read);
    // Removing a key that is already gone still answers true.
    store.remove("pass", done("remove"));

    EXPECT_TRUE(log.isEmpty()) << "answers must come from the event loop, not inside the call";
    ASSERT_TRUE(waitUntil([&] { return log.size() == 8; }));
    EXPECT_EQ(log, QStringList({"read:<none>", "write:1", "read:mật khẩu 1", "write:1", "read:second", "remove:1",
                       "read:<none>", "remove:1"}));
    EXPECT_FALSE(store.contains("pass"));
}

TEST(MemoryCredentialStore, KeysAreSeparateAndEmptySecretsAreKept)
{
    MemoryCredentialStore store;
    // An empty callback is allowed. The peeks below run without the event loop, so a write has to
    // change the contents inside the call.
    store.write("a", "1", {});
    store.write("b", "", {});
    EXPECT_EQ(store.peek("a"), QString("1"));
    EXPECT_EQ(store.peek("b"), QString(""));
    EXPECT_EQ(store.peek("c"), std::nullopt);
    EXPECT_EQ(store.size(), 2);

    // Starts with a value no answer gives, so an untouched variable cannot pass for the kept empty
    // secret.
    std::optional<QString> got = QString("unset");
    bool answered = false;
    store.read("b", [&](std::optional<QString> secret) {
        got = secret;
        answered = true;
    });
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_EQ(got, QString(""));
}

TEST(MemoryCredentialStore, UnavailableStorageKeepsNothing)
{
    MemoryCredentialStore store;
    store.write("pass", "old", {});
    store.setAvailable(false);

    int answers = 0;
    // The flags start opposite to the expected answers, so they can pass only if a callback really
    // set them.
    bool writeOk = true;
    bool removeOk = true;
    std::optional<QString> got = QString("unset");
    store.write("pass", "new", [&](bool ok) {
        writeOk = ok;
        ++answers;
    });
    store.read("pass", [&](std::optional<QString> secret) {
        got = secret;
        ++answers;
    });
    store.remove("pass", [&](bool ok) {
        removeOk = ok;
        ++answers;
    });
    bool available = true;
    store.checkAvailable([&](bool ok) {
        available = ok;
        ++answers;
    });
    ASSERT_TRUE(waitUntil([&] { return answers == 4; }));
    EXPECT_FALSE(available);
    EXPECT_FALSE(writeOk);
    EXPECT_FALSE(removeOk);
    EXPECT_EQ(got, std::nullopt);

    store.setAvailable(true);
    // The old secret survives, so neither the refused write nor the refused remove touched it.
    EXPECT_EQ(store.peek("pass"), QString("old"));
}

TEST(MemoryCredentialStore, AnswersAreDroppedWithTheStore)
{
    bool called = false;
    auto store = std::make_unique<MemoryCredentialStore>();
    store->write("pass", "x", [&](bool) { called = true; });
    store->read("pass", [&](std::optional<QString>) { called = true; });
    store.reset();
    bool never = false;
    // The condition stays false on purpose: the wait spends its full 50 ms running the event loop,
    // which gives a stray answer time to arrive, and its result is not needed.
    waitUntil([&] { return never; }, 50);
    EXPECT_FALSE(called);
}

} // namespace
