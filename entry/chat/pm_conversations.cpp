/*
 * Fills the private tab from the server's lists: the conversation rows from one reply, then the
 * selected partner's messages page by page. A conversation reply rebuilds the rows and selects
 * one; selecting clears the messages and asks for a first page, unless the conversation is new.
 * Scrolling near the top asks for the next page. Both kinds of list share one queue. Three
 * parallel vectors tie a row's index to its toggle, partner id and name, while the current partner
 * id and a serial number decide whether a late reply still belongs on screen.
 */
#include "entry/chat/pm_conversations.h"

#include "core/ui/avatar_loader.h"
#include "core/ui/one_line_text.h"
#include "core/protocol/in_packet.h"
#include "core/services/shell_dialogs.h"
#include "core/services/text_utils.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_layout.h"
#include "engine/widgets/list_template.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "entry/chat/chat_box.h"
#include "entry/chat/chat_line_height.h"
#include "entry/chat/chat_requests.h"
#include "entry/chat/pm_frames.h"
#include "entry/shell_log.h"

#include <algorithm>
#include <utility>

namespace entry {

namespace {

// A row's pictures and texts in hierarchy order; the row's own come first.
template <class T>
T* nth(engine::Node* row, size_t index)
{
    const std::vector<T*> all = row->getComponentsInChildren<T>(true);
    return index < all.size() ? all[index] : nullptr;
}

// The width left for a line between the list's paddings; at least 1, so a container without a size
// yet never gives zero or a negative width.
double innerWidth(const engine::Node& container)
{
    double width = container.size().width();
    if (auto* list = container.getComponent<engine::ListLayout>())
        width -= list->padding().left() + list->padding().right();
    return std::max(1.0, width);
}

} // namespace

const QString PmConversations::kNoPartnerText = QStringLiteral("Hãy chọn một người trong danh sách để nhắn tin.");

PmConversations::PmConversations(ChatBox& box) : m_box(box), m_lists(box) {}

engine::Node* PmConversations::rowContainer() const
{
    engine::Node* templ = m_box.fields().pmElementUser[0];
    return templ ? templ->parent() : nullptr;
}

engine::Node* PmConversations::messageContainer() const
{
    engine::Node* templ = m_box.fields().pmElementText.get();
    return templ ? templ->parent() : nullptr;
}

void PmConversations::open()
{
    // The reply carries nothing used here, and the list is asked for without waiting for it.
    ChatRequests::request([] { return PmFrames::subscribe(); }, [](protocol::InPacket&) {}, {.owner = &m_box});
    loadPmConversations();
}

void PmConversations::openWith(const QString& partnerName)
{
    // Only stored: the next conversation reply uses it up, and a second call before then replaces
    // the name.
    m_wantedPartner = partnerName;
}

void PmConversations::loadPmConversations(int count, int offset)
{
    if (count < 0)
        count = PmFrames::kConversationCount;
    engine::Node* templ = m_box.fields().pmElementUser[0];
    engine::Node* rows = rowContainer();
    if (rows)
        engine::clearExceptTemplate(rows, templ, true);
    // The template is a child of the container too, so it is taken off the count: with it alone
    // left, 1 child gives offset 0.
    if (offset < 0)
        offset = rows ? rows->childCount() - 1 : 0;
    m_lists.ask(
        PmListQueue::Kind::Conversations, [offset, count] { return PmFrames::listConversations(offset, count); },
        [this](protocol::InPacket& reply) { onPmConversations(reply); });
}

void PmConversations::onPmConversations(protocol::InPacket& reply)
{
    std::vector<PmFrames::Conversation> conversations = PmFrames::readConversations(reply);
    // Ids below 0 are none the server gives out: -1 marks a conversation started here.
    std::erase_if(conversations, [](const PmFrames::Conversation& c) {
        if (c.partnerId >= 0)
            return false;
        qCWarning(lcShell).noquote() << QStringLiteral("PM.LIST: conversation with a bad partner id %1 skipped").arg(c.partnerId);
        return true;
    });
    // Taken out once, so a later reload without a new wish falls back to the first row.
    const QString wanted = std::exchange(m_wantedPartner, QString());
    const auto named = [&wanted](const PmFrames::Conversation& c) { return c.partnerName == wanted; };
    if (!wanted.isEmpty() && std::none_of(conversations.begin(), conversations.end(), named))
        conversations.insert(conversations.begin(), PmFrames::Conversation{kNewConversation, wanted, 0, false});
    // The three vectors are emptied together and before any early return, so no index of the old
    // rows stays valid in one of them.
    m_pmConversationToggles.clear();
    m_pmConversationIds.clear();
    m_pmConversationNames.clear();
    engine::Node* templ = m_box.fields().pmElementUser[0];
    if (!templ)
        return;
    // A list asked for earlier may have filled rows since they were cleared: this one
    // replaces them, or a row would answer for an index it no longer has.
    if (engine::Node* rows = rowContainer())
        engine::clearExceptTemplate(rows, templ, true);
    for (const PmFrames::Conversation& c : conversations) {
        // A partner listed twice keeps the first row only, since the id must lead to one name.
        if (std::find(m_pmConversationIds.begin(), m_pmConversationIds.end(), c.partnerId) != m_pmConversationIds.end())
            continue;
        engine::Node* row = engine::cloneFromTemplate(templ);
        auto* toggle = row ? row->getComponent<engine::Toggle>() : nullptr;
        if (!toggle) {
            if (row)
                row->destroy();
            continue;
        }
        if (auto* name = nth<engine::Text>(row, 0)) {
            name->setRichText(false);
            // One line: a long name is cut before it runs onto the state below it.
            ui::setCutToWidth(*name, c.partnerName);
        }
        // A conversation started here has no state or picture from the server yet.
        const bool known = c.partnerId != kNewConversation;
        if (auto* state = nth<engine::Text>(row, 1))
            state->setText(!known ? QString() : c.online ? QStringLiteral("Online") : QStringLiteral("Offline"));
        // Pictures count from the row's own at 0: avatar 1, selection mark 2, online dot 3.
        // Reordering the row template's children changes what these indexes hit. A conversation
        // started here has online false and so gets the second sprite.
        if (auto* dot = nth<engine::Image>(row, 3))
            dot->setSprite(m_box.fields().chatSpritesList[c.online ? 0 : 1]);
        if (auto* avatar = nth<engine::Image>(row, 1); avatar && known)
            m_box.engine()->routines().start(
                &m_box, Utils::LoadImageRoutine(avatar, Utils::FakeName(QString(), c.avatar), false, false));
        // Counted from the rows kept, not from the records: partners 5, 5, 9 give rows 0 and 1, so
        // 9 answers for index 1 in all three vectors.
        const int index = int(m_pmConversationIds.size());
        const qint64 partner = c.partnerId;
        m_pmConversationIds.push_back(partner);
        m_pmConversationNames.push_back(c.partnerName);
        toggle->setIsOn(false, false);
        // The new state is ignored here because selectPmConversation reads it from the toggle and
        // returns when the row was turned off.
        toggle->addOnValueChanged([this, index, partner](bool) { selectPmConversation(index, partner); });
        m_pmConversationToggles.emplace_back(toggle);
        row->setActive(true);
    }
    if (m_pmConversationToggles.empty())
        return;
    // The wanted partner's row, else the first; turned on quietly: the call below is the one
    // selection, so one page is asked for.
    size_t chosen = 0;
    for (size_t i = 0; i < m_pmConversationNames.size() && !wanted.isEmpty(); ++i)
        if (m_pmConversationNames[i] == wanted) {
            chosen = i;
            break;
        }
    if (engine::Toggle* toggle = m_pmConversationToggles[chosen].get())
        toggle->setIsOn(true, false);
    selectPmConversation(int(chosen), m_pmConversationIds[chosen]);
}

// Runs from a row's toggle and directly after a rebuild. It goes on only when that row's toggle is
// already on, so the caller must turn it on first.
void PmConversations::selectPmConversation(int row, qint64 partnerId)
{
    if (row < 0 || size_t(row) >= m_pmConversationToggles.size())
        return;
    engine::Toggle* selected = m_pmConversationToggles[size_t(row)].get();
    if (!selected || !selected->isOn())
        return;
    for (size_t i = 0; i < m_pmConversationToggles.size(); ++i) {
        engine::Toggle* toggle = m_pmConversationToggles[i].get();
        if (!toggle || toggle == selected)
            continue;
        // A handler run by this change finds its own row off and returns at the check above, so no
        // page is asked for the row being left.
        toggle->setIsOn(false);
        toggle->setInteractable(true);
    }
    // A second click would turn the row off and leave none selected; it stays locked until another
    // row is chosen.
    selected->setInteractable(false);
    // Must come before the load, which notes the serial this call raises. The other way round, the
    // page just asked for would count as outdated and be dropped.
    clearMessages();
    if (partnerId == kNewConversation)
        m_currentPmPartnerId = partnerId; // nothing written yet: no page to ask for
    else
        loadPmMessages(partnerId);
    if (engine::ScrollView* list = m_box.fields().chatScrollView[1])
        list->setNormalizedPosition(QPointF(0, 0));
}

void PmConversations::clearMessages()
{
    // Raised even without a container: pages asked for under the old number, on the wire or still
    // waiting, are recognised by it and dropped.
    ++m_messageListSerial;
    if (engine::Node* messages = messageContainer())
        engine::clearExceptTemplate(messages, m_box.fields().pmElementText.get(), true);
}

void PmConversations::loadPmMessages(qint64 partnerId)
{
    engine::Node* messages = messageContainer();
    const int children = messages ? messages->childCount() : 1;
    // The template counts as a child: 90 lines make 91 children and still ask for a page, 91 lines
    // make 92 and do not.
    if (children > kMaxMessageLines + 1)
        return;
    m_currentPmPartnerId = partnerId;
    const int serial = m_messageListSerial;
    // The offset is read when the request leaves: a page still on the wire may add lines.
    m_lists.ask(
        PmListQueue::Kind::Messages,
        [this, partnerId] {
            engine::Node* shown = messageContainer();
            const int offset = std::max(0, (shown ? shown->childCount() : 1) - 1);
            return PmFrames::listMessages(partnerId, offset);
        },
        [this, partnerId, serial](protocol::InPacket& reply) { onPmMessages(reply, partnerId, serial); });
}

void PmConversations::onPmMessages(protocol::InPacket& reply, qint64 partnerId, int listSerial)
{
    // The partner alone is not enough. Going from A to B and back to A raises the serial from,
    // say, 4 to 6, so A's first page, noted with 4, is dropped although A is shown again.
    if (partnerId != m_currentPmPartnerId || listSerial != m_messageListSerial) {
        qCDebug(lcShell).noquote() << QStringLiteral("PM.LIST: page of partner %1 dropped, partner %2 is shown") .arg(partnerId) .arg(m_currentPmPartnerId);
        return;
    }
    const std::vector<PmFrames::Message> messages = PmFrames::readMessages(reply);
    engine::Node* templ = m_box.fields().pmElementText.get();
    engine::Node* parent = messageContainer();
    if (!templ || !parent)
        return;
    for (const PmFrames::Message& m : messages) {
        engine::Node* line = addMessageLine(m.sender, m.text);
        if (!line)
            continue;
        // Each line goes right below the template, above those already there: records 1, 2, 3 end
        // up as 3, 2, 1 from the top. The next page lands above this one in the same way.
        line->setSiblingIndex(templ->siblingIndex() + 1);
        line->setActive(true);
    }
}

engine::Node* PmConversations::addMessageLine(const QString& sender, const QString& text)
{
    engine::Node* templ = m_box.fields().pmElementText.get();
    engine::Node* parent = messageContainer();
    if (!templ || !parent)
        return nullptr;
    engine::Node* line = engine::cloneFromTemplate(templ);
    auto* label = line ? line->getComponent<engine::Text>() : nullptr;
    if (!label) {
        if (line)
            line->destroy();
        return nullptr;
    }
    // The sender is drawn as written; the text loses its tags first.
    label->setRichText(false);
    label->setText(sender + QStringLiteral(": ") + Utils::StripRichText(text));
    const QString me = ChatBox::myName();
    // An empty own name matches nobody, so a message with an empty sender is not coloured as the
    // player's own.
    label->setColor(m_box.fields().colorList[!me.isEmpty() && sender == me ? 2 : 1]);
    const double width = innerWidth(*parent);
    // Measured from the label, so its text has to be set by now.
    double height = ChatLineHeight::of(*label, width, ChatLineHeight::kPmDivisor);
    // Looks at the text before its tags were stripped, so "http" inside a tag adds the extra
    // height too.
    if (text.contains(u"http"))
        height += ChatLineHeight::kLinkExtra;
    line->setSize(width, height);
    return line;
}

// May run many times during one drag. The first ask leaves, and later ones only replace the single
// waiting ask, which counts its offset after the first page is in: 15, then 30 with full pages. A
// conversation started here has id -1 and never pages.
void PmConversations::chatPmScrollViewChanged()
{
    engine::ScrollView* list = m_box.fields().chatScrollView[1];
    engine::Node* content = list ? list->content() : nullptr;
    // No partner chosen yet: nothing to page.
    if (!content || content->position().y() > 5 || m_currentPmPartnerId < 0)
        return;
    loadPmMessages(m_currentPmPartnerId);
}

QString PmConversations::currentPmPartnerName() const
{
    // Only a partner of the rows listed now: a list being rebuilt shows nobody yet.
    for (size_t i = 0; i < m_pmConversationIds.size() && i < m_pmConversationNames.size(); ++i)
        if (m_pmConversationIds[i] == m_currentPmPartnerId)
            return m_pmConversationNames[i];
    return QString();
}

bool PmConversations::sendToPartner(const QString& text)
{
    // The frame addresses the partner by name, so a conversation started here can be written to
    // although its id is only the local -1.
    const QString partner = currentPmPartnerName();
    if (partner.isEmpty()) {
        qCDebug(lcShell).noquote() << QStringLiteral("PM.CREATE: no conversation shown, nothing sent");
        Utils::ShowError(kNoPartnerText);
        return false;
    }
    engine::Weak<ChatBox> box(&m_box);
    const qint64 partnerId = m_currentPmPartnerId;
    // Noted with the partner so the reply can tell a list reloaded meanwhile, where the message
    // may already stand and would show twice.
    const int serial = m_messageListSerial;
    return ChatRequests::request([partner, text] { return PmFrames::create(partner, text); },
                                 [box, partnerId, serial, text](protocol::InPacket&) {
                                     if (!box)
                                         return;
                                     PmConversations& pm = box->privateMessages();
                                     // The player moved on: that partner's page shows it when
                                     // it is loaded again.
                                     if (pm.m_currentPmPartnerId == partnerId && pm.m_messageListSerial == serial)
                                         pm.addOwnMessage(text);
                                 },
                                 {.owner = &m_box});
}

void PmConversations::addOwnMessage(const QString& text)
{
    // Passing the player's own name gives the line the own-message colour.
    engine::Node* line = addMessageLine(ChatBox::myName(), text);
    if (!line)
        return;
    // The newest message is the bottom one.
    line->setAsLastSibling();
    line->setActive(true);
    if (engine::ScrollView* list = m_box.fields().chatScrollView[1])
        list->setNormalizedPosition(QPointF(0, 0));
}

} // namespace entry
