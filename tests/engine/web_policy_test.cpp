// The web view's policy as pure logic: which pages and requests pass, and what becomes of a
// navigation by its host, its scheme, how it started and who started it.
#include "engine/web/web_policy.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

using engine::WebPolicy;
using Navigation = WebPolicy::Navigation;
using Verdict = WebPolicy::Verdict;

// One listed host, https required, and one handed-out host, in that order. The .invalid names are
// reserved and never belong to a real site, and these tests judge addresses without opening them.
WebPolicy accountPolicy()
{
    return WebPolicy{{QStringLiteral("pages.portal.invalid")}, true, {QStringLiteral("captcha.example.invalid")}};
}

// The host must match as a whole, and the scheme and user part must pass too. Port, path, query
// and fragment play no part, which is why :8443/x?y=1#z still passes.
TEST(WebPolicyTest, PagesAndRequestsPassOnTheListedAndHandedOutHostsOnly)
{
    struct Case {
        const char* address;
        bool allowed;
    };
    const QList<Case> cases = {
        {"https://pages.portal.invalid/activate", true},
        {"https://PAGES.Portal.invalid/", true},
        {"https://pages.portal.invalid:8443/x?y=1#z", true},
        {"https://captcha.example.invalid/page", true},
        {"https://other.example.invalid/", false},
        {"https://sub.pages.portal.invalid/", false},
        {"https://pages.portal.invalid.other.invalid/", false},
        {"http://pages.portal.invalid/", false},
        {"http://captcha.example.invalid/", false},
        {"https://pages.portal.invalid@other.example.invalid/", false},
        {"https://user:pw@pages.portal.invalid/", false},
        {"wss://pages.portal.invalid/", false},
        {"ftp://pages.portal.invalid/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"about:blank", false},
        {"", false},
    };
    const WebPolicy policy = accountPolicy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(policy.allows(QUrl(QString::fromLatin1(c.address))), c.allowed);
    }
}

TEST(WebPolicyTest, PlainHttpPassesOnlyWhenAllowed)
{
    WebPolicy policy = accountPolicy();
    // Lifts the scheme rule alone: the two known hosts now pass over http, while an unknown host
    // and an address with a user name are still refused.
    policy.httpsOnly = false;
    EXPECT_TRUE(policy.allows(QUrl(QStringLiteral("http://pages.portal.invalid/"))));
    EXPECT_TRUE(policy.allows(QUrl(QStringLiteral("http://captcha.example.invalid/"))));
    EXPECT_FALSE(policy.allows(QUrl(QStringLiteral("http://other.example.invalid/"))));
    EXPECT_FALSE(policy.allows(QUrl(QStringLiteral("http://x@pages.portal.invalid/"))));
    // A default policy lists no hosts, so it refuses even a plain https page.
    EXPECT_FALSE(WebPolicy().allows(QUrl(QStringLiteral("https://pages.portal.invalid/"))));
}

// An address the policy allows is loaded however the navigation began. For the rest, OpenOutside
// needs four things at once: a clicked link, the main frame, the user's own action and an http or
// https address. If one is missing the verdict is Refuse.
TEST(WebPolicyTest, OnlyThePlayersClickOnALinkInThePageLeavesForTheBrowser)
{
    struct Case {
        const char* name;
        const char* address;
        // How and byUser are separate because a script can also set off a link click: LinkClicked
        // with byUser false is refused for a foreign host, as is Other with byUser true.
        Navigation how;
        bool mainFrame;
        bool byUser;
        Verdict verdict;
    };
    const QList<Case> cases = {
        {"a listed page, clicked", "https://pages.portal.invalid/next", Navigation::LinkClicked, true, true, Verdict::Load},
        {"a listed page, by a script", "https://pages.portal.invalid/next", Navigation::LinkClicked, true, false,
         Verdict::Load},
        {"a handed-out page, redirected to", "https://captcha.example.invalid/p", Navigation::Redirect, true, false,
         Verdict::Load},
        {"a handed-out frame", "https://captcha.example.invalid/frame", Navigation::Other, false, false, Verdict::Load},
        {"the empty page of a frame", "about:blank", Navigation::Other, false, false, Verdict::Load},
        {"another host, the player's click", "https://other.example.invalid/offer", Navigation::LinkClicked, true, true,
         Verdict::OpenOutside},
        {"another host over http, the player's click", "http://other.example.invalid/", Navigation::LinkClicked, true,
         true, Verdict::OpenOutside},
        {"plain http on a listed host, the player's click", "http://pages.portal.invalid/", Navigation::LinkClicked,
         true, true, Verdict::OpenOutside},
        {"another host, a script's click", "https://other.example.invalid/offer", Navigation::LinkClicked, true, false,
         Verdict::Refuse},
        {"another host, a script's move", "https://other.example.invalid/", Navigation::Other, true, false,
         Verdict::Refuse},
        {"another host, a script's move right after input", "https://other.example.invalid/", Navigation::Other, true,
         true, Verdict::Refuse},
        {"another host, a redirect", "https://other.example.invalid/", Navigation::Redirect, true, true,
         Verdict::Refuse},
        {"another host, a form sent", "https://other.example.invalid/", Navigation::FormSubmitted, true, true,
         Verdict::Refuse},
        {"another host, typed", "https://other.example.invalid/", Navigation::Typed, true, true, Verdict::Refuse},
        {"another host, back", "https://other.example.invalid/", Navigation::BackForward, true, true, Verdict::Refuse},
        {"another host, reloaded", "https://other.example.invalid/", Navigation::Reload, true, true, Verdict::Refuse},
        {"another host in a frame, clicked", "https://other.example.invalid/", Navigation::LinkClicked, false, true,
         Verdict::Refuse},
        {"a script address, clicked", "javascript:alert(1)", Navigation::LinkClicked, true, true, Verdict::Refuse},
        {"a file, clicked", "file:///etc/passwd", Navigation::LinkClicked, true, true, Verdict::Refuse},
        {"a text message, clicked", "sms:0000?body=x", Navigation::LinkClicked, true, true, Verdict::Refuse},
        {"a data page, clicked", "data:text/html,<b>x</b>", Navigation::LinkClicked, true, true, Verdict::Refuse},
    };
    const WebPolicy policy = accountPolicy();
    for (const Case& c : cases) {
        // Names the row in a failure message, as the check itself sits in one shared line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(policy.judge(QUrl(QString::fromLatin1(c.address)), c.how, c.mainFrame, c.byUser), c.verdict);
    }
}

TEST(WebPolicyTest, ASecurePageIsHttpsWithAHostAndNoUserName)
{
    struct Case {
        const char* address;
        bool secure;
    };
    const QList<Case> cases = {
        {"https://captcha.example.invalid/page?id=1", true},
        {"https://10.1.2.3:8443/", true},
        {"http://captcha.example.invalid/", false},
        {"https://a@captcha.example.invalid/", false},
        {"https:///path-only", false},
        {"https://exa mple", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Called on the type and not on a policy object, so no list or https setting can affect
        // the answer.
        EXPECT_EQ(WebPolicy::isSecurePage(QUrl(QString::fromLatin1(c.address))), c.secure);
    }
}

} // namespace
