#pragma once

#include <QString>

namespace entry {

class ChatBox;

// What the player says at a table (typed text, a quick phrase of the game, an emoticon),
// sent as a table broadcast, and the broadcasts received, routed to the live table of the
// current game key. Nothing is shown locally when sending.
class TableBroadcasts {
public:
    // The input index by which the emoticon send reaches sendSMG.
    static constexpr int kEmoticonInput = 100;

    explicit TableBroadcasts(ChatBox& box) : m_box(box) {}

    // The quick-message rows of the current game, rebuilt each time the box opens on the
    // table channel; a key without phrases builds none.
    void buildQuickRows();
    // A quick-message row's click; only on the table channel.
    void sendQuickPhrase(const QString& phrase);
    void showEmoTiconPanel();
    // An emoticon button's click: emoticon picture j of chatSpritesList.
    void sendEmoticon(int j);
    // sendSMG on the table channel.
    void send(int inputIndex);
    void showBroadcastMessage(int kind, const QString& sender, const QString& text, const QString& emoticonCode,
                              int channel);

    // The picture of an emoticon code among the twenty, or empty.
    QString pictureOf(const QString& emoticonCode) const;
    const QString& pendingEmoticonCode() const { return m_pendingEmoticonCode; }

private:
    ChatBox& m_box;
    QString m_pendingEmoticonCode;
};

} // namespace entry
