#pragma once

#include "engine/component.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace engine {

// Plays a plain-text list of actions on the frame clock, one a line:
//   wait 1.5              seconds on the frame clock
//   wait Lobby/Login [T]  until the node at that path is shown, at rest, with nothing over
//                         it and, a button, pressable; failing after T seconds (30)
//   click Lobby/Login     a pointer click at the centre of the node at that path
//   click TLMN/Hand/Card#3  the third child of that name (see node_paths.h)
//   drag A/From B/To      a press on one node, a move over a few frames, a release on the other
//   type Login/User bob   focuses an input node and types the rest of the line
//   key Return            a key by its name (Return, Escape, Backspace, Tab, Left, ...)
//   screenshot out.png    the current screen as a PNG
//   nodes tree.txt        the shown node tree as text (see node_paths.h)
//   quit                  ends the script (and, in the application, the program)
// Blank lines and lines starting with '#' are skipped. A path that does not exist, or an
// unknown action, stops the script with an error naming the line.
class ScriptRunner : public Component {
public:
    struct Result {
        bool ok = true;
        QString error;
    };
    using Finished = std::function<void(const Result&)>;

    static bool parse(const QString& text, QStringList* lines, QString* error);

    void setScript(QStringList lines) { m_lines = std::move(lines); }
    void setFinished(Finished finished) { m_finished = std::move(finished); }
    bool running() const { return !m_done && (m_next < m_lines.size() || busy()); }

    // How long `wait PATH` waits for its node unless the line says.
    static constexpr double kDefaultNodeWait = 30;
    // The frames a drag's move is spread over, so a held card follows the finger.
    static constexpr int kDragFrames = 8;

protected:
    void update(double dt) override;

private:
    struct NodeWait {
        QString line;
        QString path;
        double left = 0;
        // Where the node was drawn the frame before: a node still flying in is not there yet.
        std::optional<QPointF> lastCentre;
    };
    struct Drag {
        QPointF from;
        QPointF to;
        int step = 0;
    };

    bool busy() const { return m_waitLeft > 0 || !m_nodeWait.path.isEmpty() || m_drag.step > 0; }
    // Runs what a line started over several frames; false when it failed the script.
    bool continueBusy(double dt);
    bool runLine(const QString& line, QString* error);
    bool startWait(const QString& line, const QString& rest, QString* error);
    bool startDrag(const QString& rest, QString* error);
    bool writeNodes(const QString& file, QString* error);
    void finish(Result result);

    QStringList m_lines;
    qsizetype m_next = 0;
    double m_waitLeft = 0;
    NodeWait m_nodeWait;
    Drag m_drag;
    bool m_done = false;
    Finished m_finished;
};

} // namespace engine
