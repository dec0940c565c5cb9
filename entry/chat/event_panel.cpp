/*
 * Runs the event panel: opening it slides both halves in and asks for the event list, and the
 * reply fills the rows and selects the first one. Selecting a row, by that default or by a click,
 * sets up the link button and requests the event's text. Replies arrive later and may be out of
 * step with what is selected, so the id asked for last is kept and compared before a text is
 * shown. Closing slides the halves out and hides the panel at the end of the slide.
 */
#include "entry/chat/event_panel.h"

#include "core/net/log_hook.h"
#include "core/protocol/out_packet.h"
#include "core/services/text_utils.h"
#include "core/services/app_state.h"
#include "core/ui/link_opener.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_template.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "entry/chat/event_row_style.h"
#include "entry/chat/notice_request.h"
#include "entry/shell_log.h"
#include "entry/shell_slots.h"

#include <vector>

namespace entry {

namespace {

engine::SingleLive<EventPanel, engine::Newcomer::LivesUnregistered> s_live;

struct EventRecord {
    std::int32_t id = 0;
    QString title;
    QString summary;
    QString link;
};

// The records of an "EVENT.LIST" reply, read whole before anything changes: a reply cut short
// leaves the panel as it was. A negative count reads as none.
std::vector<EventRecord> readEvents(protocol::InPacket& reply)
{
    // The reads follow the order of the values in the reply: the count, then an id and three
    // strings per event. The count is read outside the logging check because the parsing needs it
    // whether or not logging is on.
    const int count = reply.ReadByte();
    if (Utils::LogOn())
        Utils::Log(QStringLiteral("[RECV] EVENT.LIST ") + QString::number(count), QStringLiteral("yellow"));
    std::vector<EventRecord> events;
    for (int i = 0; i < count; ++i) {
        EventRecord e;
        e.id = reply.ReadInt();
        e.title = reply.ReadString();
        e.summary = reply.ReadString();
        e.link = reply.ReadString();
        events.push_back(std::move(e));
    }
    return events;
}

} // namespace

EventPanel::EventPanel(const EventLayout& layout, ShellSlots& shellSlots)
    : m_layout(layout), m_slots(shellSlots)
{
}

EventPanel* EventPanel::instance()
{
    return s_live.get();
}

// Makes this the panel that instance() returns until onDestroy releases it. The close button is
// used without a null check, so the layout must be fully built.
void EventPanel::awake()
{
    s_live.claim(this);
    m_layout.closeButton->addOnClick([this] { OpenNoti(false); });
}

void EventPanel::onDestroy()
{
    s_live.release(this);
}

void EventPanel::setShortcutsShown(bool shown)
{
    // Both belong to the lobby, which may not have put them up.
    if (m_slots.loadingGojList.has(kFloatingShortcut))
        m_slots.loadingGojList[kFloatingShortcut]->setActive(shown);
    // The events button is touched only while events are open, so closing the panel does not bring
    // it up when they are not.
    if (services::AppState::instance().eventOpen && m_slots.loadingGojList.has(kEventsButton))
        m_slots.loadingGojList[kEventsButton]->setActive(shown);
}

void EventPanel::OpenNoti(bool open)
{
    engine::Node* detail = m_layout.detailHalf;
    engine::Node* list = m_layout.listHalf;
    // An earlier call may still be sliding the halves. Its moves are stopped first, otherwise a
    // close in progress could compete with the new slide and hide the panel just after it was
    // reopened.
    engine::tween::kill(detail);
    engine::tween::kill(list);
    if (!open) {
        setShortcutsShown(true);
        engine::tween::move(detail, QPointF(EventLayout::kDetailOut, EventLayout::kTop), kSlideSeconds);
        // The slide's end may come after the panel's node is gone, so the callback holds it weakly
        // and checks it.
        engine::Weak<engine::Node> panel(m_layout.panel);
        engine::tween::move(list, QPointF(EventLayout::kListOut, EventLayout::kTop), kSlideSeconds)
            .onComplete([panel] {
                if (engine::Node* p = panel.get())
                    p->setActive(false);
            });
        return;
    }
    // Rows of the previous opening go at once, so old events are not on view while the new list is
    // awaited.
    engine::clearExceptTemplate(m_layout.rowContainer, m_layout.rowTemplate);
    setShortcutsShown(false);
    sendNoticeRequest(QStringLiteral("EVENT.LIST"), {}, [this](protocol::InPacket& reply) { onEventList(reply); },
                      {.owner = this});
    m_layout.panel->setActive(true);
    engine::tween::move(detail, QPointF(EventLayout::kDetailIn, EventLayout::kTop), kSlideSeconds);
    engine::tween::move(list, QPointF(EventLayout::kListIn, EventLayout::kTop), kSlideSeconds);
}

void EventPanel::onEventList(protocol::InPacket& reply)
{
    const std::vector<EventRecord> events = readEvents(reply);
    m_eventLinks.clear();
    // A second list (the panel opened twice before the first answer) replaces the first.
    engine::clearExceptTemplate(m_layout.rowContainer, m_layout.rowTemplate);
    bool first = true;
    for (const EventRecord& e : events) {
        // Stored before the first row is selected below, because showEventDetail looks the link up
        // here. If an id comes twice, the later record replaces the earlier one's link.
        m_eventLinks[e.id] = EventLink{e.summary, e.link};
        engine::Node* row = engine::cloneFromTemplate(m_layout.rowTemplate, m_layout.rowContainer);
        if (!row)
            return;
        row->setName(QStringLiteral("Event") + QString::number(e.id));
        engine::Text* title = eventrow::titleOf(row);
        engine::Text* summary = eventrow::summaryOf(row);
        if (title)
            title->setText(Utils::CutText(e.title, kTitleLength));
        if (summary)
            summary->setText(Utils::CutText(e.summary, kSummaryLength));
        eventrow::applyStyle(title, summary, first);
        // The first event is selected as if it had been clicked, so its text is requested without
        // waiting for the player.
        if (first) {
            m_selectedEventTexts = {title, summary};
            showEventDetail(e.id);
            first = false;
        }
        if (auto* button = row->getComponent<engine::Button>())
            button->addOnClick([this, weakRow = engine::Weak<engine::Node>(row), id = e.id] {
                if (engine::Node* r = weakRow.get())
                    onEventRowClicked(r, id);
            });
    }
    if (m_layout.rowScroll)
        m_layout.rowScroll->scrollToTop();
}

void EventPanel::onEventRowClicked(engine::Node* row, std::int32_t id)
{
    engine::Text* oldTitle = m_selectedEventTexts[0].get();
    engine::Text* oldSummary = m_selectedEventTexts[1].get();
    // The old row may have been cleared by a newer list, hence the check. Its style is reset
    // before the new one is set, so clicking the row already selected leaves it highlighted.
    if (oldTitle && oldSummary)
        eventrow::applyStyle(oldTitle, oldSummary, false);
    engine::Text* title = eventrow::titleOf(row);
    engine::Text* summary = eventrow::summaryOf(row);
    eventrow::applyStyle(title, summary, true);
    m_selectedEventTexts = {title, summary};
    showEventDetail(id);
}

void EventPanel::showEventDetail(std::int32_t id)
{
    // An id with no stored record is treated like an event without a link: the button is hidden.
    auto found = m_eventLinks.find(id);
    const QString link = found == m_eventLinks.end() ? QString() : found->second.link;
    engine::Button* button = m_layout.linkButton;
    if (!link.isEmpty()) {
        m_eventUrl = link;
        // Handlers add up, so the previous event's must go first; otherwise one press would open
        // its link too.
        button->clearOnClick();
        button->addOnClick([this, link] {
            m_eventUrl = link;
            OpenUrlNotiData();
        });
        button->node()->setActive(true);
    } else {
        button->node()->setActive(false);
    }
    // Set before the request goes out, so the reply always has the latest choice to be compared
    // with.
    m_detailAskedId = id;
    sendNoticeRequest(
        QStringLiteral("EVENT.DETAIL"), [id](protocol::OutPacket& request) { request.WriteInt(id); },
        [this, id](protocol::InPacket& reply) { onEventDetail(reply, id); }, {.owner = this});
}

void EventPanel::onEventDetail(protocol::InPacket& reply, std::int32_t askedId)
{
    Utils::Log(QStringLiteral("[RECV] EVENT.DETAIL"), QStringLiteral("yellow"));
    const std::int32_t id = reply.ReadInt();
    // These two strings are not used, but they must be read to reach the body that follows them.
    reply.ReadString();
    reply.ReadString();
    const QString body = reply.ReadString();
    // If event 5 is chosen and then event 7, the reply for 5 arrives with askedId 5 while
    // m_detailAskedId is 7, and is dropped. The second test drops a reply whose own id differs
    // from the one its request named.
    if (askedId != m_detailAskedId || id != askedId) {
        qCDebug(lcShell).noquote() << QStringLiteral("EVENT.DETAIL: body of event %1 dropped, event %2 is shown") .arg(id) .arg(m_detailAskedId);
        return;
    }
    m_layout.bodyText->setText(body);
    if (m_layout.bodyScroll)
        m_layout.bodyScroll->scrollToTop();
}

void EventPanel::OpenUrlNotiData()
{
    // A link from the server is opened only when it is a web page.
    ui::openLinkAddress(m_eventUrl);
}

} // namespace entry
