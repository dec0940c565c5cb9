#include "tests/support/test_data.h"

#include <QDir>

namespace testsupport {

QString testDataDir()
{
    const QString fromEnvironment = qEnvironmentVariable("PORTAL_TEST_DATA");
    // The fallback lets a test binary run straight from the build tree, outside ctest.
    return fromEnvironment.isEmpty() ? QStringLiteral(PORTAL_TEST_DATA_FALLBACK) : fromEnvironment;
}

QString testCertPath(const QString& fileName)
{
    return QDir(testDataDir()).filePath(QStringLiteral("certs/") + fileName);
}

TlsFiles testServerTls(const QString& name)
{
    return {testCertPath(name + QStringLiteral(".pem")), testCertPath(name + QStringLiteral(".key"))};
}

ServerOptions testServerOptions(bool tls)
{
    ServerOptions options;
    if (tls)
        options.tls = testServerTls();
    return options;
}

} // namespace testsupport
