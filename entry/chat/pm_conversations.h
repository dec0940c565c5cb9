#pragma once

#include "engine/object.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace engine {
class Node;
class Toggle;
} // namespace engine
namespace net {
class InPacket;
}

namespace entry {

class ChatBox;

// The chat box's private tab: the conversation rows and the selected partner's messages,
// older pages loaded when the message list is dragged to its top.
class PmConversations {
public:
    // More message lines than this and no further page is asked for.
    static constexpr int kMaxMessageLines = 90;

    explicit PmConversations(ChatBox& box) : m_box(box) {}

    // Subscribes to private messages and loads the first conversations.
    void open();
    // A negative count asks for 15; a negative offset starts after the rows shown.
    void loadPmConversations(int count = -1, int offset = -1);
    void onPmConversations(net::InPacket& reply);
    void selectPmConversation(int row, qint64 partnerId);
    void loadPmMessages(qint64 partnerId);
    void onPmMessages(net::InPacket& reply);
    void chatPmScrollViewChanged();

    const std::vector<qint64>& pmConversationIds() const { return m_pmConversationIds; }
    const std::vector<engine::Weak<engine::Toggle>>& pmConversationToggles() const { return m_pmConversationToggles; }
    qint64 currentPmPartnerId() const { return m_currentPmPartnerId; }

    engine::Node* rowContainer() const;
    engine::Node* messageContainer() const;

private:
    ChatBox& m_box;
    std::vector<engine::Weak<engine::Toggle>> m_pmConversationToggles;
    std::vector<qint64> m_pmConversationIds;
    qint64 m_currentPmPartnerId = -1;
};

} // namespace entry
