#pragma once

#include "engine/component.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace engine {

// Plays a plain-text list of actions on the frame clock, one a line:
//   wait 1.5              seconds on the frame clock
//   click Lobby/Login     a pointer click at the centre of the node at that path
//   type Login/User bob   focuses an input node and types the rest of the line
//   key Return            a key by its name (Return, Escape, Backspace, Tab, Left, ...)
//   screenshot out.png    the current screen as a PNG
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
    bool running() const { return m_next < m_lines.size() || m_waitLeft > 0; }

protected:
    void update(double dt) override;

private:
    bool runLine(const QString& line, QString* error);
    void finish(Result result);

    QStringList m_lines;
    qsizetype m_next = 0;
    double m_waitLeft = 0;
    bool m_done = false;
    Finished m_finished;
};

} // namespace engine
