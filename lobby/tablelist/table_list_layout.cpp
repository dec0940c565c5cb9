/*
 * Builds the bet-level screen under a given node and returns the widget pointers in a
 * TableListLayout. Each helper adds one region of the screen and fills its own fields of the same
 * struct, which is handed by reference from one to the next. No click handler is attached here:
 * buildTableListScene does that from the returned struct, so a field left null simply gets no
 * binding.
 */
#include "lobby/tablelist/table_list_layout.h"

#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/place_top_bar.h"
#include "entry/shell_layout.h"
#include "entry/shell_style.h"
#include "lobby/lobby_style.h"
#include "lobby/tablelist/create_panel_layout.h"

namespace lobby::tablelist {

namespace {

// The grid gives 2 * 4 = 8 levels, and both bet lists are sized from it. bindBetButtons turns a
// level back into a button number with a literal 4, so a change of kPositions has to be made there
// too.
constexpr int kZones = 2;
constexpr int kPositions = 4;
const QColor kBetTile{32, 92, 150};
const QColor kIconButton{40, 70, 120};

// The bet tiles, four a row, inside a panel that leaves the shell's chat shortcut room at
// the right edge.
constexpr double kPanelWidth = 1500;
// A step of 370 leaves 40 between tiles of 330; four tiles span 3 * 370 + 330 = 1440, which fits
// the 1480 given to TabList.
constexpr double kTileWidth = 330;
constexpr double kTileStep = 370;

// Called once the layout has been given its text, so that there is a Text component to find.
engine::Text* textOf(engine::Layout& l)
{
    return l.node()->getComponent<engine::Text>();
}

void buildTopBar(engine::Layout& screen, TableListLayout& l)
{
    // The bar is shared with other code and returns its own struct; its pointers are copied so
    // that the controller needs only TableListLayout.
    const entry::PlaceTopBar bar = entry::buildPlaceTopBar(
        screen, {.bar = look::kBar, .button = kIconButton, .balancesPanel = entry::style::kPanel,
                 .balance = look::kBalance, .muted = look::kMuted});
    l.backButton = bar.backButton;
    l.avatar_img = bar.avatar_img;
    l.userNameText = bar.userNameText;
    l.gameNameFull = bar.gameName;
    l.chipText = bar.chipText;
    l.manText = bar.manText;
    l.rechargeButton = bar.rechargeButton;
    l.chatButton = bar.chatButton;
    l.settingButton = bar.settingButton;
}

// Two zones of four levels; the button of level zone * 4 + position is numbered zone * 10 + position.
void buildBetButtons(engine::Layout& screen, TableListLayout& l)
{
    // Sized before the tiles exist because the loop stores by index instead of appending.
    l.betAmtTextList.assign(kZones * kPositions, nullptr);
    l.betAmtButtonList.assign(kZones * kPositions, nullptr);
    engine::Layout tabs = screen.add("TabList");
    tabs.pos(0, 60).size(kPanelWidth - 20, 540).keep(l.TabList);
    tabs.inside([&](engine::Layout& t) {
        for (int zone = 0; zone < kZones; ++zone) {
            for (int position = 0; position < kPositions; ++position) {
                const int level = zone * kPositions + position;
                // Zone 1, position 2 is level 6 in the lists but the node is named "Bet12".
                engine::Layout tile = t.add(QStringLiteral("Bet%1").arg(zone * 10 + position));
                // Centres the row on x = 0: positions 0 to 3 land at -555, -185, 185 and 555, and
                // the zones at y = 135 and -135. The 2.0 matters, as an integer division would
                // give 1 instead of 1.5 and shift the row by half a step.
                tile.pos((position - (kPositions - 1) / 2.0) * kTileStep, 135 - zone * 270)
                    .size(kTileWidth, 230)
                    .rect(kBetTile, 26);
                l.betAmtButtonList[size_t(level)] = tile.component<engine::Button>();
                tile.add("Edge").pos(0, -95).size(300, 8).rect(look::kTileEdge, 4);
                tile.add("Label").pos(0, 60).size(300, 44).text("Mức cược", 26, look::kMuted);
                engine::Layout amount = tile.add("Amount");
                amount.pos(0, -10).size(300, 90).plainText(QStringLiteral("-"), 56, look::kBalance);
                // Only the amount is kept; the dash stays on the tile until a text is written
                // through this list.
                l.betAmtTextList[size_t(level)] = textOf(amount);
            }
        }
        // Over the buttons while a press is on its way, so a second press cannot start another.
        t.add("TransPanel").stretch().rect(QColor(0, 0, 0, 90), 26).active(false).keep(l.transPanel);
    });
}

void buildChatPreview(engine::Layout& screen, TableListLayout& l)
{
    // Three empty lines at y = 42, 0 and -42, with index 0 at the first of these offsets.
    // chat3TextList follows the same order.
    engine::Layout chat = screen.add("ChatPreview");
    chat.pos(-330, -390).size(1000, 150).rect(look::kBar, 18);
    chat.inside([&](engine::Layout& c) {
        l.chat3TextList.assign(3, nullptr);
        for (int line = 0; line < 3; ++line) {
            engine::Layout text = c.add(QStringLiteral("Line%1").arg(line));
            text.pos(0, 42 - line * 42).size(940, 40).plainText(QString(), 24, entry::style::kBody,
                                                                Qt::AlignLeft | Qt::AlignVCenter);
            l.chat3TextList[size_t(line)] = textOf(text);
        }
    });
}

} // namespace

TableListLayout buildTableListLayout(engine::Node& screenNode)
{
    // Filled step by step by the helpers below and returned by value; the nodes themselves belong
    // to the tree under screenNode, so the pointers are good only while that tree lives.
    TableListLayout l;
    l.root = &screenNode;
    engine::Layout screen(&screenNode);
    screen.add("Background").stretch().rect(look::kBackground);
    screen.add("Glow").pos(0, 60).size(kPanelWidth, 600).rect(look::kGlow, 40);
    buildTopBar(screen, l);
    buildBetButtons(screen, l);
    buildChatPreview(screen, l);
    l.createPanelButton = entry::style::addButton(screen, "CreateTable", "Tạo bàn", 560, -390,
                                                  look::kRegister, 300);
    buildCreatePanel(screen, l);
    return l;
}

} // namespace lobby::tablelist
