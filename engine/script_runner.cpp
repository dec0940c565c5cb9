#include "engine/script_runner.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/renderer.h"

#include <QKeySequence>

namespace engine {

namespace {
const QStringList kActions{"wait", "click", "type", "key", "screenshot", "quit"};

int keyCode(const QString& name)
{
    // QKeySequence reads unknown words leniently; accept a name only if it reads back the same.
    const QKeySequence seq = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (seq.count() != 1 || seq.toString(QKeySequence::PortableText).compare(name, Qt::CaseInsensitive) != 0)
        return 0;
    return seq[0].key();
}
} // namespace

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
    if (m_done)
        return;
    if (m_waitLeft > 0) {
        m_waitLeft -= dt;
        if (m_waitLeft > 1e-9)
            return;
        m_waitLeft = 0;
    }
    while (m_next < m_lines.size() && m_waitLeft <= 0 && !m_done) {
        const QString line = m_lines[m_next++];
        QString error;
        if (!runLine(line, &error)) {
            finish({false, QStringLiteral("script: \"%1\": %2").arg(line, error)});
            return;
        }
    }
    if (m_next >= m_lines.size() && m_waitLeft <= 0 && !m_done)
        finish({});
}

bool ScriptRunner::runLine(const QString& line, QString* error)
{
    Engine* e = engine();
    const QString action = line.section(u' ', 0, 0);
    const QString rest = line.section(u' ', 1).trimmed();
    if (action == u"wait") {
        bool ok = false;
        m_waitLeft = rest.toDouble(&ok);
        if (!ok || m_waitLeft < 0) {
            *error = "a wait needs a number of seconds";
            return false;
        }
        return true;
    }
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
        const QString typed = rest.size() == 1 ? rest : QString();
        e->input().key(KeyEvent{code, typed, 0});
        return true;
    }
    const QString path = rest.section(u' ', 0, 0);
    Node* target = e->find(path);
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
    const QString typed = line.section(u' ', 2);
    for (QChar c : typed)
        e->input().key(KeyEvent{0, QString(c), 0});
    return true;
}

void ScriptRunner::finish(Result result)
{
    if (m_done)
        return;
    m_done = true;
    if (m_finished)
        m_finished(result);
}

} // namespace engine
