#pragma once

#include "engine/routine.h"

#include <QString>
#include <QStringList>

namespace engine {
class Node;
}
namespace protocol {
class InPacket;
}

namespace entry {

class ChatBox;

// The chat box's line list for the general and table channels: pages of recent lines loaded
// with "CHAT.LOAD" above the lines shown, and live lines added at the bottom. Every line is
// drawn literally, in the colour that says whose it is.
class ChatLines {
public:
    explicit ChatLines(ChatBox& box) : m_box(box) {}

    // Cap on the lines kept live and on the load offset.
    int maxChatLines = 100;

    // The first page (restart) or the next older one.
    void loadChatLines(bool restart);
    // A page asked for on `channel`; dropped (and logged) when another channel is shown now.
    void onChatLines(protocol::InPacket& reply, int channel, bool restart);
    void fillChatLines(bool clear);
    // A line that arrived while the box is open; at the cap the oldest line makes room.
    void appendChatLine(const QString& text, bool own);

    // The lines of the last "CHAT.LOAD" reply, each "name: text".
    const QStringList& chatHistory() const { return m_chatHistory; }
    // The newest general lines, oldest first, at most three.
    const QStringList& chatPreviewLines() const { return m_chatPreviewLines; }
    void notePreviewLine(const QString& line);

    // The container's children, the template included.
    int childCount() const;
    engine::Node* container() const;

private:
    engine::Node* addLine(const QString& text, double& height);
    void dropOldestLines(int keep);
    engine::Routine scrollToNewLine(double height);

    ChatBox& m_box;
    QStringList m_chatHistory;
    QStringList m_chatPreviewLines;
};

} // namespace entry
