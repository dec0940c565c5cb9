#pragma once

namespace entry {

// Which way the screen is turned. The desktop window is always landscape with its left side
// down; a device build (and the tests) turn it. Main thread only.
enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown };

namespace screen {
ScreenOrientation orientation();
void setOrientation(ScreenOrientation orientation);
inline bool isLandscapeLeft()
{
    return orientation() == ScreenOrientation::LandscapeLeft;
}
inline bool isPortrait()
{
    return orientation() == ScreenOrientation::Portrait || orientation() == ScreenOrientation::PortraitUpsideDown;
}
} // namespace screen

} // namespace entry
