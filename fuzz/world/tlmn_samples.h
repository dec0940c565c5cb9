#pragma once

// What both Tiến lên controllers read alike, written once for their two areas.
#include <QByteArray>

namespace fuzzworld::tlmn {

// The own hand listed, the other's counted, and a play in the middle (slot -1).
QByteArray board();
// The own play of two cards of that hand, and the other's play of one.
QByteArray ownMove();
QByteArray otherMove();
// The other's hand laid open.
QByteArray shownHand();

} // namespace fuzzworld::tlmn
