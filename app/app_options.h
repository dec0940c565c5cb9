#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the command line asks of one run of the client.
struct AppOptions {
    QString server;           // game server host or address; empty: the configured default
    QString gameData;         // game-data address for this run (version file, bundles); empty: the setting
    QString scene = "Main";   // first scene
    QString screenshot;       // save the screen here, then quit
    int frames = 0;           // ... after this many frames
    double seconds = 0;       // ... or after this many seconds
    QString script;           // a file of scripted actions
    bool reportFirstFrame = false; // print "first-frame" once the lobby's first frame is painted, then quit
    double linger = 0;             // ... only after this many seconds more
    QString tlmnController;        // the Tiến lên table's controller for this run; empty: the preference
    int width = 1706;
    int height = 960;
};

// Parses the arguments (without the program name). Returns false with a message on error.
bool parseOptions(const QStringList& args, AppOptions* options, QString* error);
QString usage();

} // namespace app
