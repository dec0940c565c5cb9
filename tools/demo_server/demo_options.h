#pragma once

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
};

// Reads `--port N` (0: any free port), `--tls CERT KEY` and `--help` (arguments without the program name).
// Nothing, with `error` set, for anything else or a bad value.
std::optional<DemoOptions> parseDemoOptions(const QStringList& args, QString* error);

QString demoUsage();

} // namespace demo
