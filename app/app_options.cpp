/*
 * Turns the argument list into an AppOptions in one pass from left to right, then fills in a
 * default that depends on several options together. An option with a value takes the next argument
 * through a shared helper. Parsing ends at the first problem, with the text in error; what was
 * read before it stays written, so the result counts only after a true return.
 */
#include "app/app_options.h"

#include "core/net/operator_settings.h"

namespace app {

// Shown for help and for an unknown option alike, so an option added to parseOptions needs its
// line here too.
QString usage()
{
    return QStringLiteral(
        "usage: portal-client [options]\n"
        "  --server HOST        game server host (or a ws:// or wss:// address)\n"
        "  --game-data ADDRESS  where this run fetches the version file and the content bundles\n"
        "                       (an http(s) folder address ending in /; plain http on this machine only)\n"
        "  --scene NAME         first scene (default Main)\n"
        "  --screenshot FILE    save the screen as PNG, then quit\n"
        "  --frames N           ... after N frames\n"
        "  --seconds T          ... after T seconds\n"
        "  --script FILE        run a file of actions (wait, click, type, key, screenshot, quit)\n"
        "  --size WxH           window size\n"
        "  --tlmn-controller C  the Tiến lên table's controller: TLMNControler (default) or BoardManager\n"
        "  --report-first-frame print \"first-frame\" once the lobby's first frame is painted, then quit\n"
        "  --linger T           ... T seconds after that\n");
}

bool parseOptions(const QStringList& args, AppOptions* o, QString* error)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Moves i on to the value, so the loop's own step lands on the next option. An option that
        // comes last sets its own message here.
        auto value = [&](QString* out) {
            if (i + 1 >= args.size()) {
                *error = a + " needs a value";
                return false;
            }
            *out = args[++i];
            return true;
        };
        QString v;
        bool ok = true;
        if (a == "--server") {
            ok = value(&o->server);
        } else if (a == "--game-data") {
            ok = value(&o->gameData);
            // An empty reason means the address is accepted; otherwise the reason itself becomes
            // the message.
            if (ok)
                *error = net::OperatorSettings::whyRefusedGameData(o->gameData);
            ok = ok && error->isEmpty();
        } else if (a == "--scene") {
            ok = value(&o->scene);
        } else if (a == "--screenshot") {
            ok = value(&o->screenshot);
        } else if (a == "--script") {
            ok = value(&o->script);
        } else if (a == "--frames") {
            // toInt sets ok before the right side of the comma reads it, so "abc" and "0" both
            // fail.
            ok = value(&v) && (o->frames = v.toInt(&ok), ok && o->frames > 0);
        } else if (a == "--seconds") {
            ok = value(&v) && (o->seconds = v.toDouble(&ok), ok && o->seconds > 0);
        } else if (a == "--tlmn-controller") {
            ok = value(&o->tlmnController) && (o->tlmnController == u"TLMNControler" || o->tlmnController == u"BoardManager");
        } else if (a == "--report-first-frame") {
            o->reportFirstFrame = true;
        } else if (a == "--linger") {
            ok = value(&v) && (o->linger = v.toDouble(&ok), ok && o->linger >= 0 && o->linger <= 600);
        } else if (a == "--size") {
            ok = value(&v);
            // "1280x720" gives two parts; "1280" or "1x2x3" is refused before wh is indexed.
            const QStringList wh = v.split(u'x');
            ok = ok && wh.size() == 2;
            if (ok) {
                bool w = false;
                bool h = false;
                o->width = wh[0].toInt(&w);
                o->height = wh[1].toInt(&h);
                ok = w && h && o->width >= 320 && o->height >= 180;
            }
        } else if (a == "--help" || a == "-h") {
            *error = usage();
            return false;
        } else {
            *error = "unknown option " + a + "\n" + usage();
            return false;
        }
        if (!ok) {
            // Keeps a closer message if one is set, so error must come in empty.
            if (error->isEmpty())
                *error = "bad value for " + a;
            return false;
        }
    }
    // With neither limit given, a screenshot is due at the second frame.
    if (!o->screenshot.isEmpty() && o->frames == 0 && o->seconds == 0)
        o->frames = 2;
    return true;
}

} // namespace app
