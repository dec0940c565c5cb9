#include "entry/chat/pm_conversations.h"

#include "core/net/avatar_loader.h"
#include "core/net/in_packet.h"
#include "core/net/text_utils.h"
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

#include <algorithm>

namespace entry {

namespace {

// A row's pictures and texts in hierarchy order; the row's own come first.
template <class T>
T* nth(engine::Node* row, size_t index)
{
    const std::vector<T*> all = row->getComponentsInChildren<T>(true);
    return index < all.size() ? all[index] : nullptr;
}

double innerWidth(const engine::Node& container)
{
    double width = container.size().width();
    if (auto* list = container.getComponent<engine::ListLayout>())
        width -= list->padding().left() + list->padding().right();
    return std::max(1.0, width);
}

} // namespace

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
    ChatRequests::request([] { return PmFrames::subscribe(); }, [](net::InPacket&) {}, &m_box);
    loadPmConversations();
}

void PmConversations::loadPmConversations(int count, int offset)
{
    if (count < 0)
        count = PmFrames::kConversationCount;
    engine::Node* templ = m_box.fields().pmElementUser[0];
    engine::Node* rows = rowContainer();
    if (rows)
        engine::clearExceptTemplate(rows, templ, true);
    if (offset < 0)
        offset = rows ? rows->childCount() - 1 : 0;
    engine::Weak<ChatBox> box(&m_box);
    ChatRequests::request([offset, count] { return PmFrames::listConversations(offset, count); },
                          [box](net::InPacket& reply) {
                              if (box)
                                  box->privateMessages().onPmConversations(reply);
                          },
                          &m_box);
}

void PmConversations::onPmConversations(net::InPacket& reply)
{
    const std::vector<PmFrames::Conversation> conversations = PmFrames::readConversations(reply);
    m_pmConversationToggles.clear();
    m_pmConversationIds.clear();
    engine::Node* templ = m_box.fields().pmElementUser[0];
    if (!templ)
        return;
    for (const PmFrames::Conversation& c : conversations) {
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
            name->setText(c.partnerName);
        }
        if (auto* state = nth<engine::Text>(row, 1))
            state->setText(c.online ? QStringLiteral("Online") : QStringLiteral("Offline"));
        if (auto* dot = nth<engine::Image>(row, 3))
            dot->setSprite(m_box.fields().chatSpritesList[c.online ? 0 : 1]);
        if (auto* avatar = nth<engine::Image>(row, 1))
            m_box.engine()->routines().start(
                &m_box, net::Utils::LoadImageRoutine(avatar, net::Utils::FakeName(QString(), c.avatar), false, false));
        const int index = int(m_pmConversationIds.size());
        const qint64 partner = c.partnerId;
        m_pmConversationIds.push_back(partner);
        toggle->setIsOn(false, false);
        toggle->addOnValueChanged([this, index, partner](bool) { selectPmConversation(index, partner); });
        m_pmConversationToggles.emplace_back(toggle);
        row->setActive(true);
    }
    if (m_pmConversationToggles.empty())
        return;
    // Turned on quietly: the call below is the one selection, so one page is asked for.
    if (engine::Toggle* first = m_pmConversationToggles.front().get())
        first->setIsOn(true, false);
    selectPmConversation(0, m_pmConversationIds.front());
}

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
        toggle->setIsOn(false);
        toggle->setInteractable(true);
    }
    selected->setInteractable(false);
    if (engine::Node* messages = messageContainer())
        engine::clearExceptTemplate(messages, m_box.fields().pmElementText.get(), true);
    loadPmMessages(partnerId);
    if (engine::ScrollView* list = m_box.fields().chatScrollView[1])
        list->setNormalizedPosition(QPointF(0, 0));
}

void PmConversations::loadPmMessages(qint64 partnerId)
{
    engine::Node* messages = messageContainer();
    const int children = messages ? messages->childCount() : 1;
    if (children > kMaxMessageLines + 1)
        return;
    const int offset = std::max(0, children - 1);
    m_currentPmPartnerId = partnerId;
    engine::Weak<ChatBox> box(&m_box);
    ChatRequests::request([partnerId, offset] { return PmFrames::listMessages(partnerId, offset); },
                          [box](net::InPacket& reply) {
                              if (box)
                                  box->privateMessages().onPmMessages(reply);
                          },
                          &m_box);
}

void PmConversations::onPmMessages(net::InPacket& reply)
{
    const std::vector<PmFrames::Message> messages = PmFrames::readMessages(reply);
    engine::Node* templ = m_box.fields().pmElementText.get();
    engine::Node* parent = messageContainer();
    if (!templ || !parent)
        return;
    const QString me = ChatBox::myName();
    const double width = innerWidth(*parent);
    for (const PmFrames::Message& m : messages) {
        engine::Node* line = engine::cloneFromTemplate(templ);
        auto* label = line ? line->getComponent<engine::Text>() : nullptr;
        if (!label)
            continue;
        // The sender is drawn as written; the text loses its tags first.
        label->setRichText(false);
        label->setText(m.sender + QStringLiteral(": ") + net::Utils::StripRichText(m.text));
        label->setColor(m_box.fields().colorList[!me.isEmpty() && m.sender == me ? 2 : 1]);
        double height = ChatLineHeight::of(*label, width, ChatLineHeight::kPmDivisor);
        if (m.text.contains(u"http"))
            height += ChatLineHeight::kLinkExtra;
        line->setSize(width, height);
        line->setSiblingIndex(templ->siblingIndex() + 1);
        line->setActive(true);
    }
}

void PmConversations::chatPmScrollViewChanged()
{
    engine::ScrollView* list = m_box.fields().chatScrollView[1];
    engine::Node* content = list ? list->content() : nullptr;
    // No partner chosen yet: nothing to page.
    if (!content || content->position().y() > 5 || m_currentPmPartnerId < 0)
        return;
    loadPmMessages(m_currentPmPartnerId);
}

} // namespace entry
