/*
 * Turns the entry reply and the round frames into plain values for the window. Both public readers
 * return a value or nothing: a field out of range gives nullopt, a frame that ends too soon raises
 * a ProtocolError that is caught here, and either case is logged. The packet is read as a stream
 * without field names, so the order of the reads is the wire format and must not be changed.
 */
#include "minigames/taixiu/taixiu_messages.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/protocol_error.h"
#include "minigames/common/minigames_log.h"

namespace minigames::taixiu {

namespace {

// A gate that passes is fit to index the two-element arrays of bettors, pots and own bets.
bool validGate(int gate)
{
    return gate == kTai || gate == kXiu;
}
bool validDie(int die)
{
    return die >= 1 && die <= 6;
}

// A byte count, then that many gates; a bad gate spoils the list.
std::optional<QList<int>> readGates(protocol::InPacket& in)
{
    // A negative count is refused before it reaches reserve. Zero gives an empty list, which is a
    // valid answer and not the same as nullopt.
    const int n = in.ReadByte();
    if (n < 0)
        return std::nullopt;
    QList<int> gates;
    gates.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int gate = in.ReadByte();
        if (!validGate(gate))
            return std::nullopt;
        gates << gate;
    }
    return gates;
}

bool countsValid(const qint32 (&bettors)[2], const qint64 (&pots)[2])
{
    return bettors[0] >= 0 && bettors[1] >= 0 && pots[0] >= 0 && pots[1] >= 0;
}

std::optional<RoundMessage> readBody(const QString& command, protocol::InPacket& in)
{
    // The read must stay all the same, since it moves the stream on to the first field. The entry
    // reply has no such byte and starts with its phase.
    in.ReadByte(); // the leading byte carries nothing the window uses
    if (command == u"TAIXIU.UPDATE_POT") {
        PotUpdate m;
        m.bettors[kTai] = in.ReadInt();
        m.bettors[kXiu] = in.ReadInt();
        m.pots[kTai] = in.ReadLong();
        m.pots[kXiu] = in.ReadLong();
        if (!countsValid(m.bettors, m.pots))
            return std::nullopt;
        return m;
    }
    if (command == u"TAIXIU.PREPARE" || command == u"TAIXIU.SELL_GATE") {
        // Both frames carry just a count of seconds, so they share the check and the command picks
        // the type.
        const int seconds = in.ReadByte();
        if (seconds < 0)
            return std::nullopt;
        if (command == u"TAIXIU.PREPARE")
            return Prepare{seconds};
        return SellGate{seconds};
    }
    if (command == u"TAIXIU.START") {
        RoundStart m;
        m.seconds = in.ReadByte();
        m.session = in.ReadInt();
        if (m.seconds < 0 || m.session < 0)
            return std::nullopt;
        return m;
    }
    if (command == u"TAIXIU.REFUND") {
        Refund m;
        m.remaining = in.ReadLong();
        m.gate = in.ReadByte();
        if (m.remaining < 0 || !validGate(m.gate))
            return std::nullopt;
        return m;
    }
    if (command == u"TAIXIU.DIVIDE_CHIP")
        return DivideChip{in.ReadInt()};
    if (command == u"TAIXIU.SHOW_RESULT") {
        ShowResult m;
        for (int& die : m.dice) {
            // Dice of 3, 5 and 0 fail at the third, and the gate and the wait are then left
            // unread.
            die = in.ReadByte();
            if (!validDie(die))
                return std::nullopt;
        }
        m.gate = in.ReadByte();
        m.waitSeconds = in.ReadInt();
        if (!validGate(m.gate) || m.waitSeconds < 0)
            return std::nullopt;
        return m;
    }
    if (command == u"TAIXIU.GAMEOVER") {
        std::optional<QList<int>> gates = readGates(in);
        if (!gates)
            return std::nullopt;
        return GameOver{std::move(*gates)};
    }
    // A command without a branch ends here and is logged as having bad fields, so a name added to
    // kRoundCommands needs its own branch above.
    return std::nullopt;
}

} // namespace

std::optional<EnterState> readEnterReply(protocol::InPacket& in)
{
    try {
        EnterState s;
        s.phase = in.ReadString();
        s.seconds = in.ReadByte();
        s.bettors[kTai] = in.ReadInt();
        s.bettors[kXiu] = in.ReadInt();
        s.pots[kTai] = in.ReadLong();
        s.pots[kXiu] = in.ReadLong();
        s.ownBets[kTai] = in.ReadLong();
        s.ownBets[kXiu] = in.ReadLong();
        // After a bad gate the stream stands in the middle of the list and the session read next
        // means nothing; the empty gates then refuse the whole reply, whatever that number is.
        std::optional<QList<int>> gates = readGates(in);
        s.session = in.ReadInt();
        if (!gates || s.seconds < 0 || s.session < 0 || !countsValid(s.bettors, s.pots) || s.ownBets[kTai] < 0
            || s.ownBets[kXiu] < 0) {
            qCWarning(lcMiniGames) << "taixiu: entry reply with bad fields skipped";
            return std::nullopt;
        }
        s.recentGates = std::move(*gates);
        return s;
    } catch (const protocol::ProtocolError& e) {
        qCWarning(lcMiniGames) << "taixiu: entry reply cut short:" << e.what();
        return std::nullopt;
    }
}

std::optional<RoundMessage> readRoundMessage(const QString& command, protocol::InPacket& in)
{
    try {
        std::optional<RoundMessage> m = readBody(command, in);
        if (!m)
            qCWarning(lcMiniGames) << "taixiu:" << command << "with bad fields skipped";
        return m;
    } catch (const protocol::ProtocolError& e) {
        qCWarning(lcMiniGames) << "taixiu:" << command << "cut short:" << e.what();
        return std::nullopt;
    }
}

} // namespace minigames::taixiu
