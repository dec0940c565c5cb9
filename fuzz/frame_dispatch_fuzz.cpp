// Feeds arbitrary frames, as a hostile server could send them, through the receive dispatch
// into the handlers of the client's real screens, built headless in a reader world (world/),
// and through the packet readers straight. The input format is in world/frame_program.h.
//
// With PORTAL_FUZZ_SEEDS set to a folder, writes a seed input for every sample reply and push
// of the areas there and exits. PORTAL_FUZZ_VERBOSE keeps the client's log on.
#include "core/protocol/in_packet.h"
#include "core/protocol/protocol_error.h"
#include "fuzz/world/frame_program.h"
#include "fuzz/world/reader_world.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// A reader program taken from the packet itself: each step reads a selector byte, then one
// field of the kind it selects.
void ReadFields(protocol::InPacket& p)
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
            protocol::InPacket rest(p.WithKeyPrefix());
            rest.ReadString();
            break;
        }
        }
    }
}

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

struct Fuzzer {
    Fuzzer(int* argc, char*** argv) : app(*argc, *argv) { world = std::make_unique<fuzzworld::ReaderWorld>(); }
    ~Fuzzer()
    {
        const fuzzworld::ReplyVariants& replies = world->replies();
        std::fprintf(stderr,
                     "reader world: %lld inputs in the last world, %lld worlds rebuilt, %lld screens rebuilt, %lld "
                     "tables opened; %lld of %lld asks answerable\n",
                     world->inputs(), rebuilds, world->screensRebuilt(), world->tablesOpened(), replies.answerable(),
                     replies.asks());
        for (const QString& line : replies.unanswerable())
            std::fprintf(stderr, "reader world: %s\n", qPrintable(line));
        world.reset();
    }

    void rebuildWhenBroken()
    {
        if (world->intact())
            return;
        world.reset();
        world = std::make_unique<fuzzworld::ReaderWorld>();
        ++rebuilds;
    }

    QApplication app;
    std::unique_ptr<fuzzworld::ReaderWorld> world;
    long long rebuilds = 0;
};
Fuzzer* g_fuzzer = nullptr;

void writeSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    int n = 0;
    for (const QByteArray& seed : g_fuzzer->world->seeds()) {
        QFile file(QDir(folder).filePath(QStringLiteral("seed-%1").arg(++n, 3, 10, QLatin1Char('0'))));
        if (file.open(QIODevice::WriteOnly))
            file.write(seed);
    }
    std::fprintf(stderr, "reader world: %d seeds written to %s\n", n, qPrintable(folder));
    for (const QString& silent : g_fuzzer->world->silentRequesters())
        std::fprintf(stderr, "reader world: %s sent no request\n", qPrintable(silent));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("PORTAL_FUZZ_VERBOSE")) {
        qInstallMessageHandler(Quiet);
        QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static Fuzzer fuzzer(argc, argv);
    g_fuzzer = &fuzzer;
    if (const QString seeds = qEnvironmentVariable("PORTAL_FUZZ_SEEDS"); !seeds.isEmpty()) {
        writeSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    // The readers straight on the input.
    try {
        protocol::InPacket whole(input);
        ReadFields(whole);
    } catch (const protocol::ProtocolError&) {
    }

    g_fuzzer->rebuildWhenBroken();
    g_fuzzer->world->run(fuzzworld::FrameProgram::parse(input));
    return 0;
}
