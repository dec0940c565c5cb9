/*
 * Downloads a bundle from a local web server onto a path that already holds an older one, and
 * checks which of the two is on disk afterwards. A transfer starts when its BundleDownload is
 * constructed and moves on only while waitFinished() runs the event loop. Finished does not mean
 * succeeded, so the tests check both. Whatever the outcome, the target holds one whole bundle, old
 * or new.
 */
#include "lobby/game_entry/download.h"
#include "tests/support/http_responder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lobby {
namespace {

// The bundle's address: answers with `status` and the first `sent` bytes of `body` while
// declaring all of it (a short body is a cut transfer). With `hold` it answers nothing and
// keeps the connection open.
class Responder {
public:
    // With a body of 1000 bytes and `sent` 500, the reply declares 1000 and delivers 500.
    Responder(QByteArray body, qsizetype sent, int status = 200, bool hold = false)
    {
        m_http.route(path(), {status, body.left(sent), {}, body.size(), hold});
    }
    QUrl url() const { return m_http.url(path()); }

private:
    static QString path() { return QStringLiteral("/gamedata/b.dlc"); }
    testsupport::HttpResponder m_http;
};

// Gives up after 5 seconds, so a stalled transfer fails the test instead of hanging it. True also
// for a download that ended in an error.
bool waitFinished(const BundleDownload& download)
{
    QDeadlineTimer deadline(5000);
    while (!download.finished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return download.finished();
}

// The marker keeps a missing file apart from an empty one in a failed comparison.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class RoadDownload : public ::testing::Test {
protected:
    void SetUp() override
    {
        target = dir.filePath(QStringLiteral("b.dlc"));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the good old bundle");
    }
    // The dot at the end of the filter matches names such as "b.dlc.part" but not the bundle
    // "b.dlc" itself.
    QStringList leftovers() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("b.dlc."));
    }

    QTemporaryDir dir;
    QString target;
};

TEST_F(RoadDownload, ACompleteDownloadReplacesTheFileAndReportsProgressByTheReplyLength)
{
    const QByteArray body(200000, 'z');
    Responder responder(body, body.size());
    BundleDownload download(responder.url(), target);
    ASSERT_TRUE(waitFinished(download));
    ASSERT_TRUE(download.succeeded()) << download.errorText().toStdString();
    EXPECT_EQ(download.total(), body.size());
    // The reply's length counts, not the expected size the lobby was told.
    EXPECT_DOUBLE_EQ(download.progress(10), 1.0);
    EXPECT_EQ(readFile(target), body);
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(RoadDownload, AFailedDownloadLeavesTheOldFile)
{
    struct Case {
        const char* name;
        qsizetype sent;
        int status;
    };
    // The first case has a good status but half the bytes, the second all its bytes but a bad
    // status: either fault alone has to fail the download.
    const Case cases[] = {
        {"cut short", 500, 200},
        {"server error", 1000, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Responder responder(QByteArray(1000, 'n'), c.sent, c.status);
        BundleDownload download(responder.url(), target);
        ASSERT_TRUE(waitFinished(download));
        EXPECT_FALSE(download.succeeded());
        EXPECT_EQ(readFile(target), QByteArray("the good old bundle"));
        EXPECT_TRUE(leftovers().isEmpty());
    }
}

TEST_F(RoadDownload, ASecondTransferOfTheSameBundleAbortsTheFirst)
{
    // The held reply keeps the first transfer open, so only the second one can end it.
    Responder slow(QByteArray(), 0, 200, true);
    BundleDownload first(slow.url(), target);
    const QByteArray body("the new bundle");
    Responder fast(body, body.size());
    BundleDownload second(fast.url(), target);
    // Checked before the event loop runs again: the first transfer is ended while the second is
    // being constructed.
    EXPECT_TRUE(first.finished());
    EXPECT_FALSE(first.succeeded());
    ASSERT_TRUE(waitFinished(second));
    EXPECT_TRUE(second.succeeded()) << second.errorText().toStdString();
    EXPECT_EQ(readFile(target), body);
}

TEST_F(RoadDownload, OnlyWebAddressesAreFetched)
{
    // The address names a file that exists, so the failure comes from its scheme and not from a
    // missing source. It is refused in the constructor, without waiting.
    BundleDownload download(QUrl::fromLocalFile(target), target);
    EXPECT_TRUE(download.finished());
    EXPECT_FALSE(download.succeeded());
    EXPECT_EQ(readFile(target), QByteArray("the good old bundle"));
}

} // namespace
} // namespace lobby
