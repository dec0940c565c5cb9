#pragma once

namespace ui {

// Dots per inch of the main screen; 0 when there is no screen to ask.
double screenDpi();

} // namespace ui
