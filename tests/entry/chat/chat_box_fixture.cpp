/*
 * Scripts the server's side of a chat and reads back what the client sent and what its lists
 * display. Replies and pushes are written field by field in the order the reading side takes them,
 * so writer and reader must change together. A test calls answerChat before it opens the box,
 * since opening sends the requests, and listenForChatMessages before pushChatMessage, since that
 * handler carries a pushed message into the box.
 */
#include "tests/entry/chat/chat_box_fixture.h"

#include "core/net/server_connection.h"
#include "core/protocol/out_packet.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace entry::test {

ChatBox& chatBox()
{
    ChatBox* box = ChatBox::instance();
    if (!box)
        throw std::logic_error("no chat box");
    return *box;
}

protocol::InPacket fieldsOf(const testsupport::ReceivedFrame& frame)
{
    return protocol::InPacket(frame.bytes);
}

QByteArray chatPage(const QList<ChatLine>& lines)
{
    return noticeFields([&](protocol::OutPacket& p) {
        // The count goes in a single byte ahead of the records; an empty list gives a page of just
        // that zero.
        p.WriteByte(int(lines.size()));
        qint64 id = 1000;
        for (const ChatLine& line : lines) {
            p.WriteLong(id++);
            p.WriteAsciiString(line.first);
            p.WriteString(line.second);
        }
    });
}

QList<ChatLine> numberedLines(int count, const QString& prefix)
{
    QList<ChatLine> lines;
    for (int i = 0; i < count; ++i)
        lines.append({prefix + QString::number(i), QStringLiteral("line %1").arg(i)});
    return lines;
}

void answerChat(testsupport::ScriptedServer& server, const QByteArray& page)
{
    server.on(noticeCode("CHAT.SUBS"), testsupport::replySuccess());
    server.on(noticeCode("CHAT.LOAD"), testsupport::replySuccess(page));
}

void listenForChatMessages(NoticeWorld& world)
{
    engine::Node* lobby = world.engine().root().createChild(QStringLiteral("LobbyStandIn"));
    net::ServerConnection::Current()->AddPersistentHandler(
        protocol::OutPacket::HeaderOnly(QStringLiteral("CHAT.MSG")),
        [](protocol::InPacket& in) {
            // This byte is read just to reach the name behind it; pushChatMessage writes 0 there.
            // The message is then passed on as a general one, and the box decides whether to show
            // it.
            in.ReadByte();
            const QString sender = in.ReadAsciiString();
            const QString content = in.ReadString();
            chatBox().chatMSGRecv(LoadingControl::CHANNEL_GENERAL, sender, content);
        },
        QStringLiteral("CHAT.MSG"), lobby);
}

void pushChatMessage(NoticeWorld& world, const QString& name, const QString& text)
{
    world.server().push(testsupport::frameWithCode(noticeCode("CHAT.MSG"), noticeFields([&](protocol::OutPacket& p) {
                                                       p.WriteByte(0);
                                                       p.WriteAsciiString(name);
                                                       p.WriteString(text);
                                                   })));
}

QStringList shownLines(const engine::Node* container)
{
    QStringList out;
    if (!container)
        return out;
    // Inactive children and those being destroyed are passed over, so the result can be shorter
    // than the container's child count: 99 loaded lines stand among 100 children.
    for (const auto& child : container->children())
        if (child->activeSelf() && !child->isDestroying())
            if (auto* text = child->getComponent<engine::Text>())
                out.append(text->shownText());
    return out;
}

QColor lineColour(const engine::Node* container, const QString& text)
{
    if (container)
        for (const auto& child : container->children())
            if (auto* label = child->getComponent<engine::Text>(); label && child->activeSelf() && label->text() == text)
                return label->color();
    return {};
}

std::optional<testsupport::ReceivedFrame> lastFrame(NoticeWorld& world, const char* command)
{
    const quint16 code = noticeCode(command);
    const auto frames = world.server().receivedFrames();
    // Searches from the newest frame back, so a command sent several times gives its latest frame.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if (it->code == code)
            return *it;
    return std::nullopt;
}

int settledCount(NoticeWorld& world, const char* command)
{
    // Settling first gives an unwanted extra frame time to arrive, so a count of 1 also speaks
    // against a second request.
    EXPECT_TRUE(world.settle());
    return world.framesOf(command);
}

} // namespace entry::test
