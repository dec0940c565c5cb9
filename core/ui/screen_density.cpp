/*
 * Reads the physical, not the logical, density of Qt's primary screen.
 */
#include "core/ui/screen_density.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

double screenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->physicalDotsPerInch() : 0;
}

} // namespace ui
