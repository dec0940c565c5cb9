/*
 * Turns a jackpot message into a banner that slides in, waits and slides out. Two named tweens
 * drive it: one moves the banner, the other only measures how long the notice stays. Each is
 * killed before it is started again, so a newer notice replaces the text and restarts the time
 * instead of queueing behind the older one.
 */
#include "entry/chat/notice_banner.h"

#include "core/services/sound_manager.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/tween.h"
#include "engine/widgets/markup.h"
#include "engine/widgets/text.h"
#include "entry/floating_cover.h"
#include "entry/shell_slots.h"

namespace entry {

namespace {

engine::SingleLive<NoticeBanner, engine::Newcomer::LivesUnregistered> s_live;

const QString kTextTween = QStringLiteral("notifyAllText");
const QString kBannerTween = QStringLiteral("notifyAllRtf");

QString highlighted(const QString& serverText)
{
    // Escaping comes before the colour tag is put around the text, so tags inside a server string
    // show as characters and only this tag acts as markup.
    return QStringLiteral("<color=yellow>") + engine::escapeMarkup(serverText) + QStringLiteral("</color>");
}

} // namespace

NoticeBanner::NoticeBanner(const NoticeLayout& layout, ShellSlots& shellSlots)
    : m_layout(layout), m_slots(shellSlots)
{
}

NoticeBanner* NoticeBanner::instance()
{
    return s_live.get();
}

void NoticeBanner::awake()
{
    s_live.claim(this);
}

void NoticeBanner::onDestroy()
{
    s_live.release(this);
}

QString NoticeBanner::noticeText(const QString& player, const QString& gameName, const QString& betLevel,
                                 const QString& prize)
{
    return QStringLiteral("Chúc mừng người chơi ") + highlighted(player) + QStringLiteral(" nổ hũ game ")
           + highlighted(gameName) + QStringLiteral(" \nmức cược ") + highlighted(betLevel)
           + QStringLiteral(" nhận được ") + highlighted(prize) + QStringLiteral(" GOLD.");
}

void NoticeBanner::onNotifyAll(protocol::InPacket& message)
{
    // The reads must follow the order on the wire, where the game name comes last; showNotifyAll
    // takes it second, so the arguments are not in reading order.
    message.ReadByte();
    const QString player = message.ReadString();
    const QString betLevel = message.ReadString();
    const QString prize = message.ReadString();
    const QString gameName = message.ReadString();
    showNotifyAll(player, gameName, betLevel, prize);
}

void NoticeBanner::showNotifyAll(const QString& player, const QString& gameName, const QString& betLevel,
                                 const QString& prize)
{
    // Played before the two checks below, so a suppressed notice is still heard.
    services::SoundManager::instance().PlayUISound(QStringLiteral("congratulations"));
    if (m_slots.loadingGojList.has(kQuietPanel) && m_slots.loadingGojList[kQuietPanel]->activeInHierarchy())
        return;
    if (FloatingCover::dimming())
        return;
    m_layout.text->setText(noticeText(player, gameName, betLevel, prize));
    openNotifyAll(true);
    // Drops the previous notice's timer, which would otherwise close the banner too early. With
    // notices at 0 s and 5 s, the slide out begins at 13 s, not at 8 s.
    engine::tween::killById(kTextTween);
    engine::Weak<NoticeBanner> self(this);
    // The text stands still; the tween is the display time, counted from the latest notice.
    engine::tween::move(m_layout.textRect, QPointF(0, 0), kShowSeconds).id(kTextTween).onComplete([self] {
        if (NoticeBanner* banner = self.get())
            banner->openNotifyAll(false);
    });
}

void NoticeBanner::stepAside()
{
    // Both tweens go: the timer, which would call openNotifyAll later, and any slide still moving
    // the banner.
    engine::tween::killById(kTextTween);
    engine::tween::killById(kBannerTween);
    engine::Node* banner = m_layout.banner;
    if (!banner)
        return;
    banner->setActive(false);
    // Put back above the edge so that the next notice slides in from there.
    banner->setPosition(QPointF(0, NoticeLayout::kHiddenY));
}

void NoticeBanner::openNotifyAll(bool show)
{
    // A slide out still under way would hide the banner at its end, even if a new notice had just
    // brought it back.
    engine::tween::killById(kBannerTween);
    engine::Node* banner = m_layout.banner;
    if (show) {
        banner->setActive(true);
        engine::tween::move(banner, QPointF(0, NoticeLayout::kShownY), kSlideSeconds).id(kBannerTween);
        return;
    }
    engine::Weak<engine::Node> weak(banner);
    engine::tween::move(banner, QPointF(0, NoticeLayout::kHiddenY), kSlideSeconds)
        .id(kBannerTween)
        .onComplete([weak] {
            // Hidden only once the slide is over, so the way out stays visible.
            if (engine::Node* n = weak.get())
                n->setActive(false);
        });
}

} // namespace entry
