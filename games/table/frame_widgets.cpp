/*
 * Bundles a scene's widgets for the table controller, filling in the fallback avatar for an empty
 * name, and passes sound names on to the sound manager as Latin-1 text.
 */
#include "games/table/frame_widgets.h"

#include "core/services/sound_manager.h"
#include "entry/avatar_art.h"

namespace games::table {

TableController::Widgets frameWidgets(const std::vector<SeatView>& seats, const QString& emptySeat, engine::Text* title,
                                      engine::Text* countdown)
{
    return {seats, emptySeat.isEmpty() ? entry::AvatarArt::fallbackSprite() : emptySeat, title, countdown};
}

void playUiSound(const char* name)
{
    services::SoundManager::instance().PlayUISound(QString::fromLatin1(name));
}

} // namespace games::table
