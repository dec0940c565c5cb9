#pragma once

#include "engine/object.h"
#include "entry/chat/pm_list_queue.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace engine {
class Node;
class Toggle;
} // namespace engine
namespace protocol {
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

    explicit PmConversations(ChatBox& box);

    // Subscribes to private messages and loads the first conversations.
    void open();
    // The next conversation list shows `partnerName`'s conversation, started anew at the top
    // when the list has none with them (the feedback box writes to the operator this way).
    void openWith(const QString& partnerName);
    // A negative count asks for 15; a negative offset starts after the rows shown.
    void loadPmConversations(int count = -1, int offset = -1);
    void onPmConversations(protocol::InPacket& reply);
    void selectPmConversation(int row, qint64 partnerId);
    void loadPmMessages(qint64 partnerId);
    // A page asked for `partnerId` into the message list of generation `listSerial`; dropped
    // (and logged) when another partner is shown or the list was cleared since.
    void onPmMessages(protocol::InPacket& reply, qint64 partnerId, int listSerial);
    void chatPmScrollViewChanged();
    // Sends `text` to the partner shown ("PM.CREATE") and, once the server took it, adds it
    // at the bottom of the messages. With no partner shown the player is told and nothing
    // goes; false then (and when there is no connection).
    bool sendToPartner(const QString& text);
    // The shown partner's name, empty when none is shown.
    QString currentPmPartnerName() const;

    const std::vector<qint64>& pmConversationIds() const { return m_pmConversationIds; }
    const std::vector<engine::Weak<engine::Toggle>>& pmConversationToggles() const { return m_pmConversationToggles; }
    qint64 currentPmPartnerId() const { return m_currentPmPartnerId; }

    engine::Node* rowContainer() const;
    engine::Node* messageContainer() const;

    // Told when the private tab sends with no conversation shown.
    static const QString kNoPartnerText;
    // The partner id of a conversation started here, which the server has no id for yet.
    static constexpr qint64 kNewConversation = -1;

private:
    void clearMessages();
    // A message line, coloured and sized but not yet placed or shown; null without a template.
    engine::Node* addMessageLine(const QString& sender, const QString& text);
    void addOwnMessage(const QString& text);

    ChatBox& m_box;
    PmListQueue m_lists;
    std::vector<engine::Weak<engine::Toggle>> m_pmConversationToggles;
    std::vector<qint64> m_pmConversationIds;
    std::vector<QString> m_pmConversationNames; // same order
    qint64 m_currentPmPartnerId = -1;
    QString m_wantedPartner; // for the next conversation list
    int m_messageListSerial = 0; // one more each time the message lines are cleared
};

} // namespace entry
