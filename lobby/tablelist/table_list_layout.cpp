#include "lobby/tablelist/table_list_layout.h"

#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/shell_layout.h"
#include "entry/shell_style.h"
#include "lobby/lobby_style.h"
#include "lobby/tablelist/create_panel_layout.h"

namespace lobby::tablelist {

namespace {

constexpr int kZones = 2;
constexpr int kPositions = 4;
const QColor kBetTile{32, 92, 150};
const QColor kIconButton{40, 70, 120};

// The top bar from the screen's left edge: the shell's VIP button sits between the player's
// name and the game's title, which keep clear of it and of the balances (from 1093).
constexpr double kHalfWidth = engine::Engine::kReferenceWidth / 2;
constexpr double kNameLeft = 226;
constexpr double kNameRight = entry::shellplace::kVipLeft - 8;
constexpr double kTitleLeft = entry::shellplace::kVipRight + 10;
constexpr double kTitleRight = 1083;

// The bet tiles, four a row, inside a panel that leaves the shell's chat shortcut room at
// the right edge.
constexpr double kPanelWidth = 1500;
constexpr double kTileWidth = 330;
constexpr double kTileStep = 370;

engine::Text* textOf(engine::Layout& l)
{
    return l.node()->getComponent<engine::Text>();
}

engine::Button* roundButton(engine::Layout& parent, const QString& name, const QString& mark, double x, double y,
                            const QColor& color)
{
    engine::Layout b = parent.add(name);
    b.pos(x, y).size(84, 84).rect(color, 42);
    auto* button = b.component<engine::Button>();
    b.add("Mark").stretch().text(mark, 30, Qt::white);
    return button;
}

void buildTopBar(engine::Layout& screen, TableListLayout& l)
{
    engine::Layout bar = screen.add("TopBar");
    bar.pos(0, 420).size(engine::Engine::kReferenceWidth, 120).rect(look::kBar);
    bar.inside([&](engine::Layout& b) {
        l.backButton = roundButton(b, "Back", "<b>&lt;</b>", -790, 0, kIconButton);
        b.add("Avatar").pos(-680, 0).size(92, 92).rect(entry::style::kPanel, 46).inside([&](engine::Layout& a) {
            a.add("Picture").stretch(4).image(QString(), Qt::white).inside([&](engine::Layout& p) {
                l.avatar_img = p.node()->getComponent<engine::Image>();
            });
        });
        engine::Layout name = b.add("Name");
        name.pos((kNameLeft + kNameRight) / 2 - kHalfWidth, 0)
            .size(kNameRight - kNameLeft, 60)
            .plainText(QString(), 26, entry::style::kBody, Qt::AlignLeft | Qt::AlignVCenter);
        l.userNameText = textOf(name);
        engine::Layout title = b.add("GameName");
        title.pos((kTitleLeft + kTitleRight) / 2 - kHalfWidth, 0)
            .size(kTitleRight - kTitleLeft, 70)
            .plainText(QString(), 40, entry::style::kTitle);
        l.gameNameFull = textOf(title);
        b.add("Balances").pos(390, 0).size(300, 96).rect(entry::style::kPanel, 20).inside([&](engine::Layout& m) {
            m.add("ChipMark").pos(-125, 20).size(36, 36).rect(look::kBalance, 18);
            engine::Layout chips = m.add("Chips");
            chips.pos(20, 20).size(240, 40).plainText(QStringLiteral("0"), 28, look::kBalance,
                                                      Qt::AlignLeft | Qt::AlignVCenter);
            l.chipText = textOf(chips);
            m.add("ManMark").pos(-125, -22).size(36, 36).rect(look::kMuted, 18);
            engine::Layout man = m.add("Man");
            man.pos(20, -22).size(240, 40).plainText(QStringLiteral("0"), 24, look::kMuted,
                                                     Qt::AlignLeft | Qt::AlignVCenter);
            l.manText = textOf(man);
        });
        l.rechargeButton = roundButton(b, "Recharge", "<b>+</b>", 590, 0, entry::style::kOkButton);
        l.chatButton = roundButton(b, "Chat", "<b>...</b>", 690, 0, kIconButton);
        l.settingButton = roundButton(b, "Settings", "<b>≡</b>", 790, 0, kIconButton);
    });
}

// Two zones of four levels; the button of level zone * 4 + position is numbered zone * 10 + position.
void buildBetButtons(engine::Layout& screen, TableListLayout& l)
{
    l.betAmtTextList.assign(kZones * kPositions, nullptr);
    l.betAmtButtonList.assign(kZones * kPositions, nullptr);
    engine::Layout tabs = screen.add("TabList");
    tabs.pos(0, 60).size(kPanelWidth - 20, 540).keep(l.TabList);
    tabs.inside([&](engine::Layout& t) {
        for (int zone = 0; zone < kZones; ++zone) {
            for (int position = 0; position < kPositions; ++position) {
                const int level = zone * kPositions + position;
                engine::Layout tile = t.add(QStringLiteral("Bet%1").arg(zone * 10 + position));
                tile.pos((position - (kPositions - 1) / 2.0) * kTileStep, 135 - zone * 270)
                    .size(kTileWidth, 230)
                    .rect(kBetTile, 26);
                l.betAmtButtonList[size_t(level)] = tile.component<engine::Button>();
                tile.add("Edge").pos(0, -95).size(300, 8).rect(look::kTileEdge, 4);
                tile.add("Label").pos(0, 60).size(300, 44).text("Mức cược", 26, look::kMuted);
                engine::Layout amount = tile.add("Amount");
                amount.pos(0, -10).size(300, 90).plainText(QStringLiteral("-"), 56, look::kBalance);
                l.betAmtTextList[size_t(level)] = textOf(amount);
            }
        }
        // Over the buttons while a press is on its way, so a second press cannot start another.
        t.add("TransPanel").stretch().rect(QColor(0, 0, 0, 90), 26).active(false).keep(l.transPanel);
    });
}

void buildChatPreview(engine::Layout& screen, TableListLayout& l)
{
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
