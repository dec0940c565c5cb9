/*
 * Holds the orientation in one global that starts as LandscapeLeft; a change notifies nobody, and
 * readers see it when they next ask.
 */
#include "entry/screen_orientation.h"

namespace entry::screen {

namespace {
ScreenOrientation g_orientation = ScreenOrientation::LandscapeLeft;
}

ScreenOrientation orientation()
{
    return g_orientation;
}

void setOrientation(ScreenOrientation orientation)
{
    g_orientation = orientation;
}

} // namespace entry::screen
