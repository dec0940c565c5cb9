/*
 * Follows a link from plain text to the opened page. markUpLinks() finds the addresses and returns
 * the markup together with their places in the text; the label tells which address lies under a
 * world point and reports taps through onClicked(); openLinkAddress() decides which addresses
 * reach the platform's opener. A recording opener takes the platform's place there, so the test
 * can read what would have been opened.
 */
#include "core/ui/link_label.h"
#include "core/ui/link_markup.h"
#include "core/ui/link_opener.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/markup.h"
#include "platform/doubles/recording_address_opener.h"
#include "platform/services.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The markup expected around one link. The address is inserted as given, so a case with special
// characters has to pass it already escaped.
QString link(const QString& address)
{
    return "<color=#40A0FF><i>" + address + "</i></color>";
}

struct MarkupCase {
    QString text;
    QString markup;
    // The addresses as they read in the text, unescaped, in order and with repeats kept.
    QStringList addresses;
};
// GoogleTest finds this overload by the argument's type and uses it to name a case by its text in
// messages.
void PrintTo(const MarkupCase& c, std::ostream* os)
{
    *os << '"' << c.text.toStdString() << '"';
}

class LinkMarkup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(LinkMarkup, MarksEachMatchInPlace)
{
    const MarkupCase& c = GetParam();
    const ui::MarkedLinks marked = ui::markUpLinks(c.text);
    EXPECT_EQ(marked.markup, c.markup);
    QStringList addresses;
    for (const ui::LinkSpan& span : marked.links) {
        addresses << span.address;
        EXPECT_EQ(c.text.mid(span.start, span.length), span.address) << "spans are places in the shown text";
    }
    EXPECT_EQ(addresses, c.addresses);
    EXPECT_EQ(markupToPlain(marked.markup), c.text) << "everything shows as it came";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkMarkup,
    ::testing::Values(
        MarkupCase{"", "", {}},
        MarkupCase{"Xem https://a.vn/x.", "Xem " + link("https://a.vn/x") + ".", {"https://a.vn/x"}},
        // An address that starts another one stays out of the other's link.
        MarkupCase{"https://a.vn và https://a.vn/tin", link("https://a.vn") + " và " + link("https://a.vn/tin"),
                   {"https://a.vn", "https://a.vn/tin"}},
        MarkupCase{"www.a.vn hoặc www.a.vn", link("www.a.vn") + " hoặc " + link("www.a.vn"), {"www.a.vn", "www.a.vn"}},
        MarkupCase{"<b>x</b> & <color=red>y", "&lt;b>x&lt;/b> &amp; &lt;color=red>y", {}},
        MarkupCase{"http://a.vn/?p=1&q=<2>", link("http://a.vn/?p=1&amp;q=&lt;2") + ">", {"http://a.vn/?p=1&q=<2"}},
        MarkupCase{"ftp://a.vn wwwxvn", "ftp://a.vn wwwxvn", {}}));

class LinkLabelTest : public ::testing::Test {
protected:
    Engine engine;
    ui::LinkUGUIText* label = nullptr;
    Node* node = nullptr;

    void SetUp() override
    {
        Layout l(&engine.root(), "Label");
        l.size(900, 120);
        node = l;
        label = l.component<ui::LinkUGUIText>("Xem https://a.vn và https://a.vn/tin nhé", 24);
    }
    // World point at the label's first line, `x` from its left edge.
    QPointF onFirstLine(double x) const { return node->localToWorld(QPointF(-450 + x, 60 - 14)); }
};

TEST_F(LinkLabelTest, HitTestingFindsEachLinkByPlace)
{
    QStringList runs;
    // Sweeps the line in steps of 2 and notes an address only when it changes. The first address
    // is also the beginning of the second, so the two runs show that the place decides and not the
    // wording.
    for (double x = 0; x < 900; x += 2) {
        const QString at = label->linkAt(onFirstLine(x));
        if (!at.isEmpty() && (runs.isEmpty() || runs.back() != at))
            runs << at;
    }
    EXPECT_EQ(runs, QStringList({"https://a.vn", "https://a.vn/tin"}));
    EXPECT_TRUE(label->linkAt(onFirstLine(2)).isEmpty()) << "plain text";
    EXPECT_TRUE(label->linkAt(onFirstLine(890)).isEmpty()) << "past the end of the line";
    EXPECT_TRUE(label->linkAt(node->localToWorld(QPointF(0, -50))).isEmpty()) << "below the text";
}

TEST_F(LinkLabelTest, ATapOnALinkReportsItsAddressOnce)
{
    QStringList clicked;
    label->onClicked().subscribe([&](const QString& a) { clicked << a; });
    double onLink = -1;
    // Finds the leftmost point of the second link; the clicks go 4 further in, clear of its edge.
    for (double x = 0; x < 900 && onLink < 0; x += 2)
        if (label->linkAt(onFirstLine(x)) == "https://a.vn/tin")
            onLink = x;
    ASSERT_GE(onLink, 0);
    engine.input().click(onFirstLine(onLink + 4));
    engine.input().click(onFirstLine(2));
    EXPECT_EQ(clicked, QStringList({"https://a.vn/tin"}));

    label->SetText("no links here");
    // The same point held a link a moment ago, so this checks that the old link areas went with
    // the old text.
    engine.input().click(onFirstLine(onLink + 4));
    EXPECT_EQ(clicked.size(), 1);
}

struct OpenCase {
    QString address;
    bool opens;
    QString url;
};
void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << '"' << c.address.toStdString() << '"';
}

class LinkOpening : public ::testing::TestWithParam<OpenCase> {};

TEST_P(LinkOpening, OnlyWebPagesOpen)
{
    auto recorder = std::make_unique<platform::RecordingAddressOpener>();
    // The services take ownership of the recorder, so this pointer is for reading only, and only
    // until restoreDefaults().
    auto* seen = recorder.get();
    platform::services().setAddressOpener(std::move(recorder));
    const OpenCase& c = GetParam();
    EXPECT_EQ(ui::openLinkAddress(c.address), c.opens);
    if (c.opens) {
        ASSERT_EQ(seen->opened().size(), 1);
        EXPECT_EQ(seen->opened().front().toString(), c.url);
    } else {
        EXPECT_TRUE(seen->opened().isEmpty());
    }
    platform::services().restoreDefaults();
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkOpening,
                         ::testing::Values(OpenCase{"https://a.vn/x?y=1", true, "https://a.vn/x?y=1"},
                                           OpenCase{"www.a.vn", true, "http://www.a.vn"},
                                           OpenCase{"HTTP://A.VN", true, "http://a.vn"},
                                           OpenCase{"javascript:alert(1)", false, {}},
                                           OpenCase{"file:///etc/passwd", false, {}},
                                           OpenCase{"sms:123", false, {}},
                                           OpenCase{"http://", false, {}},
                                           OpenCase{"", false, {}}));

} // namespace
