#pragma once

#include "core/protocol/in_packet.h"
#include "engine/component.h"
#include "entry/chat/notice_layout.h"

#include <QString>

namespace entry {

struct ShellSlots;

// The notify-all banner: congratulates a player who hit a jackpot anywhere in the system. It
// slides in, stays 8 s after the last notice began and slides out; one banner at a time. One
// per shell; the lobby's lasting "NOTIFY_ALL" handler reaches it through instance(). It never
// lies over a dimming panel: while one is shown a notice only plays its sound.
class NoticeBanner : public engine::Component {
public:
    static constexpr double kShowSeconds = 8;
    static constexpr double kSlideSeconds = 0.5;
    // While the panel in this shell slot is shown, a notice only plays its sound.
    static constexpr int kQuietPanel = 16;

    NoticeBanner(const NoticeLayout& layout, ShellSlots& shellSlots);

    static NoticeBanner* instance();
    const NoticeLayout& layout() const { return m_layout; }

    // Every argument comes from the server and is shown as plain text.
    void showNotifyAll(const QString& player, const QString& gameName, const QString& betLevel,
                       const QString& prize);
    // Slides the banner in (true) or out and hides it (false).
    void openNotifyAll(bool show);
    // A dimming panel came up: the banner goes at once, its notice with it.
    void stepAside();
    // A "NOTIFY_ALL" message: a byte (not used), then the player, the bet level, the prize and
    // the game name, each a string. Read whole before anything shows.
    void onNotifyAll(protocol::InPacket& message);

    // The banner's text for a notice.
    static QString noticeText(const QString& player, const QString& gameName, const QString& betLevel,
                              const QString& prize);

protected:
    void awake() override;
    void onDestroy() override;

private:
    NoticeLayout m_layout;
    ShellSlots& m_slots;
};

} // namespace entry
