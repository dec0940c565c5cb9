#include "tools/demo_server/demo_options.h"

namespace demo {

std::optional<DemoOptions> parseDemoOptions(const QStringList& args, QString* error)
{
    DemoOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.showHelp = true;
        } else if (arg == QLatin1String("--port")) {
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("--port needs a number");
                return std::nullopt;
            }
            bool ok = false;
            const uint port = args.at(++i).toUInt(&ok);
            if (!ok || port > 65535) {
                *error = QStringLiteral("bad port: %1").arg(args.at(i));
                return std::nullopt;
            }
            options.port = static_cast<quint16>(port);
        } else if (arg == QLatin1String("--tls")) {
            if (i + 2 >= args.size()) {
                *error = QStringLiteral("--tls needs a certificate file and a key file");
                return std::nullopt;
            }
            options.tls = testsupport::TlsFiles{args.at(i + 1), args.at(i + 2)};
            i += 2;
        } else {
            *error = QStringLiteral("unknown argument: %1").arg(arg);
            return std::nullopt;
        }
    }
    return options;
}

QString demoUsage()
{
    return QStringLiteral(
        "usage: portal-demo-server [--port N] [--tls CERT KEY]\n"
        "  --port N         listen on 127.0.0.1:N (default 8765; 0 picks a free port)\n"
        "  --tls CERT KEY   speak wss with this PEM certificate chain and key\n");
}

} // namespace demo
