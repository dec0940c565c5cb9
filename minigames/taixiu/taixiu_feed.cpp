/*
 * Shares one set of connection handlers among the subscribers and passes each decoded round
 * message on to them. The handlers go once the subscriber map is empty, whether through
 * unsubscribe, the feed's destruction or the dropping of dead owners in deliver.
 */
#include "minigames/taixiu/taixiu_feed.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "minigames/common/minigames_log.h"

#include <vector>

namespace minigames::taixiu {

namespace {
engine::Weak<TaiXiuFeed>& current()
{
    static engine::Weak<TaiXiuFeed> feed;
    return feed;
}
} // namespace

TaiXiuFeed* TaiXiuFeed::instance()
{
    return current().get();
}

void TaiXiuFeed::awake()
{
    current() = engine::Weak<TaiXiuFeed>(this);
}

void TaiXiuFeed::onDestroy()
{
    removeHandlers();
    m_subscribers.clear();
    // A newer feed may have taken the pointer in awake(), and then it must stay.
    if (current().get() == this)
        current() = {};
}

TaiXiuFeed::Token TaiXiuFeed::subscribe(const engine::Object* owner, Subscriber subscriber)
{
    const Token token = m_next++;
    // Whether an owner was given is stored separately, because an empty weak_ptr also reads as
    // expired: an ownerless subscriber would be dropped at its first message.
    m_subscribers[token] = Entry{owner != nullptr, owner ? owner->aliveToken() : std::weak_ptr<const void>(),
                                 std::move(subscriber)};
    // Tried at each subscription, so one made without a connection is made good by a later one.
    registerHandlers();
    return token;
}

void TaiXiuFeed::unsubscribe(Token token)
{
    m_subscribers.erase(token);
    if (m_subscribers.empty())
        removeHandlers();
}

void TaiXiuFeed::deliver(const RoundMessage& message)
{
    // A subscriber may leave (or another join) while it hears the message.
    std::vector<Token> tokens;
    for (const auto& [token, entry] : m_subscribers)
        tokens.push_back(token);
    for (Token token : tokens) {
        const auto it = m_subscribers.find(token);
        // Gone since the tokens were gathered; one that joined meanwhile waits for the next
        // message.
        if (it == m_subscribers.end())
            continue;
        if (it->second.hasOwner && it->second.alive.expired()) {
            m_subscribers.erase(it);
            continue;
        }
        // The copy keeps the callable alive if it unsubscribes itself while running.
        Subscriber copy = it->second.subscriber;
        copy(message);
    }
    if (m_subscribers.empty())
        removeHandlers();
}

void TaiXiuFeed::registerHandlers()
{
    if (m_registered)
        return;
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection) {
        qCWarning(lcMiniGames) << "taixiu: no connection to follow the rounds";
        return;
    }
    for (const char* name : kRoundCommands) {
        const QString command = QString::fromLatin1(name);
        const QByteArray header = protocol::OutPacket::HeaderOnly(command);
        connection->RemovePersistentHandler(header);
        connection->AddPersistentHandler(
            header,
            [this, command](protocol::InPacket& in) {
                if (std::optional<RoundMessage> m = readRoundMessage(command, in))
                    deliver(*m);
            },
            QString(), this);
    }
    m_registered = true;
}

void TaiXiuFeed::removeHandlers()
{
    // The flag falls even without a connection, so a later subscription registers again.
    if (!std::exchange(m_registered, false))
        return;
    if (net::ServerConnection* connection = net::ServerConnection::Current())
        for (const char* name : kRoundCommands)
            connection->RemovePersistentHandler(protocol::OutPacket::HeaderOnly(QString::fromLatin1(name)));
}

} // namespace minigames::taixiu
