// A stand-in game server for running the client by hand: answers every request with an empty
// success (plus whatever the rule sets in demo_rules.h add) and logs each frame; its web side
// serves what the client fetches over HTTP.
#include "tools/demo_server/demo_options.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_web.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/frame_logger.h"
#include "tools/demo_server/termination_watcher.h"
#include "tools/scripted_server/scripted_server.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    const auto options = demo::parseDemoOptions(app.arguments().mid(1), &error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", qPrintable(error), qPrintable(demo::demoUsage()));
        return 2;
    }
    if (options->showHelp) {
        std::fputs(qPrintable(demo::demoUsage()), stdout);
        return 0;
    }

    demo::DemoWeb web;
    if (!web.start(demo::webPortOf(*options))) {
        std::fprintf(stderr, "cannot serve files on port %u: %s\n", static_cast<unsigned>(demo::webPortOf(*options)),
                     qPrintable(web.errorString()));
        return 1;
    }
    auto world = std::make_shared<demo::DemoWorld>(options->table);
    world->setWebRoot(web.root());
    testsupport::ScriptedServer server({options->port, options->tls});
    demo::addAllRules(server, world);
    server.setObserver(demo::frameLogger(stdout));
    if (!server.start()) {
        std::fprintf(stderr, "cannot start on port %u: %s\n", static_cast<unsigned>(options->port),
                     qPrintable(server.errorString()));
        return 1;
    }
    demo::TerminationWatcher watcher;
    std::printf("listening on %s\n", qPrintable(server.url().toString()));
    std::printf("serving files on %s/\n", qPrintable(web.root().toString()));
    std::fflush(stdout);

    const int result = app.exec();
    server.stop();
    for (const QString& failure : server.failures())
        std::fprintf(stderr, "script: %s\n", qPrintable(failure));
    std::puts("stopped");
    return result;
}
