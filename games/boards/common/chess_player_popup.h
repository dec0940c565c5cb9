#pragma once

#include "engine/object.h"
#include "games/boards/common/chess_profile.h"

#include <QString>
#include <functional>
#include <cstdint>

namespace engine {
class Button;
class Component;
class Image;
class Layout;
class Node;
class Text;
} // namespace engine
namespace protocol {
class InPacket;
}

namespace games::boards {

// The player popup's pieces on a chess table's screen.
struct PlayerPopupWidgets {
    engine::Node* popup = nullptr;
    engine::Button* close = nullptr;
    engine::Image* avatar = nullptr;
    engine::Text* name = nullptr;
    engine::Text* chips = nullptr;
    engine::Button* friendButton = nullptr;
    engine::Text* friendLabel = nullptr;
    engine::Node* statusFrame = nullptr;
    engine::Text* status = nullptr;
    engine::Text* lineFour = nullptr;
    engine::Text* lineFive = nullptr;
    engine::Node* statsTemplate = nullptr;   // a row: "Game", "A", "C", "B", "D", "EF", "Bar"
    engine::Node* achievementTemplate = nullptr;
    engine::Node* detail = nullptr;          // an achievement's own popup
    engine::Image* detailImage = nullptr;
    engine::Text* detailText = nullptr;
    engine::Button* closeDetail = nullptr;
};
PlayerPopupWidgets buildPlayerPopup(engine::Layout& screen);

// A seated player's popup at a chess table: the profile the server sends for them ("PLAYER_PROFILE"),
// their statistics in the chess games and their achievements, and the friend button.
class ChessPlayerPopup {
public:
    static constexpr double kSlideSeconds = 0.3;

    ChessPlayerPopup(engine::Component& table, PlayerPopupWidgets widgets);

    void chessShowInfoPopUp(const QString& name, std::int64_t userId, std::int64_t chips, const QString& avatarText,
                            int avatarNumber);
    void chessCloseInfoPopUp();
    void chessAddFriend();
    void openArchiment(const QString& iconName);
    void closeArchiment();

    // Told when the popup has slid in (true) and out (false).
    std::function<void(bool shown)> onSlid;

    const PlayerPopupWidgets& widgets() const { return m_w; }
    bool isFriend() const { return m_friend; }
    std::int64_t viewedUserId() const { return m_userId; }

private:
    void onProfile(protocol::InPacket& reply);
    void clearRows();
    void setFriend(bool on);

    engine::Component& m_table;
    engine::Weak<engine::Component> m_self;
    PlayerPopupWidgets m_w;
    QString m_name;
    std::int64_t m_userId = 0;
    bool m_friend = false;
    std::vector<ChessAchievement> m_achievements;
};

} // namespace games::boards
