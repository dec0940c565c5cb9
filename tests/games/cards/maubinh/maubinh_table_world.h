#pragma once

// The world of the Mậu binh table tests: the shell started, the real scene "MauBinh", the
// client connected to the scripted server, the table's frames written by the demo server's
// writers (apart from the client's readers), and pointer gestures on the own cards.
#include "tests/support/table_fields.h"
#include "tests/support/table_test_world.h"
#include "tools/demo_server/maubinh/maubinh_frames.h"
#include "tools/demo_server/table/table_frames.h"

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Node;
}
namespace games::cards::maubinh {
class MauBinhController;
}

namespace games::cards::maubinh::test {

using Player = testsupport::tablefields::Player;

class MaubinhWorld : public testsupport::TableTestWorld {
public:
    MaubinhWorld();

    // Connects, logs "me" in at "maubinh", answers the full state with `snapshot`, loads
    // "MauBinh" and waits until the full state is drawn. Null when a step fails. `screenLeft`:
    // the screen the table was opened from, when given.
    MauBinhController* open(const demo::frames::TableSnapshot& snapshot,
                            std::optional<QString> screenLeft = std::nullopt);

    static demo::frames::TableSnapshot snapshot(int mySlot, const std::vector<Player>& players);
    // Every player's three bands: the own slot's cards listed, the others counted.
    static demo::frames::Board board(int mySlot, const std::vector<Player>& players, const std::vector<int>& mine);

    void pushStartMatch(int mySlot, const std::vector<Player>& players, const std::vector<int>& mine);
    // Steps `seconds` of frames (and the events between them).
    void run(double seconds) { step(seconds, 1.0 / 30); }
    // Steps frames until `done` holds, at most `seconds` of the table's time; false when it
    // never does.
    bool runUntil(const std::function<bool()>& done, double seconds);
    // Waits, without stepping the table's time, until the server has `count` frames of the
    // command; false when they do not come.
    bool waitSent(const char* command, std::size_t count = 1, int timeoutMs = 3000);

    // The middle of a card on the screen, and a drag of one card onto another (or anywhere).
    static QPointF centreOf(const engine::Node* card);
    void drag(QPointF from, QPointF to);
};

} // namespace games::cards::maubinh::test
