#pragma once

// The base of every table's test world: the shell started, the client connected to the scripted
// server and seated at the table's scene, frames pushed and waited for until the client has
// handled them, and what the client sent read back. A game's world registers its scene, starts
// the shell and writes its own frames.
#include "tests/support/shell_test_world.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace testsupport {

class LogCatcher;

// A frame the table only logs, and the line it logs for it: once that line is there, every
// frame pushed before it has been handled. Each barrier carries a new mark, `first` to `last`
// and then `first` again, so that no line is taken for an earlier one.
class SettleBarrier {
public:
    using FrameOf = QByteArray (*)(int mark);
    using LineOf = QString (*)(int mark);

    SettleBarrier(int first, int last, FrameOf frame, LineOf line);

    int nextMark();
    QByteArray frame(int mark) const { return m_frame(mark); }
    QString line(int mark) const { return m_line(mark); }

private:
    int m_first;
    int m_last;
    int m_next;
    FrameOf m_frame;
    LineOf m_line;
};

// The barrier of the tables that log an unknown state and skip it: "ENTER_STATE" of marks
// -10 down to -100, which no server state uses.
SettleBarrier& unknownStateBarrier();

// Where and how a test sits down at a table.
struct TableVisit {
    QString scene;
    QString gameKey;
    QString bet = QStringLiteral("5000");
    // The fields of the "GET_TABLE_DATA_EX" reply.
    QByteArray fullState;
    // When not empty, "ENTER_PARENT_PLACE" is refused with this text; else it succeeds.
    QString refuseLeave;
    // Further requests of the table, each answered with a bare success.
    std::vector<const char*> accepted;
    // The app state the table reads; left as it is when not given.
    std::optional<std::int64_t> manBalance = 300;
    std::optional<std::int32_t> tableMaxBet;
    std::optional<QString> screenLeft;
};

class TableTestWorld : public ShellTestWorld {
public:
    static constexpr const char* kMe = "me";

    // `barrier` lives as long as the test program: its marks run on from world to world.
    explicit TableTestWorld(SettleBarrier& barrier);

    // Connects, logs "me" in at the visit's game and bet, answers the table's requests as the
    // visit says, loads its scene and waits until the full state is drawn. False when a step
    // fails.
    bool openAt(const TableVisit& visit);

    // Pushes a whole frame (its code first) and waits until the client has handled it.
    void pushFrame(const QByteArray& frame);
    // The same for a frame of the command with these fields after its code.
    void pushFields(const char* command, const QByteArray& fields);
    // Pushes nothing new; runs frames of no time until every frame pushed so far has been
    // handled and every frame the client sent so far has reached the server, so that what the
    // table does on a clock stays where the test put it.
    void settle();
    // The frames the client sent of this command, fields only.
    std::vector<QByteArray> sentFields(const char* command);
    // How many frames the client sent, leaving out the ones settle() sends itself.
    std::size_t framesSent();

    // What runs while a wait lasts: frames of no time, or only the events between frames.
    enum class WhileWaiting { FramesOfNoTime, EventsOnly };
    // Waits, without the table's clock moving, until the server has `count` frames of the
    // command; false when they do not come within `timeoutMs`.
    bool sentWithoutTime(const char* command, std::size_t count = 1, int timeoutMs = 5000,
                         WhileWaiting running = WhileWaiting::FramesOfNoTime);

    // Every log line of the test program since its first table world.
    static LogCatcher& logs();

private:
    SettleBarrier& m_barrier;
};

} // namespace testsupport
