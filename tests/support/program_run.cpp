/*
 * Runs the demo server and the client as child processes and turns what they print and how they
 * exit into values a test can check. start() learns the server's addresses from its output, run()
 * hands them to a client and waits for it, and stop() ends the server and reads its ledger. So
 * start() must have succeeded before run(), and stop() comes after the last client.
 */
#include "tests/support/program_run.h"

#include "tools/scripted_server/pump_until.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace testsupport {

// A server still running, because stop() was not called or timed out, is killed so that it does
// not outlive its test.
DemoProgram::~DemoProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

bool DemoProgram::start(const QStringList& args)
{
    m_process.start(m_path, QStringList{"--port", "0", "--web-port", "0"} + args);
    if (!m_process.waitForStarted(10000))
        return false;
    // The line end is part of both patterns because output arrives in pieces: without it, a port
    // 8080 read halfway could pass for 80.
    const QRegularExpression listening(QStringLiteral("listening on (ws://\\S+)\\n"));
    // The last slash stays outside the capture, since gameData() adds its own.
    const QRegularExpression serving(QStringLiteral("serving files on (http://\\S+)/\\n"));
    pumpUntil(
        [&] {
            m_output += QString::fromUtf8(m_process.readAllStandardOutput());
            // An early exit ends the wait too, so a server that fails at once does not cost the
            // full timeout.
            return serving.match(m_output).hasMatch() || m_process.state() == QProcess::NotRunning;
        },
        20000);
    m_server = listening.match(m_output).captured(1);
    m_web = serving.match(m_output).captured(1);
    // The error output is added just for a failed start, where output() has to explain it.
    if (m_server.isEmpty() || m_web.isEmpty())
        m_output += QString::fromUtf8(m_process.readAllStandardError());
    return !m_server.isEmpty() && !m_web.isEmpty();
}

// A clean exit without ledger lines gives an empty map, while a timeout, crash or nonzero exit
// code gives nullopt.
std::optional<std::map<QString, qint64>> DemoProgram::stop()
{
    m_process.terminate();
    const bool stopped = m_process.waitForFinished(20000);
    m_output += QString::fromUtf8(m_process.readAllStandardOutput() + m_process.readAllStandardError());
    if (!stopped || m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
        return std::nullopt;
    std::map<QString, qint64> ledger;
    const QRegularExpression line(QStringLiteral("^ledger (\\S+) (-?\\d+)$"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(m_output); it.hasNext();) {
        const auto match = it.next();
        // A line "ledger bot1 -250" becomes the entry bot1 with -250; if a name is printed twice,
        // the later balance wins.
        ledger[match.captured(1)] = match.captured(2).toLongLong();
    }
    return ledger;
}

ClientProgram::ClientProgram(QString path) : m_path(std::move(path)), m_env(QProcessEnvironment::systemEnvironment())
{
    const QDir home(m_home.path());
    for (const char* folder : {"config", "data", "runtime"})
        home.mkpath(QString::fromLatin1(folder));
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // These replace what the system environment held, which keeps the client off the user's
    // display and settings. setEnv() comes later and can override them.
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    m_env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
}

// Replaces a file of the same name; an empty path means that it could not be opened or fully
// written.
QString ClientProgram::writeFile(const QString& name, const QByteArray& text) const
{
    const QString path = QDir(m_home.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return {};
    return path;
}

ClientRun ClientProgram::run(const DemoProgram& demo, const QString& script, const QStringList& args, int timeoutMs)
{
    QProcess client;
    client.setProcessEnvironment(m_env);
    client.setWorkingDirectory(m_home.path());
    client.start(m_path, QStringList{"--server", demo.server(), "--game-data", demo.gameData(), "--script", script} + args);
    ClientRun run;
    // The untouched defaults have `ended` false, so ok() is false for a client that never started.
    if (!client.waitForStarted(10000))
        return run;
    run.ended = client.waitForFinished(timeoutMs);
    // After a timeout `ended` stays false even though the kill finishes the process; the log is
    // still collected below.
    if (!run.ended) {
        client.kill();
        client.waitForFinished(10000);
    }
    run.exitCode = client.exitCode();
    run.exitStatus = client.exitStatus();
    run.log = QString::fromUtf8(client.readAllStandardError() + client.readAllStandardOutput());
    return run;
}

} // namespace testsupport
