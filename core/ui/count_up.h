#pragma once

#include "engine/routine.h"

#include <QString>
#include <QtGlobal>

namespace engine {
class Text;
}

namespace Utils {

// The text a count shows for an amount: grouped with at least two digits above 0, else "0".
QString CountUpText(qint64 value);

// The amount at progress t (0 to 1) of a count from `from` to `to`, to the nearest chip and
// never past `to`; exactly `to` from t = 1 on. Never overflows, whatever the two amounts.
qint64 CountUpValue(qint64 from, qint64 to, double t);

// The one number count-up of the client. After `delay` seconds the text scales to `scale`
// over `duration` seconds while the number runs from `from` at a speed of 2 / duration, so
// it reaches `to` after half the duration; a count too short to get there jumps to `to` at
// its end. Whatever the duration, the text ends showing exactly `to`; 0.05 s later the
// routine ends. Start it on the screen object that shows the text; it ends with that object.
engine::Routine CountUpRoutine(engine::Text* text, qint64 from, qint64 to, double duration, double scale, double delay);

// Stops the swell of a count that is over (or cut short) and puts the text back at its normal
// size; the count itself leaves the text enlarged while its swell still runs.
void EndCountUpSwell(engine::Text* text);

} // namespace Utils
