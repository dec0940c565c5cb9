// Table chat in the demo over a real socket: what the player says at a table, typed or an
// emoticon, comes back to the table as its broadcast under the player's name, between the
// frames of the match.
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/wire_fields.h"

#include "tests/tools/demo_server/room_client.h"

#include <gtest/gtest.h>

namespace demo {
namespace {

QByteArray broadcast(const QString& text, const QByteArray& code, int kind)
{
    return Fields().string(text).shortText(code).byte(kind).bytes;
}

struct Heard {
    QByteArray sender;
    QString text;
    QByteArray code;
    int kind = -1;
};

Heard heardIn(const QByteArray& frame)
{
    WireReader in{frame.mid(2)};
    Heard h;
    h.sender = in.shortText();
    h.text = in.string();
    h.code = in.shortText();
    h.kind = in.byte();
    return h;
}

TEST(DemoTableChat, WhatIsSaidAtTheTableComesBackToItUnderThePlayersName)
{
    RoomFixture f(TableSettings{1, Pace::Instant, 1, 2});
    ASSERT_TRUE(f.server.start());
    RoomClient player(f.server.url());
    ASSERT_TRUE(player.connected());

    player.send("GET_TABLE_DATA_EX", emptyShortText());
    const Reply data = player.nextReply();
    ASSERT_EQ(data.code, frames::codeOf("GET_TABLE_DATA_EX"));
    ASSERT_EQ(data.status, 0);

    const struct {
        QString text;
        QByteArray code;
        int kind;
    } lines[] = {{QStringLiteral("Xin chào cả bàn"), "", 2}, {QStringLiteral("7"), "7", 1}};
    for (const auto& line : lines) {
        SCOPED_TRACE(line.text.toStdString());
        player.send("BROADCAST", broadcast(line.text, line.code, line.kind));
        QByteArray frame;
        for (int i = 0; i < 200 && codeIn(frame) != frames::codeOf("BROADCAST"); ++i) {
            frame = player.next();
            ASSERT_FALSE(frame.isEmpty()) << "the table heard nothing";
        }
        const Heard heard = heardIn(frame);
        EXPECT_EQ(heard.sender, QByteArray(kDemoPlayerName));
        EXPECT_EQ(heard.text, line.text);
        EXPECT_EQ(heard.code, line.code);
        EXPECT_EQ(heard.kind, line.kind);
    }
}

} // namespace
} // namespace demo
