#pragma once

// Helpers for tests that look at rendered screens.
#include <QImage>
#include <QRect>

namespace engine {
class Engine;
class Node;
}

namespace testsupport {

// The node's rect on a rendered picture (y down), at the reference size.
QRect onScreen(const engine::Node* node);
// Pixels in the area that stand out from the area's corner colour: the strokes of letters.
int inkPixels(const QImage& picture, const QRect& area);
// The ink of the node's rect on the picture; none without a node.
int inkOf(const QImage& picture, const engine::Node* node);
// Saves the picture under `name` when PORTAL_SCREENSHOT_DIR names a folder.
void keepScreenshot(const QImage& picture, const char* name);
// The engine's screen rendered, and kept under `name` as keepScreenshot does.
QImage screenshot(engine::Engine& engine, const char* name);

} // namespace testsupport
