#pragma once

#include "core/protocol/in_packet.h"
#include "engine/component.h"
#include "engine/object.h"
#include "entry/chat/event_layout.h"
#include "entry/shell_slot_numbers.h"

#include <QString>
#include <array>
#include <cstdint>
#include <map>

namespace engine {
class Text;
}

namespace entry {

struct ShellSlots;

// The event panel of the shell: lists the operator's current events ("EVENT.LIST"), shows the
// chosen one's text ("EVENT.DETAIL") and opens its web page. One per shell; the lobby's
// notices button reaches it through instance().
class EventPanel : public engine::Component {
public:
    static constexpr double kSlideSeconds = 0.3;
    static constexpr int kTitleLength = 20;
    static constexpr int kSummaryLength = 45;
    // The shell panels hidden while the event panel is open.
    static constexpr int kFloatingShortcut = shellslot::kFloatingShortcut;
    static constexpr int kEventsButton = shellslot::kEventsButton;

    struct EventLink {
        QString summary;
        QString link;
    };

    EventPanel(const EventLayout& layout, ShellSlots& shellSlots);

    static EventPanel* instance();
    const EventLayout& layout() const { return m_layout; }

    // true: asks for the list and slides the halves in; false: slides them out, then hides.
    void OpenNoti(bool open);
    // Opens eventUrl in the system browser; only web pages are opened.
    void OpenUrlNotiData();

    // The last list: event id -> (summary, link).
    const std::map<std::int32_t, EventLink>& eventLinks() const { return m_eventLinks; }
    const QString& eventUrl() const { return m_eventUrl; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void onEventList(protocol::InPacket& reply);
    void onEventRowClicked(engine::Node* row, std::int32_t id);
    void showEventDetail(std::int32_t id);
    // Shows the body only when it answers the event asked last (the player may have clicked on).
    void onEventDetail(protocol::InPacket& reply, std::int32_t askedId);
    void setShortcutsShown(bool shown);

    EventLayout m_layout;
    ShellSlots& m_slots;
    std::map<std::int32_t, EventLink> m_eventLinks;
    // The texts (title, summary) of the highlighted row.
    std::array<engine::Weak<engine::Text>, 2> m_selectedEventTexts;
    QString m_eventUrl;
    std::int32_t m_detailAskedId = 0;
};

} // namespace entry
