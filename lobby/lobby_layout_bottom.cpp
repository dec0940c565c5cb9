#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "entry/shell_style.h"
#include "lobby/lobby_layout.h"
#include "lobby/lobby_style.h"

namespace lobby {

// The bottom bar: the log-in buttons for an anonymous player, the feature buttons after.
void buildLobbyBottomBar(engine::Node& screen, LobbyLayout& l)
{
    using entry::style::addButton;
    engine::Layout bar(&screen, "BottomBar");
    bar.pos(0, -415).size(engine::Engine::kReferenceWidth, 130).rect(look::kBar);
    bar.inside([&](engine::Layout& b) {
        b.add("LoginGroup").size(900, 100).keep(l.loginGroup).inside([&](engine::Layout& g) {
            l.button_PlayNow = addButton(g, "PlayNow", "Chơi ngay", -280, 0, entry::style::kOkButton, 250);
            l.button_Reg = addButton(g, "Register", "Đăng ký", 0, 0, look::kRegister, 250);
            l.button_Loggin = addButton(g, "Login", "Đăng nhập", 280, 0, look::kLogin, 250);
        });
        l.lobbyBtnList[0] = l.button_Loggin;
        b.add("FeatureBar").pos(560, 0).size(560, 100).keep(l.featureBar).inside([&](engine::Layout& f) {
            l.button_DoiThuong = addButton(f, "Exchange", "Đổi thưởng", -140, 0, look::kRegister, 250);
            l.button_MoneyTransfer = addButton(f, "Transfer", "Chuyển khoản", 140, 0, look::kLogin, 250);
            // Shown only when the server offers them to a logged-in player.
            l.button_DoiThuong->node()->setActive(false);
            l.button_MoneyTransfer->node()->setActive(false);
        });
    });
}

} // namespace lobby
