#pragma once

#include "tools/demo_server/demo_world.h"
#include "tools/scripted_server/server_options.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace demo {

struct DemoOptions
{
    quint16 port = 8765;
    // Where the web side listens (demo_web.h); unset: the port after the game port, or any
    // free one when the game port is 0.
    std::optional<quint16> webPort;
    std::optional<testsupport::TlsFiles> tls;
    bool showHelp = false;
    TableSettings table;
};

// The web side's port the options give.
quint16 webPortOf(const DemoOptions& options);

// Reads `--port N` (0: any free port), `--web-port N`, `--tls CERT KEY`, the tables' `--seed N`,
// `--pace normal|fast|instant`, `--matches N`, `--bots N`, `--tlmn-reading classic|board` and `--help` (arguments without the
// program name).
// Nothing, with `error` set, for anything else or a bad value.
std::optional<DemoOptions> parseDemoOptions(const QStringList& args, QString* error);

QString demoUsage();

} // namespace demo
