#pragma once

// The demo server and the client as programs, run the way the README's command runs them: the
// server on free ports, the client against it with a script, offscreen, in a home of its own
// (its preferences and data in a temporary folder).
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <utility>

namespace testsupport {

class DemoProgram {
public:
    explicit DemoProgram(QString path) : m_path(std::move(path)) {}
    ~DemoProgram();
    DemoProgram(const DemoProgram&) = delete;
    DemoProgram& operator=(const DemoProgram&) = delete;

    // Starts it with `args` on free ports; false when it does not say where it listens.
    bool start(const QStringList& args = {});
    QString server() const { return m_server; }
    QString gameData() const { return m_web + QStringLiteral("/gamedata/"); }
    // Stops it and returns every balance its ledger printed on the way out, by name; nothing
    // when it did not stop well.
    std::optional<std::map<QString, qint64>> stop();
    // What it wrote, for a failure's message.
    QString output() const { return m_output; }

private:
    QString m_path;
    QProcess m_process;
    QString m_output;
    QString m_server;
    QString m_web;
};

struct ClientRun {
    bool ended = false;
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString log; // its standard error, then its standard output
    bool ok() const { return ended && exitStatus == QProcess::NormalExit && exitCode == 0; }
};

class ClientProgram {
public:
    explicit ClientProgram(QString path);
    bool valid() const { return m_home.isValid(); }
    // The folder the client runs in, where a script's relative file names land.
    QString folder() const { return m_home.path(); }
    // Writes `text` as a file of that folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& text) const;
    // Extra environment, such as the logging rules a release build has.
    void setEnv(const QString& name, const QString& value) { m_env.insert(name, value); }
    // Runs the client against `demo` with `script` and `args` until it quits (or `timeoutMs`).
    ClientRun run(const DemoProgram& demo, const QString& script, const QStringList& args = {},
                  int timeoutMs = 240000);

private:
    QString m_path;
    QTemporaryDir m_home;
    QProcessEnvironment m_env;
};

} // namespace testsupport
