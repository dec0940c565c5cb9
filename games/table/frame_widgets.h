#pragma once

#include "games/table/table_controller.h"

#include <QString>
#include <vector>

namespace games::table {

// The frame's widgets out of a table scene's: its seats, the avatar of an empty seat (the
// shell's stand-in when the scene names none), its title and start count-down.
TableController::Widgets frameWidgets(const std::vector<SeatView>& seats, const QString& emptySeat, engine::Text* title,
                                      engine::Text* countdown);

// A sound of the interface by its name ("bet", "lost", ...).
void playUiSound(const char* name);

} // namespace games::table
