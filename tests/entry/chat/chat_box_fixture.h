#pragma once

// Shared steps of the chat box tests: the chat box of the shell, the fields of what the
// client sent, replies written as the server writes them, and the lines a list shows.
#include "core/protocol/in_packet.h"
#include "entry/chat/chat_box.h"
#include "tests/entry/chat/chat_info_world.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace entry::test {

using ChatLine = std::pair<QString, QString>; // name, text

ChatBox& chatBox();

// The fields of a request the client sent (after its code).
protocol::InPacket fieldsOf(const testsupport::ReceivedFrame& frame);

// A "CHAT.LOAD" reply's fields: the records in the order the server sends them.
QByteArray chatPage(const QList<ChatLine>& lines);
// `count` lines "pN: line N", N from 0.
QList<ChatLine> numberedLines(int count, const QString& prefix = QStringLiteral("p"));

// Answers "CHAT.SUBS" with success and every "CHAT.LOAD" with `page`.
void answerChat(testsupport::ScriptedServer& server, const QByteArray& page);

// Pushes a "CHAT.MSG" as the server does; the world's lobby stand-in hands it to the box.
void pushChatMessage(NoticeWorld& world, const QString& name, const QString& text);
// Registers the stand-in for the lobby's lasting "CHAT.MSG" handler.
void listenForChatMessages(NoticeWorld& world);

// The shown texts of the active children of a list container, top to bottom.
QStringList shownLines(const engine::Node* container);
// The colour of the shown line with this text, or an invalid colour.
QColor lineColour(const engine::Node* container, const QString& text);

// The last frame of the command the server received, if any.
std::optional<testsupport::ReceivedFrame> lastFrame(NoticeWorld& world, const char* command);

// How many frames of the command arrived, once the world has settled.
int settledCount(NoticeWorld& world, const char* command);

} // namespace entry::test
