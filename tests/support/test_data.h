#pragma once

#include "tools/scripted_server/server_options.h"

#include <QString>

namespace testsupport {

// The generated test data folder: $PORTAL_TEST_DATA, else the build tree's testdata/.
QString testDataDir();

// A file of the generated certificate set, e.g. testCertPath("ca.pem").
// The set: ca, server (localhost, CA-signed), expired, wronghost (wrong.invalid), selfsigned;
// each as NAME.pem and NAME.key.
QString testCertPath(const QString& fileName);

// Server TLS files of one certificate of the set ("server", "expired", ...).
TlsFiles testServerTls(const QString& name = QStringLiteral("server"));

// The scripted server's options: plain ws, or TLS with the "server" certificate of the set.
ServerOptions testServerOptions(bool tls);

} // namespace testsupport
