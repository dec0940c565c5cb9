// The demo's web side: what it serves and refuses, and every address the game rules hand out
// is one of its pages, on this machine.
#include "tools/demo_server/demo_web.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/web_pages.h"
#include "tools/demo_server/wire_fields.h"

#include "tests/qt_print.h"
#include "tests/tools/demo_server/room_client.h"
#include "tools/scripted_server/pump_until.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>

#include <memory>

namespace demo {
namespace {

struct Answer {
    int status = 0;
    QByteArray body;
};

// One GET through Qt's network, processing this thread's events (the web side's) meanwhile.
Answer get(const QUrl& address)
{
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(address)));
    if (!testsupport::pumpUntil([&] { return reply->isFinished(); }, 5000))
        return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// What the web side answers to raw request bytes, up to the closed connection.
QByteArray raw(const DemoWeb& web, const QByteArray& request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(web.root().port()));
    if (!testsupport::pumpUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000))
        return {};
    socket.write(request);
    QByteArray answer;
    testsupport::pumpUntil(
        [&] {
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        5000);
    return answer + socket.readAll();
}

TEST(DemoWeb, ServesItsPagesAndRefusesTheRest)
{
    DemoWeb web;
    ASSERT_TRUE(web.start(0));
    const auto at = [&web](const char* path) { return QUrl(web.root().toString() + QLatin1String(path)); };

    EXPECT_EQ(get(at(kCountryPath)).body, "VN");
    const Answer version = get(at("/gamedata/version.txt?t=1"));
    EXPECT_EQ(version.status, 200);
    EXPECT_EQ(version.body, "Chest|1|65536,Fish|1|65536,Bird|1|65536");
    EXPECT_EQ(get(at("/gamedata/version_ios.txt")).body, version.body);
    // Each bundle is as large as the version file says.
    for (const char* bundle : {"chest", "fish", "bird"}) {
        const Answer file = get(at((QByteArray("/gamedata/data-release-android-") + bundle + ".dlc").constData()));
        EXPECT_EQ(file.status, 200) << bundle;
        EXPECT_EQ(file.body.size(), kBundleBytes) << bundle;
    }
    EXPECT_EQ(get(at("/gamedata/data-release-android-other.dlc")).status, 404);
    EXPECT_EQ(get(at("/../etc/passwd")).status, 404);
    EXPECT_EQ(web.requestedPaths().first(), QByteArray(kCountryPath));

    EXPECT_TRUE(raw(web, "HEAD /country HTTP/1.1\r\nHost: x\r\n\r\n").endsWith("Connection: close\r\n\r\n"));
    EXPECT_TRUE(raw(web, "POST /country HTTP/1.1\r\nHost: x\r\n\r\n").startsWith("HTTP/1.1 405 "));
    EXPECT_TRUE(raw(web, "GET /" + QByteArray(DemoWeb::kMaxRequestBytes, 'a')).startsWith("HTTP/1.1 431 "));
}

// The addresses in the replies of the rules: the country lookup, the lost-password page and the
// event panel's links.
QStringList handedOut(const QUrl& server)
{
    RoomClient client(server);
    if (!client.connected())
        return {};
    QStringList out;
    for (const char* command : {"IP_LOOKUP.URL", "LOST_PWD.URL"}) {
        client.send(command, Fields().string("ZUDUZUD2").bytes);
        out.append(WireReader{client.nextReply().rest}.string());
    }
    client.send("EVENT.LIST");
    WireReader events{client.nextReply().rest};
    const int count = events.byte();
    for (int i = 0; i < count; ++i) {
        events.int32();
        events.string();
        events.string();
        if (const QString link = events.string(); !link.isEmpty())
            out.append(link);
    }
    return out;
}

TEST(DemoWeb, EveryAddressTheRulesHandOutIsOneOfItsPages)
{
    DemoWeb web;
    ASSERT_TRUE(web.start(0));
    RoomFixture f(TableSettings{});
    f.world->setWebRoot(web.root());
    ASSERT_TRUE(f.server.start());
    const QStringList addresses = handedOut(f.server.url());
    ASSERT_EQ(addresses.size(), 4) << addresses.join(' ').toStdString();
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_TRUE(address.startsWith(web.root().toString() + u'/'));
        EXPECT_EQ(get(QUrl(address)).status, 200);
    }
}

} // namespace
} // namespace demo
