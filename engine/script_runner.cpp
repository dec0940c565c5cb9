/*
 * Checks script text line by line and plays the lines on frame updates. Each update first carries
 * on an unfinished wait or drag, then runs lines in a row until one leaves something busy, fails
 * or ends the script. Instant actions can therefore share a frame, while waits and drags keep
 * their progress in members between frames. Errors come back as text and end up in finish, which
 * reports one result.
 */
#include "engine/script_runner.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node_paths.h"
#include "engine/renderer.h"
#include "engine/widgets/selectable.h"

#include <QFile>
#include <QKeySequence>
#include <QLineF>

namespace engine {

namespace {
// A new action needs a branch in runLine too; without one it would be played as "type".
const QStringList kActions{"wait", "click", "drag", "type", "key", "screenshot", "nodes", "quit"};

QPointF centreOf(const Node& node)
{
    return node.localToWorld(node.rect().center());
}

// A greyed button is not there for the player yet.
bool pressable(const Node& node)
{
    const auto* selectable = node.getComponent<Selectable>();
    return !selectable || selectable->interactable();
}

// What kept a waited node from showing, for the script's author.
QString whyNotShown(const Node* node)
{
    if (!node)
        return QStringLiteral("no node at this path");
    if (!node->activeInHierarchy())
        return QStringLiteral("hidden");
    Engine* e = node->engine();
    const Node* over = e ? e->input().hitTest(centreOf(*node)) : nullptr;
    if (e && !e->input().uncovered(node))
        return over ? QStringLiteral("under ") + scriptPathOf(*over) : QStringLiteral("out of reach");
    if (!pressable(*node))
        return QStringLiteral("not pressable");
    // Reached when nothing covers the node and it can be pressed, which leaves the at-rest test as
    // the one that failed.
    return QStringLiteral("still moving");
}

// Returns 0 for an unknown name or a sequence of several keys, which runLine takes as a failure.
// Case does not count: "escape" passes as "Escape".
int keyCode(const QString& name)
{
    // QKeySequence reads unknown words leniently; accept a name only if it reads back the same.
    const QKeySequence seq = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (seq.count() != 1 || seq.toString(QKeySequence::PortableText).compare(name, Qt::CaseInsensitive) != 0)
        return 0;
    return seq[0].key();
}
} // namespace

// Checks only the action word; arguments are looked at when the line runs. The error counts raw
// lines from 1, blank and '#' lines included, so the number matches the text. On failure `lines`
// keeps those accepted before the bad one.
bool ScriptRunner::parse(const QString& text, QStringList* lines, QString* error)
{
    lines->clear();
    const QStringList raw = text.split(u'\n');
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QString line = raw[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString action = line.section(u' ', 0, 0);
        if (!kActions.contains(action)) {
            *error = QStringLiteral("line %1: unknown action \"%2\"").arg(i + 1).arg(action);
            return false;
        }
        lines->append(line);
    }
    return true;
}

void ScriptRunner::update(double dt)
{
    if (m_done || !continueBusy(dt))
        return;
    // Stops once a line leaves a wait or drag behind. With "click A", "wait 1", "click B", the
    // first two run in this update and the third when the second is over.
    while (m_next < m_lines.size() && !busy() && !m_done) {
        const QString line = m_lines[m_next++];
        QString error;
        if (!runLine(line, &error)) {
            finish({false, QStringLiteral("script: \"%1\": %2").arg(line, error)});
            return;
        }
    }
    // A wait or drag on the last line has to end before the script counts as finished.
    if (m_next >= m_lines.size() && !busy() && !m_done)
        finish({});
}

// False also means that the wait or drag is still under way. At most one of the three is, since
// update runs no new line while busy.
bool ScriptRunner::continueBusy(double dt)
{
    if (m_waitLeft > 0) {
        m_waitLeft -= dt;
        // The tolerance absorbs rounding from repeated subtraction, so a tiny remainder does not
        // cost another frame.
        if (m_waitLeft > 1e-9)
            return false;
        m_waitLeft = 0;
    }
    if (!m_nodeWait.path.isEmpty()) {
        // A node under a loading panel or a window, or one still moving (a card being dealt), is
        // not shown yet: a click would not reach it, or not where it lands.
        const Node* node = findScriptPath(engine()->root(), m_nodeWait.path);
        const bool uncovered = engine()->input().uncovered(node) && pressable(*node);
        const std::optional<QPointF> centre = uncovered ? std::optional(centreOf(*node)) : std::nullopt;
        // At rest means the centre moved less than half a unit since the update before, so a node
        // must be reachable in two updates running. A step from x 100 to 100.3 passes, one to 101
        // does not.
        const bool still = centre && m_nodeWait.lastCentre && QLineF(*centre, *m_nodeWait.lastCentre).length() < 0.5;
        // Emptied while the node is covered, so the comparison starts afresh when it shows again.
        m_nodeWait.lastCentre = centre;
        if (still) {
            m_nodeWait = {};
        } else {
            // Time is taken off only after the test, so a node that settles in the last frame
            // still passes.
            m_nodeWait.left -= dt;
            if (m_nodeWait.left <= 1e-9)
                finish({false, QStringLiteral("script: \"%1\": the node did not show in time (%2)")
                                   .arg(m_nodeWait.line, whyNotShown(node))});
            return false;
        }
    }
    if (m_drag.step > 0) {
        Input& input = engine()->input();
        // Step 1 is already an eighth of the way: from x 0 to 80 the moves go to 10, 20 and so on,
        // and step 8 reaches 80 with the release in the same update.
        const QPointF at = m_drag.from + (m_drag.to - m_drag.from) * (double(m_drag.step) / kDragFrames);
        input.pointerMove(-1, at);
        if (m_drag.step < kDragFrames) {
            ++m_drag.step;
            return false;
        }
        input.pointerUp(-1, m_drag.to);
        m_drag = {};
    }
    return true;
}

bool ScriptRunner::startWait(const QString& line, const QString& rest, QString* error)
{
    bool isNumber = false;
    const double seconds = rest.toDouble(&isNumber);
    // The whole rest is tried as a number first: "wait 2" is a pause, while "wait Lobby 5" is no
    // number and becomes a node wait of five seconds.
    if (isNumber) {
        if (seconds < 0) {
            *error = "a wait needs a number of seconds or a node";
            return false;
        }
        // Zero leaves nothing busy, so the next line runs in the same update.
        m_waitLeft = seconds;
        return true;
    }
    const QString path = rest.section(u' ', 0, 0);
    const QString limit = rest.section(u' ', 1).trimmed();
    double timeout = kDefaultNodeWait;
    if (!limit.isEmpty()) {
        bool ok = false;
        timeout = limit.toDouble(&ok);
        if (!ok || timeout <= 0) {
            *error = "a wait for a node takes its time-out in seconds";
            return false;
        }
    }
    if (path.isEmpty()) {
        *error = "a wait needs a number of seconds or a node";
        return false;
    }
    m_nodeWait = {line, path, timeout, std::nullopt};
    return true;
}

bool ScriptRunner::startDrag(const QString& rest, QString* error)
{
    const Node* from = findScriptPath(engine()->root(), rest.section(u' ', 0, 0));
    const Node* to = findScriptPath(engine()->root(), rest.section(u' ', 1, 1));
    if (!from || !to || !from->activeInHierarchy() || !to->activeInHierarchy()) {
        *error = "a drag needs two shown nodes";
        return false;
    }
    // Both centres are fixed here, so a node that moves later is not followed. Step 1 marks the
    // drag as under way; the press goes out now and the moves begin with the next update.
    m_drag = {centreOf(*from), centreOf(*to), 1};
    engine()->input().pointerDown(-1, m_drag.from);
    return true;
}

bool ScriptRunner::writeNodes(const QString& file, QString* error)
{
    QFile out(file);
    if (file.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = "could not write the node tree";
        return false;
    }
    out.write(shownNodeTree(engine()->root()).toUtf8());
    return true;
}

bool ScriptRunner::runLine(const QString& line, QString* error)
{
    Engine* e = engine();
    const QString action = line.section(u' ', 0, 0);
    const QString rest = line.section(u' ', 1).trimmed();
    if (action == u"wait")
        return startWait(line, rest, error);
    if (action == u"drag")
        return startDrag(rest, error);
    if (action == u"nodes")
        return writeNodes(rest, error);
    if (action == u"quit") {
        finish({});
        return true;
    }
    if (action == u"screenshot") {
        if (rest.isEmpty() || !saveScreenshot(*e, rest)) {
            *error = "could not save the screenshot";
            return false;
        }
        return true;
    }
    if (action == u"key") {
        const int code = keyCode(rest);
        if (!code) {
            *error = "unknown key";
            return false;
        }
        // Only a one-character name carries text: "a" sends its code and "a", "Return" its code
        // alone.
        const QString typed = rest.size() == 1 ? rest : QString();
        e->input().key(KeyEvent{code, typed, 0});
        return true;
    }
    const QString path = rest.section(u' ', 0, 0);
    Node* target = findScriptPath(e->root(), path);
    if (!target || !target->activeInHierarchy()) {
        *error = target ? "the node is not active" : "no node at this path";
        return false;
    }
    if (action == u"click") {
        if (!e->input().clickNode(target)) {
            *error = "the node cannot be clicked (covered or not a target)";
            return false;
        }
        return true;
    }
    // type: focus the node by clicking it, then send the characters.
    if (!e->input().clickNode(target)) {
        *error = "the node cannot be clicked to type into (covered or not a target)";
        return false;
    }
    // All from the third field on, inner spaces included: "type Login/User bob smith" sends "bob
    // smith".
    const QString typed = line.section(u' ', 2);
    for (QChar c : typed)
        e->input().key(KeyEvent{0, QString(c), 0});
    return true;
}

void ScriptRunner::finish(Result result)
{
    if (m_done)
        return;
    // Set before the listener runs, so the listener sees running() as false and the first result
    // stands.
    m_done = true;
    if (m_finished)
        m_finished(result);
}

} // namespace engine
