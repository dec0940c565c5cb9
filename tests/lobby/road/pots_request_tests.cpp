// One pots request for every asker in the lobby: the connection keeps one reply handler per
// command, so two requests in flight would leave one asker without its reply.
#include "tests/lobby/road/road_world.h"

#include "core/protocol/in_packet.h"
#include "core/net/server_connection.h"
#include "engine/node.h"
#include "lobby/pots/all_request.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <memory>

namespace lobby::test {
namespace {

using namespace wire;

// One game with one pot: the count byte, the code, one level and its value.
QByteArray onePot(qint32 value)
{
    return byte(1) + str(QStringLiteral("mask")) + byte(1) + int32(100) + int32(value);
}

class PotsRequest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.connect()) << world.server().errorString().toStdString(); }

    // An asker that keeps the first pot value it read.
    net::PacketHandler reader(std::shared_ptr<qint32> into)
    {
        return [into](protocol::InPacket& reply) {
            reply.ReadByte();
            reply.ReadString();
            reply.ReadByte();
            reply.ReadInt();
            *into = reply.ReadInt();
        };
    }

    RoadWorld world;
};

TEST_F(PotsRequest, AskersWhileARequestIsOutShareItsReply)
{
    const quint16 code = wire::code("MINIGAME.GET_POT_ALL");
    // The reply waits until one asker has gone, then comes.
    world.server().on(code, [](const testsupport::ReceivedFrame&, testsupport::Session&) {});
    auto first = std::make_shared<qint32>(0);
    auto second = std::make_shared<qint32>(0);
    engine::Node* gone = world.engine().root().createChild(QStringLiteral("GoneAsker"));
    auto third = std::make_shared<qint32>(0);
    // A reader that fails first costs the others nothing.
    PotsAllRequest::ask(nullptr, [](protocol::InPacket& reply) {
        for (;;)
            reply.ReadLong();
    });
    PotsAllRequest::ask(nullptr, reader(first));
    PotsAllRequest::ask(world.engine().root().createChild(QStringLiteral("Asker")), reader(second));
    PotsAllRequest::ask(gone, reader(third));
    gone->destroy();
    ASSERT_TRUE(world.server().pumpForFrame(code, 5000).has_value());
    world.step(1.0 / 30);
    ASSERT_EQ(world.engine().root().findChild(u"GoneAsker"), nullptr);
    world.server().push(testsupport::successReply(code, onePot(4242)));
    ASSERT_TRUE(world.stepUntil([&] { return *first != 0 && *second != 0; }));
    EXPECT_EQ(*first, 4242);
    EXPECT_EQ(*second, 4242);
    EXPECT_EQ(*third, 0); // its owner left before the reply
    EXPECT_EQ(world.received({QStringLiteral("MINIGAME.GET_POT_ALL")}).size(), 1);
    EXPECT_EQ(PotsAllRequest::waiting(), 0);

    // Once answered, the next ask sends a request of its own, even one made while the answer
    // is still being handed out.
    world.server().on(code, testsupport::replySuccess(onePot(4242)));
    auto later = std::make_shared<qint32>(0);
    PotsAllRequest::ask(nullptr, [this, later](protocol::InPacket&) { PotsAllRequest::ask(nullptr, reader(later)); });
    ASSERT_TRUE(world.stepUntil([&] { return *later != 0; }));
    EXPECT_EQ(world.received({QStringLiteral("MINIGAME.GET_POT_ALL")}).size(), 3);
}

TEST_F(PotsRequest, ARefusedRequestLetsTheNextAskSendAgain)
{
    const quint16 code = wire::code("MINIGAME.GET_POT_ALL");
    world.server().expect(code, testsupport::replyWith(testsupport::replyWithStatus(code, 1, str(QStringLiteral("x")))));
    auto refused = std::make_shared<qint32>(0);
    PotsAllRequest::ask(nullptr, reader(refused));
    ASSERT_TRUE(world.stepUntil([] { return PotsAllRequest::waiting() == 0; }));
    EXPECT_EQ(*refused, 0);

    world.server().on(code, testsupport::replySuccess(onePot(7)));
    auto next = std::make_shared<qint32>(0);
    PotsAllRequest::ask(nullptr, reader(next));
    ASSERT_TRUE(world.stepUntil([&] { return *next == 7; }));
}

TEST_F(PotsRequest, AnAskOnANewConnectionIsNotHeldByOneThatWentAway)
{
    const quint16 code = wire::code("MINIGAME.GET_POT_ALL");
    world.server().on(code, [](const testsupport::ReceivedFrame&, testsupport::Session&) {}); // never answers
    auto lost = std::make_shared<qint32>(0);
    PotsAllRequest::ask(nullptr, reader(lost));
    ASSERT_TRUE(world.server().pumpForFrame(code, 5000).has_value());

    net::ServerConnection::Reset();
    world.server().stop();
    ASSERT_TRUE(world.connect());
    world.server().on(code, testsupport::replySuccess(onePot(99)));
    auto fresh = std::make_shared<qint32>(0);
    PotsAllRequest::ask(nullptr, reader(fresh));
    ASSERT_TRUE(world.stepUntil([&] { return *fresh == 99; }));
    EXPECT_EQ(*lost, 0);
}

} // namespace
} // namespace lobby::test
