#pragma once

#include "lobby/pots/table.h"

#include <QString>
#include <array>
#include <vector>

namespace ui {
class LoopText;
}

namespace engine {
class Button;
class Image;
class Node;
class Text;
} // namespace engine

namespace lobby {

// The lobby screen's nodes. The lists are addressed by index, as every lobby part does; an
// entry not laid out is null. Areas the lobby's other parts fill (pots, slides, events) are
// empty nodes at their place on the screen.
struct LobbyLayout {
    // Indexes used by the code.
    static constexpr int kGameListGoj = 13;
    static constexpr int kNameTxt = 0;
    static constexpr int kBalanceTxt = 1;
    static constexpr int kUnreadTxt = 2;     // its parent is the unread badge
    static constexpr int kEventCountTxt = 20; // its parent is the event badge
    static constexpr int kNoticeTxt = 21;
    static constexpr int kAvatarImg = 0;
    static constexpr int kActivationBtn = 2;
    // Two entries hidden while the store-review flag is set: the slot tile and the content row.
    static constexpr int kReviewHiddenGoj1 = 4;
    static constexpr int kReviewHiddenGoj2 = 5;
    static constexpr int kHeadlineGoj = 6; // the headline strip
    // Content games' progress pictures (chest 15, fish 17, bird 19); the entry after each is
    // the not-yet-downloaded mark inside the download button.
    static constexpr int kFirstContentImg = 15;
    static constexpr int kXpotGames = PotTable::kGameCount; // the pot table's game positions

    struct ContentTile {
        QString key;
        engine::Button* enter = nullptr;
        engine::Button* download = nullptr;
    };

    struct GameTile {
        QString key;
        QString title;
        engine::Button* button = nullptr;
    };

    engine::Node* root = nullptr;
    std::vector<engine::Node*> lobbyGojList;
    std::vector<engine::Text*> lobbyTxtList;
    std::vector<engine::Button*> lobbyBtnList; // entry 0: button_Loggin, in the log-in group
    std::vector<engine::Image*> lobbyImgList;
    std::vector<engine::Button*> btnList;

    engine::Node* topBar = nullptr;
    engine::Node* header = nullptr; // the player's name and avatar, shown once the profile is known
    engine::Node* loginGroup = nullptr;
    engine::Node* featureBar = nullptr;
    engine::Button* button_PlayNow = nullptr;
    engine::Button* button_Reg = nullptr;
    engine::Button* button_Loggin = nullptr;
    engine::Button* button_DoiThuong = nullptr;
    engine::Button* button_MoneyTransfer = nullptr;
    engine::Text* chipText = nullptr;
    engine::Text* manText = nullptr;
    engine::Text* luckyWheelText = nullptr;

    // The four layers that slide away while a large panel covers the lobby: the top bar, the
    // game list, the bottom bar with the feature row, and the side areas. The first rests at
    // (0, -10).
    std::array<engine::Node*, 4> layers{};
    // The row of mini games at the bottom left: Tài xỉu, Bầu cua, Mini poker, the lucky wheel
    // and the charts.
    engine::Button* button_TaiXiu = nullptr;
    engine::Button* button_BauCua = nullptr;
    engine::Button* button_MiniPoker = nullptr;
    engine::Button* button_LuckyWheel = nullptr;
    engine::Button* button_Chart = nullptr;
    engine::Button* button_Recharge = nullptr;
    engine::Button* button_GiftCode = nullptr;
    engine::Button* button_Inbox = nullptr;
    engine::Button* button_Settings = nullptr;
    engine::Button* button_Events = nullptr;
    // On the recharge button: the turning light and the arrow drawn by fill amount.
    engine::Node* lightShopFx = nullptr;
    engine::Image* imageShopArrow = nullptr;

    // The pot texts by pot slot (0..23); the panel shows each game's pot at 1K.
    std::array<engine::Text*, 24> potTexts{};
    engine::Node* potArea = nullptr;
    engine::Node* slideArea = nullptr;
    engine::Node* eventArea = nullptr;
    std::vector<GameTile> games;
    std::vector<ContentTile> contentGames;

    // By the pot table's game position: the jackpot-event mark and its light on the pot row.
    std::array<engine::Node*, kXpotGames> lobbyGojEventList{};
    std::array<engine::Node*, kXpotGames> lobbyGojEventLightList{};
    ui::LoopText* loopText = nullptr;
};

// Builds the lobby screen under `root`; behaviour is bound by the controller and its parts.
LobbyLayout buildLobbyLayout(engine::Node& root);

// Parts of the layout, one file each.
void buildLobbyTopBar(engine::Node& screen, LobbyLayout& layout);
void buildLobbyGameList(engine::Node& screen, LobbyLayout& layout);
void buildLobbyBottomBar(engine::Node& screen, LobbyLayout& layout);
void buildLobbyFeatureRow(engine::Node& screen, LobbyLayout& layout);
void buildLobbyPotPanel(LobbyLayout& layout);
void buildLobbyContentGames(engine::Node& screen, LobbyLayout& layout);
void buildLobbyHeadlines(LobbyLayout& layout);

} // namespace lobby
