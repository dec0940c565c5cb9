#pragma once

// The screens whose readers of server frames the fuzzer reaches, one area each. An area
// builds its screens in the reader world and names the requests they send: before a frame is
// handed in as a reply, the world has the screen send the request, so the reply reaches the
// real handler the screen registered, as it would from the server. Pushes need nothing here:
// the lasting handlers the screens register are used as they are.
#include <QByteArray>
#include <QString>
#include <span>

namespace engine {
class Node;
}

namespace fuzzworld {

class ReaderWorld;

struct Requester {
    // The request's command; its reply carries the same command key.
    const char* command;
    // Makes the screen send the request (answering earlier steps of a chain at once). Null for
    // a request the screen sends on its own as it starts: its handler is kept from then on.
    void (*ask)(ReaderWorld& world);
    // The fields of a plausible reply, after the status byte: a seed for the fuzzer.
    QByteArray (*sample)();
};

struct Push {
    const char* command;
    // The fields of a plausible push, after the code.
    QByteArray (*sample)();
};

struct ReaderArea {
    const char* name;
    // Whether the screen hands the client over to this scene (a table, a game, the lobby):
    // when a frame has one loaded, the screen would be gone, and the world builds it anew.
    // Null for the shell's panels, which every scene has.
    bool (*leavesFor)(const QString& scene);
    // Builds the area's screens under a node of their own that survives scene loads.
    void (*build)(engine::Node& holder);
    std::span<const Requester> requesters;
    std::span<const Push> pushes;
};

// The areas, in the order they are built.
std::span<const ReaderArea> readerAreas();

// Each area's own list, beside its requesters.
const ReaderArea& shellArea();
const ReaderArea& lobbyArea();
const ReaderArea& tableListArea();
const ReaderArea& chessRoomArea();
const ReaderArea& taiXiuArea();

} // namespace fuzzworld
