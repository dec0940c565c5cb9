#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "entry/chat/player_info_layout.h"

#include <QString>
#include <cstdint>

namespace entry {

class ReportForm;

// The shared player-info pop-up that a tap on an occupied seat opens: the player's name, a
// canned status line, both balances and the avatar, with the actions that fit the mode.
// One per shell; the tables reach it through instance().
class PlayerInfoPopup : public engine::Component {
public:
    // The player's own seat: no actions.
    static constexpr const char* kModeMe = "me";
    // Another player, whom the local player (the table's owner) may put out.
    static constexpr const char* kModeKick = "kick";

    PlayerInfoPopup(const PlayerInfoLayout& layout, ReportForm* form);

    static PlayerInfoPopup* instance();
    const PlayerInfoLayout& layout() const { return m_layout; }

    // Any mode but "me" and "kick" is another player without the kick action. `avatar` is
    // a sprite name. Every text shown is drawn literally.
    void showPlayerInfo(const QString& name, std::int64_t chipBalance, std::int64_t secondBalance,
                        std::int64_t playerId, bool isFriend, const QString& avatar, const QString& mode);
    // Shrinks the pop-up away, then hides it and, when asked, the backdrop.
    void closeSmallInfo(bool hideBackdrop);
    // Hides the own profile panel and shows it again a frame later, so that whatever it does
    // when shown runs once more.
    void ShowPlayerInforPanel();

protected:
    void awake() override;
    void onDestroy() override;

private:
    struct Target {
        QString name;
        std::int64_t playerId = 0;
        bool isFriend = false;
    };

    void bindActions(const Target& target, bool kick);
    void showButtons(const QString& mode);
    void centreShownButtons();
    void openForm(const Target& target, bool report);
    void toggleFriend(const Target& target);
    void kick(const QString& name);
    engine::Routine reshowProfile();

    PlayerInfoLayout m_layout;
    engine::Weak<ReportForm> m_form;
};

} // namespace entry
