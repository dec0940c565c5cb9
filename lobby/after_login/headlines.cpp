/*
 * Fills the lobby's scrolling headline from two replies and asks for the store-review flag
 * alongside. requestHeadlines sends the requests; onHonour and onHeadlines both add to
 * m_headlineLines, and only onHeadlines hands the list to the ticker, so the order in which the
 * replies arrive decides what scrolls. setTicker has to come before the replies, or the lines are
 * collected without being shown.
 */
#include "lobby/after_login/headlines.h"

#include "core/net/identification.h"
#include "core/protocol/in_packet.h"
#include "core/services/app_state.h"
#include "core/ui/loop_text.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "lobby/after_login/lucky.h"
#include "lobby/after_login/send.h"
#include "lobby/lobby_control.h"

#include <algorithm>

namespace lobby {

namespace {
engine::SingleLive<Headlines, engine::Newcomer::DestroysItsNode> s_live;
} // namespace

Headlines* Headlines::live()
{
    return s_live.get();
}

void Headlines::awake()
{
    s_live.claim(this);
}

void Headlines::onDestroy()
{
    s_live.release(this);
}

QString Headlines::welcomeLine()
{
    return QStringLiteral("Chào mừng bạn đến với Tolmex v2 slot ") + QString(6, u'\t')
           + QStringLiteral("Chúc bạn chơi game vui vẻ!");
}

// The tabs are added after the last line too: "A" and "B" give A, ten tabs, B, ten tabs. A single
// empty line still yields ten tabs, which is not empty, so the welcome line stands in only for a
// list with no lines.
QString Headlines::joinHeadlines(const QStringList& lines)
{
    QString joined;
    for (const QString& line : lines)
        joined += line + QString(kTabsAfterHeadline, u'\t');
    return joined.isEmpty() ? welcomeLine() : joined;
}

void Headlines::setTicker(ui::LoopText* ticker, engine::Node* strip)
{
    m_loopText = ticker;
    m_strip = strip;
}

void Headlines::requestHeadlines()
{
    // The flag is tested before the wait, not after it; onLuckyStatus sets it, so a later lobby
    // skips the request.
    if (!services::AppState::instance().eventInfoReceived)
        if (engine::Engine* eng = engine())
            eng->routines().start(this, luckyStatusLater());
    if (engine::Node* strip = m_strip.get())
        strip->setActive(true);
    // A reply may come after this component is destroyed, so the handlers hold a weak reference
    // and look it up again instead of capturing this.
    engine::Weak<Headlines> self(this);
    afterlogin::send(afterlogin::request("HONOUR"), [self](protocol::InPacket& reply) {
        if (Headlines* h = self.get())
            h->onHonour(reply);
    });
    afterlogin::send(afterlogin::request("UTIL.GET_HEADLINES"), [self](protocol::InPacket& reply) {
        if (Headlines* h = self.get())
            h->onHeadlines(reply);
    });
    protocol::OutPacket review = afterlogin::request("UTIL.STORE_REVIEW_BYPASS_EX");
    review.WriteAsciiString(QStringLiteral("android"));
    review.WriteAsciiString(Utils::AppVersion());
    review.WriteAsciiString(Utils::ProductVersionTag());
    afterlogin::send(review, &Headlines::onStoreReviewBypass);
}

engine::Routine Headlines::luckyStatusLater()
{
    co_await engine::WaitSeconds{kLuckyStatusDelay};
    LuckyStatus::request();
}

void Headlines::onHonour(protocol::InPacket& reply)
{
    // Lines that come after the headlines are kept but not scrolled.
    m_headlineLines += reply.ReadStringList();
}

void Headlines::onHeadlines(protocol::InPacket& reply)
{
    // A count of 0 reads no strings and leaves the list empty, which makes joinHeadlines return
    // the welcome line.
    const int count = reply.ReadByte();
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(reply.ReadString());
    m_headlineLines.append(joinHeadlines(lines));
    // Puts the newest entry first: honour lines A, B and then headline H are stored as A, B, H and
    // scroll as H, B, A.
    std::reverse(m_headlineLines.begin(), m_headlineLines.end());
    if (ui::LoopText* ticker = m_loopText.get())
        ticker->OnLoginSuccess(QStringList(m_headlineLines));
}

void Headlines::onStoreReviewBypass(protocol::InPacket& reply)
{
    const bool flag = reply.ReadByte() == 1;
    // Stored before the lobby is looked up, so the flag is kept even when no lobby is left to
    // update.
    services::AppState::instance().featureFlag = flag;
    LobbyControl* lobby = LobbyControl::instance();
    if (!lobby)
        return;
    for (int entry : {LobbyLayout::kReviewHiddenGoj1, LobbyLayout::kReviewHiddenGoj2})
        if (engine::Node* node = lobby->layout().lobbyGojList[size_t(entry)])
            node->setActive(!flag);
}

} // namespace lobby
