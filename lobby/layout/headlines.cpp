#include "core/ui/loop_text.h"
#include "engine/layout.h"
#include "lobby/layout/lobby_layout.h"
#include "lobby/lobby_style.h"

namespace lobby {

namespace {
constexpr int kItems = 3;
constexpr double kSpeed = 110;
} // namespace

// The headline strip over the game list: a clipped window in which the ticker's items move
// left. Hidden until the headlines are asked for. An item counts as gone once its position
// has left the window, so the position is its right edge: a long line is recycled only when
// all of it has scrolled past. The items start left of the window, so the ticker hands each
// one a line as soon as the lines have come.
void buildLobbyHeadlines(LobbyLayout& l)
{
    if (!l.slideArea)
        return;
    engine::Layout area(l.slideArea);
    engine::Layout strip = area.add("Headlines");
    strip.stretch().rect(look::kBar, 22).clip().active(false);
    l.lobbyGojList[LobbyLayout::kHeadlineGoj] = strip;
    engine::Layout ticker = strip.add("Ticker");
    ticker.stretch();
    const double left = -l.slideArea->size().width() / 2;
    for (int i = 0; i < kItems; ++i)
        ticker.add(QStringLiteral("Line%1").arg(i))
            .pivot(1, 0.5)
            .pos(left - 400 + 20 * i, 0)
            .size(10, 40)
            .plainText(QString(), 22, look::kBalance, Qt::AlignLeft | Qt::AlignVCenter);
    l.loopText = ticker.component<ui::LoopText>();
    l.loopText->setMaskPanel(strip);
    l.loopText->setDirection({-1, 0});
    l.loopText->setSpeed({kSpeed, 0});
}

} // namespace lobby
