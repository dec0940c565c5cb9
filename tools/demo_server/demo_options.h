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
    std::optional<testsupport::TlsFiles> tls;
    bool showHelp = false;
    TableSettings table;
};

// Reads `--port N` (0: any free port), `--tls CERT KEY`, the tables' `--seed N`,
// `--pace normal|fast|instant`, `--matches N`, `--bots N`, `--tlmn-reading classic|board` and `--help` (arguments without the
// program name).
// Nothing, with `error` set, for anything else or a bad value.
std::optional<DemoOptions> parseDemoOptions(const QStringList& args, QString* error);

QString demoUsage();

} // namespace demo
