/*
 * Pins the frame layout against literal bytes, both read and built: a two-byte big-endian code,
 * then a status byte in replies, then the payload.
 */
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

struct CodeCase
{
    QByteArray frame;
    std::optional<quint16> code;
};

TEST(Frames, CodeIsTheFirstTwoBytesBigEndian)
{
    // Lengths are given because a zero byte would end a plain C string. 0x012C is 300 and 0x0465
    // is 1125; under two bytes there is no code, which differs from code 0.
    const CodeCase cases[] = {
        {QByteArray(), std::nullopt},
        {QByteArray("\x01", 1), std::nullopt},
        {QByteArray("\x01\x2c", 2), 300},
        {QByteArray("\x04\x65\x00\x07", 4), 1125},
        {QByteArray("\xff\xff", 2), 65535},
        {QByteArray("\x00\x00\x09", 3), 0},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(frameCode(c.frame), c.code) << c.frame.toHex().toStdString();
}

TEST(Frames, BuildersPutCodeAndStatusInFront)
{
    // The literal is split so that the hex escape does not take in "a" and "b", which are hex
    // digits too.
    EXPECT_EQ(frameWithCode(300, "ab"), QByteArray("\x01\x2c" "ab", 4));
    EXPECT_EQ(frameWithCode(65535), QByteArray("\xff\xff", 2));
    EXPECT_EQ(successReply(1125), QByteArray("\x04\x65\x00", 3));
    EXPECT_EQ(successReply(1125, QByteArray("\x07", 1)), QByteArray("\x04\x65\x00\x07", 4));
    EXPECT_EQ(replyWithStatus(2, 3, "x"), QByteArray("\x00\x02\x03x", 4));
}

} // namespace
} // namespace testsupport
