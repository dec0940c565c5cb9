#pragma once

#include "tools/scripted_server/server_options.h"

#include <QSslConfiguration>
#include <QString>

#include <optional>

namespace testsupport {

// The server side TLS settings from PEM files. Clients are not asked for certificates.
// Nothing, with `error` set, when a file is missing or does not parse.
std::optional<QSslConfiguration> serverTlsConfiguration(const TlsFiles& files, QString* error);

} // namespace testsupport
