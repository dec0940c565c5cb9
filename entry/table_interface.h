#pragma once

#include "engine/component.h"

#include <QString>
#include <cstdint>

namespace entry {

// What the shell asks of the table the player sits at. Every table controller implements it
// and, while it lives, registers itself in TableRegistry under its game key; the shell reaches
// it only through the registry (entry/table_registry.h), by AppState's current game key:
//   TableRegistry::instance().add(QStringLiteral("0"), QStringLiteral("PhomController"), this);
class TableInterface : public engine::Component {
public:
    ~TableInterface() override;

    // Set: the player leaves the table when the running match ends. The table's own leave
    // button toggles it; the shell sets it when the player runs out of chips.
    virtual bool regQuit() const = 0;
    virtual void setRegQuit(bool on) = 0;

    // A table broadcast from `sender`, for the first player of the table of that name with a
    // seat of 0 or more (none: nothing). With an empty `picture`: `text` in that seat's chat
    // bubble, shown for a limited time when it was hidden. Otherwise `picture` (a sprite name,
    // the emoticon `emoticonCode`) as that seat's emoticon. Sender and text are untrusted and
    // are drawn as plain text.
    virtual void showChatPanels(const QString& sender, const QString& text, const QString& emoticonCode,
                                const QString& picture) = 0;

    // The table's chat button: opens the shell's chat box on the table channel.
    virtual void showChatBox() = 0;

    // A tapped seat: an empty one invites, an occupied one opens the player-info pop-up.
    virtual void showPlayerInfo(int seat) = 0;

    // "BALANCE_CHANGED" for the player in `slotId` (none at this table: nothing).
    virtual void balanceChanged(std::int32_t slotId, std::int64_t chipBalance, std::int64_t secondBalance) = 0;
};

} // namespace entry
