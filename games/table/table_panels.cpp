/*
 * Toggles a help panel and opens the settings, both skipped when absent.
 */
#include "games/table/table_panels.h"

#include "engine/node.h"
#include "entry/openers/settings_entry.h"

namespace games::table {

void showHelpPanel(engine::Node* help, bool show)
{
    if (!help)
        return;
    // Hiding leaves the sibling order as it is.
    if (show)
        help->setAsLastSibling();
    help->setActive(show);
}

void openSettings()
{
    if (entry::SettingsEntry* settings = entry::SettingsEntry::instance())
        settings->openSettingPanel();
}

} // namespace games::table
