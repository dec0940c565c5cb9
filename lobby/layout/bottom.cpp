/*
 * Builds the lobby's bottom bar and stores its widgets in LobbyLayout, where other code can reach
 * them. Three parts share one strip: the mini-game buttons on the left, the login group in the
 * middle and the feature bar on the right. Nothing here handles clicks or switches between the
 * groups.
 */
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "entry/shell_style.h"
#include "lobby/layout/lobby_layout.h"
#include "lobby/lobby_style.h"

#include <iterator>

namespace lobby {

namespace {

// Small round buttons with their names under them, left of the log-in buttons.
void buildMiniGameRow(engine::Layout& bar, LobbyLayout& l)
{
    // The last field names the LobbyLayout member that receives the built button, so a new row
    // needs a member there as well.
    struct Entry {
        const char* name;
        const char* mark;
        const char* caption;
        engine::Button* LobbyLayout::*button;
    };
    static constexpr Entry kEntries[] = {
        {"TaiXiu", "TX", "Tài xỉu", &LobbyLayout::button_TaiXiu},
        {"BauCua", "BC", "Bầu cua", &LobbyLayout::button_BauCua},
        {"MiniPoker", "MP", "Mini poker", &LobbyLayout::button_MiniPoker},
        {"LuckyWheel", "VQ", "Vòng quay", &LobbyLayout::button_LuckyWheel},
        {"Chart", "XH", "Xếp hạng", &LobbyLayout::button_Chart},
    };
    // Centres run from -800 in steps of 84 to -464, which leaves 20 between the 64-wide circles.
    constexpr double kFirstX = -800;
    constexpr double kStep = 84;
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        const Entry& e = kEntries[i];
        engine::Layout item = bar.add(QString::fromLatin1(e.name));
        item.pos(kFirstX + double(i) * kStep, 10).size(64, 64).rect(entry::style::kPanel, 32);
        l.*e.button = item.component<engine::Button>();
        item.inside([&](engine::Layout& it) {
            it.add("Mark").stretch().text(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(e.mark)), 22,
                                          entry::style::kTitle);
            // The caption box is 84 + 12 = 96 wide and overlaps its neighbour's by 12, so a longer
            // name can run into the next one.
            it.add("Caption").pos(0, -46).size(kStep + 12, 24).plainText(QString::fromUtf8(e.caption), 15,
                                                                   entry::style::kBody);
        });
    }
}

} // namespace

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
        // A second reference to the login button; it has to come after the group is built, because
        // button_Loggin is set in there.
        l.lobbyBtnList[0] = l.button_Loggin;
        buildMiniGameRow(b, l);
        // Spans 280 to 840 while the login group reaches to 450, so the two overlap if both are
        // shown.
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
