/*
 * Turns the callback calls of a credential store into plain calls that return their answer, and
 * searches a folder tree for a secret left in clear. The store helpers pass runToAnswer a lambda
 * that starts the call; it then runs the event loop until the callback delivers or the time limit
 * passes.
 */
#include "tests/platform/keychain_steps.h"

#include "tests/platform/event_wait.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

namespace platform::test {

namespace {

constexpr int AnswerTimeoutMs = 15000;

template <typename Result, typename Call>
Result runToAnswer(Call call, Result failed)
{
    // For readNow, Result is itself an optional: the outer one tells whether an answer came, and
    // an empty inner one is a real answer meaning no secret.
    std::optional<Result> answer;
    call([&answer](Result result) { answer.emplace(std::move(result)); });
    const bool answered = waitUntil([&] { return answer.has_value(); }, AnswerTimeoutMs);
    flushDeferredDeletes();
    EXPECT_TRUE(answered) << "the storage did not answer";
    return answered ? *answer : failed;
}

} // namespace

bool writeNow(CredentialStore& store, const QString& key, const QString& secret)
{
    return runToAnswer<bool>([&](CredentialStore::DoneCallback done) { store.write(key, secret, std::move(done)); }, false);
}

std::optional<QString> readNow(CredentialStore& store, const QString& key)
{
    return runToAnswer<std::optional<QString>>(
        [&](CredentialStore::ReadCallback done) { store.read(key, std::move(done)); }, std::nullopt);
}

bool removeNow(CredentialStore& store, const QString& key)
{
    return runToAnswer<bool>([&](CredentialStore::DoneCallback done) { store.remove(key, std::move(done)); }, false);
}

bool availableNow(CredentialStore& store)
{
    return runToAnswer<bool>([&](CredentialStore::DoneCallback done) { store.checkAvailable(std::move(done)); }, false);
}

QStringList filesHolding(const QString& root, const QString& secret)
{
    const QByteArray utf8 = secret.toUtf8();
    // QString holds two bytes per UTF-16 unit in the machine's byte order, so "ab" is searched as
    // four bytes.
    const QByteArray utf16(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2);
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // Files that cannot be opened are passed over, so an empty result speaks for the readable
        // ones.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = file.readAll();
        if (content.contains(utf8) || content.contains(utf16))
            found << path;
    }
    return found;
}

} // namespace platform::test
