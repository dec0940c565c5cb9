/*
 * Runs one table of addresses through the recording double and the desktop opener and expects the
 * same verdict from both. For the desktop, openable entries are moved to a test scheme whose
 * handler is a local catcher, so what reaches Qt can be compared with the expected list in order.
 */
#include "platform/desktop_address_opener.h"
#include "platform/doubles/recording_address_opener.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace {

using platform::DesktopAddressOpener;
using platform::RecordingAddressOpener;

struct AddressCase {
    QUrl address;
    bool openable;
};

// The refused entries are a null and an empty address, two that QUrl cannot parse and one without
// a scheme.
const QList<AddressCase> AddressCases = {
    {QUrl("https://example.com/recharge?user=a"), true},
    {QUrl("sms:8079?body=ACT%20123"), true},
    {QUrl("market://details?id=com.gameportal.client"), true},
    {QUrl(), false},
    {QUrl(""), false},
    {QUrl("http://exa mple.com/"), false},
    {QUrl("http://[::1"), false},
    {QUrl("no-scheme/path"), false},
};

TEST(RecordingAddressOpener, KeepsEveryOpenableAddressInOrderAndRefusesTheRest)
{
    RecordingAddressOpener opener;
    QList<QUrl> expected;
    for (const AddressCase& c : AddressCases) {
        EXPECT_EQ(opener.open(c.address), c.openable) << c.address.toString().toStdString();
        if (c.openable)
            expected.append(c.address);
    }
    EXPECT_EQ(opener.opened(), expected);
    opener.clear();
    EXPECT_TRUE(opener.opened().isEmpty());
}

TEST(RecordingAddressOpener, CanPlayADeviceThatOpensNothing)
{
    RecordingAddressOpener opener;
    opener.setResult(false);
    EXPECT_FALSE(opener.open(QUrl("https://example.com/")));
    // The address is recorded even though open() reported failure.
    EXPECT_EQ(opener.opened().size(), 1);
}

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> caught;

public slots:
    void catchUrl(const QUrl& url) { caught.append(url); }
};

// The desktop's handler for a scheme is swapped for a catcher, so nothing is launched.
TEST(DesktopAddressOpener, HandsOpenableAddressesToTheDesktop)
{
    UrlCatcher catcher;
    // Qt calls the handler by its name, so catchUrl has to stay a slot taking a QUrl.
    QDesktopServices::setUrlHandler("portaltest", &catcher, "catchUrl");
    DesktopAddressOpener opener;
    QList<QUrl> expected;
    for (const AddressCase& c : AddressCases) {
        QUrl address = c.address;
        // Refused entries go in unchanged: giving "no-scheme/path" a scheme would remove the
        // reason for refusing it.
        if (c.openable)
            address.setScheme("portaltest");
        EXPECT_EQ(opener.open(address), c.openable) << address.toString().toStdString();
        if (c.openable)
            expected.append(address);
    }
    QDesktopServices::unsetUrlHandler("portaltest");
    EXPECT_EQ(catcher.caught, expected);
}

} // namespace

#include "address_opener_tests.moc"
