#include "minigames/windows/mini_game_windows.h"

#include "engine/layout.h"
#include "engine/widgets/list_layout.h"
#include "engine/widgets/scroll_view.h"
#include "entry/openers/shell_windows.h"
#include "entry/shell.h"
#include "entry/shell_style.h"
#include "minigames/windows/bau_cua_window.h"
#include "minigames/windows/mini_game_window.h"

#include <array>

namespace minigames {

namespace {

constexpr int kFeastSlot = 37;

const std::array<MiniGameWindow, 9> kWindows{{
    {20, QStringLiteral("LuckyWheelWindow"), QStringLiteral("Vòng quay may mắn"), -300, 120},
    {22, QStringLiteral("UpDownWindow"), QStringLiteral("Cao thấp"), -220, 80},
    {25, QStringLiteral("EggBreakWindow"), QStringLiteral("Đập trứng"), -140, 40},
    {27, QStringLiteral("TaiXiuWindow"), QStringLiteral("Tài xỉu"), -60, 0},
    {33, QStringLiteral("MiniPokerWindow"), QStringLiteral("Mini poker"), 20, -40},
    {36, QStringLiteral("ZombieSlotWindow"), QStringLiteral("Slot zombie"), 100, -80},
    {kFeastSlot, QStringLiteral("FeastWindow"), QStringLiteral("Bầu cua"), 180, 40},
    {38, QStringLiteral("MiniGame3X3Window"), QStringLiteral("Slot 3x3"), 260, 0},
    {39, QStringLiteral("SlotOneLineWindow"), QStringLiteral("Slot một dòng"), 340, -40},
}};

// The Bầu cua window's list of the six faces, in a scroll view of its own.
void addFeastList(engine::Node* window)
{
    engine::Layout w(window);
    if (engine::Node* note = window->findChild(u"Note"))
        note->setActive(false);
    engine::Layout view = w.add(QStringLiteral("List"));
    view.pos(0, 20).size(640, 240).rect(QColor(14, 24, 48), 12).clip();
    auto* scroll = view.component<engine::ScrollView>();
    scroll->setHorizontal(false);
    engine::Layout content = view.add(QStringLiteral("Content"));
    content.anchors(0, 1, 1, 1).pivot(0.5, 1);
    content.node()->setSizeDelta({0, 0});
    auto* list = content.component<engine::ListLayout>();
    list->setSpacing(8);
    list->setFitToContent(true);
    for (const char* face : {"Bầu", "Cua", "Tôm", "Cá", "Gà", "Nai"})
        content.add(QString::fromUtf8(face)).size(600, 70).rect(QColor(44, 66, 112), 10)
            .inside([face](engine::Layout& row) {
                row.add(QStringLiteral("Name")).stretch().text(QString::fromUtf8(face), 30, entry::style::kBody);
            });
    window->addComponent<FeastControl>(scroll);
}

void buildWindows(engine::Node& layer, entry::LoadingControl& shell)
{
    for (const MiniGameWindow& w : kWindows) {
        engine::Node* window = buildMiniGameWindow(layer, w);
        if (w.slot == kFeastSlot)
            addFeastList(window);
        shell.loadingGojList.set(w.slot, window);
    }
}

} // namespace

void registerShellWindows()
{
    entry::ShellWindows::add(QStringLiteral("minigames.windows"), entry::ShellWindows::Layer::MiniGames, &buildWindows);
}

} // namespace minigames
