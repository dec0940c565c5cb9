// Feeds arbitrary frames through the receive dispatch of the game socket and through the
// packet readers, as a hostile server could. Input: frames of one length byte and that many
// bytes each; whatever is left at the end is one more frame.
#include "core/net/frame_dispatcher.h"
#include "core/net/in_packet.h"
#include "core/net/loom.h"
#include "core/net/protocol_error.h"
#include "engine/engine.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// A reader program taken from the packet itself: each step reads a selector byte, then one
// field of the kind it selects.
void ReadFields(net::InPacket& p)
{
    for (int step = 0; step < 64 && p.Remaining() > 0; ++step) {
        switch (quint8(p.ReadByte()) % 11) {
        case 0: p.ReadByte(true); break;
        case 1: p.ReadShort(); break;
        case 2: p.ReadInt(); break;
        case 3: p.ReadLong(); break;
        case 4: p.ReadString(); break;
        case 5: p.ReadStringDebug(true); break;
        case 6: p.ReadAsciiString(); break;
        case 7: p.ReadAsciiStringLong(); break;
        case 8: p.ReadByteList(); break;
        case 9: p.ReadStringList(); break;
        default: {
            net::InPacket rest(p.WithKeyPrefix());
            rest.ReadString();
            break;
        }
        }
    }
}

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

struct World {
    World(int* argc, char*** argv) : app(*argc, *argv) { net::Loom::Current(); }
    QCoreApplication app;
    engine::Engine engine;
};
World* g_world = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler(Quiet);
    static World world(argc, argv);
    g_world = &world;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    // The readers straight on the input.
    try {
        net::InPacket whole(input);
        ReadFields(whole);
    } catch (const net::ProtocolError&) {
    }

    // The dispatch, with one-shot and lasting handlers on fixed keys and on the first frame's.
    auto tables = std::make_shared<net::HandlerTables>();
    auto state = std::make_shared<net::SocketState>();
    const net::FrameDispatcher dispatcher(tables, state);
    QStringList keys{QStringLiteral("146"), QStringLiteral("1175"), QStringLiteral("3140")};
    if (size >= 3)
        keys << QString::number(data[1]) + QString::number(data[2]);
    for (const QString& key : keys) {
        tables->AddOneShot(key, net::MakeHandlerEntry(ReadFields, nullptr, [](const QString& text) { (void)text.size(); }));
        tables->SetLasting(key, net::MakeHandlerEntry(ReadFields));
    }

    qsizetype at = 0;
    while (at < input.size()) {
        const qsizetype length = quint8(input[at]);
        const bool last = at + 1 + length >= input.size();
        const QByteArray frame = last ? input.mid(at + 1) : input.mid(at + 1, length);
        at = last ? input.size() : at + 1 + length;
        QString failure;
        if (!dispatcher.Dispatch(frame, &failure))
            break; // the connection is given up: no further frames
        // A frame's own key gets a fresh one-shot handler, so later frames are replies too.
        if (frame.size() >= 2)
            tables->AddOneShot(QString::number(quint8(frame[0])) + QString::number(quint8(frame[1])),
                               net::MakeHandlerEntry(ReadFields));
    }
    g_world->engine.step(0.016);
    return 0;
}
