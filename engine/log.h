#pragma once

#include <QLoggingCategory>

// How the whole program logs, floor by floor:
// - Each floor has one category, declared in its own *_log.h: portal.engine (here),
//   portal.platform, portal.net.packet (core/protocol), portal.net and portal.net.traffic
//   (core/net), portal.services, portal.ui (core/ui), portal.shell (entry), portal.lobby,
//   portal.games, portal.minigames, portal.slots, portal.payment. A line names no floor of its
//   own; the category does.
// - Lines are written with qCDebug / qCInfo / qCWarning(category) << parts, never plain qDebug,
//   qInfo or qWarning: the macros build nothing while their level is off. qCDebug traces,
//   qCInfo notes what a player's report may need, qCWarning tells of untrusted data skipped
//   or a failure.
// - Debug lines are off in a release build unless QT_LOGGING_RULES turns them on; every
//   category is defined with kLogThreshold for that.
// - The traffic and event lines that the server protocol names ("[SEND] ...", "[RECV ...",
//   "No Handler or Mess with cmd = ...", the named screen events) go through the log hook
//   Utils::Log(text, colour) of core/net/log_hook.h and nowhere else; it writes nothing in a
//   release build, and a caller that builds its text asks Utils::LogOn() first.
// - Passwords, tokens, session keys, remembered logins and whole addresses with their queries
//   never go to a log at any level: log the host or the fact instead.

namespace engine {

#ifdef NDEBUG
inline constexpr QtMsgType kLogThreshold = QtInfoMsg;
#else
inline constexpr QtMsgType kLogThreshold = QtDebugMsg;
#endif

Q_DECLARE_LOGGING_CATEGORY(lcEngine)

} // namespace engine
