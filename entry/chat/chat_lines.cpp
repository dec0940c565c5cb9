#include "entry/chat/chat_lines.h"

#include "core/protocol/in_packet.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/list_layout.h"
#include "engine/widgets/list_template.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_box.h"
#include "entry/chat/chat_frames.h"
#include "entry/chat/chat_line_height.h"
#include "entry/chat/chat_requests.h"
#include "entry/shell.h"
#include "entry/shell_log.h"

#include <algorithm>

namespace entry {

namespace {

constexpr int kPreviewLines = 3;
const QString kAdmin = QStringLiteral("admin");

// The width a line's text wraps at: the container's, less its padding.
double lineWidth(const engine::Node& container)
{
    double width = container.size().width();
    if (auto* list = container.getComponent<engine::ListLayout>())
        width -= list->padding().left() + list->padding().right();
    return std::max(1.0, width);
}

} // namespace

engine::Node* ChatLines::container() const
{
    engine::Node* templ = m_box.fields().lineChatContent.get();
    return templ ? templ->parent() : nullptr;
}

int ChatLines::childCount() const
{
    engine::Node* parent = container();
    return parent ? parent->childCount() : 0;
}

void ChatLines::loadChatLines(bool restart)
{
    // An empty list pages from the first line, never from before it.
    const int offset = restart ? 0 : std::max(0, childCount() - 2);
    if (offset >= maxChatLines)
        return;
    const int channel = m_box.currentChannel();
    engine::Weak<ChatBox> box(&m_box);
    ChatRequests::request([channel, offset] { return ChatFrames::load(channel, offset); },
                          [box, channel, restart](protocol::InPacket& reply) {
                              if (box)
                                  box->lines().onChatLines(reply, channel, restart);
                          },
                          {.owner = &m_box});
}

void ChatLines::onChatLines(protocol::InPacket& reply, int channel, bool restart)
{
    // A page that arrives after the player moved to another channel belongs to none shown.
    if (channel != m_box.currentChannel()) {
        qCDebug(lcShell).noquote() << QStringLiteral("CHAT.LOAD: page of channel %1 dropped, channel %2 is shown") .arg(channel) .arg(m_box.currentChannel());
        return;
    }
    const std::vector<ChatFrames::Record> records = ChatFrames::readLoad(reply);
    m_chatHistory.clear();
    QStringList newest;
    for (size_t i = 0; i < records.size(); ++i) {
        const ChatFrames::Record& r = records[i];
        if (r.name.isEmpty() && r.text.isEmpty())
            continue;
        const QString line = r.name + QStringLiteral(": ") + r.text;
        m_chatHistory.append(line);
        if (i < size_t(kPreviewLines))
            newest.prepend(line);
    }
    // The server sends the newest line first; the preview keeps them oldest first.
    const bool general = channel == LoadingControl::CHANNEL_GENERAL;
    if (general && !newest.isEmpty())
        m_chatPreviewLines = newest;
    fillChatLines(restart);
    // The table list shows the page too, not only the lines that arrive after it.
    if (general)
        m_box.refreshLobbyChatPreview();
}

void ChatLines::notePreviewLine(const QString& line)
{
    m_chatPreviewLines.append(line);
    while (m_chatPreviewLines.size() > kPreviewLines)
        m_chatPreviewLines.removeFirst();
}

engine::Node* ChatLines::addLine(const QString& text, double& height)
{
    engine::Node* templ = m_box.fields().lineChatContent.get();
    engine::Node* parent = container();
    if (!templ || !parent)
        return nullptr;
    engine::Node* line = engine::cloneFromTemplate(templ, parent);
    auto* label = line ? line->getComponent<engine::Text>() : nullptr;
    if (!label)
        return line;
    // Names and texts come from players: never markup.
    label->setRichText(false);
    label->setText(text);
    const double width = lineWidth(*parent);
    height = ChatLineHeight::of(*label, width, ChatLineHeight::kLineDivisor);
    line->setSize(width, height);
    return line;
}

void ChatLines::fillChatLines(bool clear)
{
    engine::Node* templ = m_box.fields().lineChatContent.get();
    engine::Node* parent = container();
    if (!templ || !parent)
        return;
    if (clear)
        engine::clearExceptTemplate(parent, templ, true);
    const QString me = ChatBox::myName();
    for (const QString& entry : m_chatHistory) {
        double height = 0;
        engine::Node* line = addLine(entry, height);
        if (!line)
            continue;
        auto* label = line->getComponent<engine::Text>();
        if (label && !me.isEmpty() && entry.contains(me))
            label->setColor(m_box.fields().colorList[2]);
        else if (label && entry.contains(kAdmin))
            label->setColor(m_box.fields().colorList[0]);
        // Each entry goes just below the template, so a later one (an older line) ends above.
        line->setSiblingIndex(templ->siblingIndex() + 1);
        line->setActive(true);
        m_box.engine()->routines().start(&m_box, scrollToNewLine(height));
    }
}

void ChatLines::dropOldestLines(int keep)
{
    engine::Node* templ = m_box.fields().lineChatContent.get();
    engine::Node* parent = container();
    while (parent && parent->childCount() > keep) {
        engine::Node* oldest = nullptr;
        for (const auto& child : parent->children())
            if (child.get() != templ) {
                oldest = child.get();
                break;
            }
        if (!oldest)
            return;
        oldest->detach(); // gone now, so the count below is true
    }
}

void ChatLines::appendChatLine(const QString& text, bool own)
{
    engine::Node* box = m_box.fields().chatBox.get();
    if (!box || !box->activeSelf())
        return;
    // At the cap the oldest lines make room: the new line is the one the player waits for.
    dropOldestLines(maxChatLines - 1);
    double height = 0;
    engine::Node* line = addLine(text, height);
    if (!line)
        return;
    line->setAsLastSibling();
    if (own)
        if (auto* label = line->getComponent<engine::Text>())
            label->setColor(m_box.fields().colorList[2]);
    line->setActive(true);
    m_box.engine()->routines().start(&m_box, scrollToNewLine(height));
}

engine::Routine ChatLines::scrollToNewLine(double height)
{
    co_await engine::EndOfFrame{};
    engine::ScrollView* list = m_box.fields().chatScrollView[0];
    if (!list)
        co_return;
    list->setNormalizedPosition(QPointF(0, 0));
    if (engine::Node* content = list->content())
        content->setPosition(content->position() + QPointF(0, 2 * height));
}

} // namespace entry
