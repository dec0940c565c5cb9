/*
 * Builds the popup's nodes on a table's screen and returns pointers to the pieces that
 * ChessPlayerPopup fills later. Texts and pictures start without content, and the statistics row
 * and achievement icon are inactive templates to be cloned per record. The names given to the
 * row's children are the keys by which onProfile() finds them, so both sides must change together.
 * This code attaches no tap handlers itself.
 */
#include "games/boards/common/chess_player_popup.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_layout.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/popup_pieces.h"

namespace games::boards {

namespace {

// The inner widths derive from this one: 940 gives lists of 860 and statistics rows of 840.
constexpr double kWidth = 940;
constexpr double kHeight = 640;

// Adds a single text of fixed height and returns its component for later filling. Wrapping is off,
// so a long name stays on one line and doesn't run into the line below.
engine::Text* line(engine::Layout& parent, const char* name, QPointF at, double width, int font, const QColor& colour,
                   int align = Qt::AlignLeft | Qt::AlignVCenter)
{
    engine::Layout l = parent.add(name);
    l.pos(at.x(), at.y()).size(width, 40).plainText(QString(), font, colour, align);
    auto* text = l.node()->getComponent<engine::Text>();
    text->setWrap(false);
    return text;
}

// One row per game, stacked by the list. The columns stand in the order A, C, B, D, which differs
// from the order in which the profile carries those numbers.
void buildStats(engine::Layout& p, PlayerPopupWidgets& w)
{
    engine::Layout stats = p.add("Stats");
    stats.pos(0, -90).size(kWidth - 80, 150);
    auto* list = stats.component<engine::ListLayout>();
    list->setSpacing(6);
    list->setExpandChildren(false);
    engine::Layout row = stats.add("StatRow");
    // The template is made inactive and stays so; onProfile() activates each clone once it has
    // one.
    row.size(kWidth - 100, 40).rect(look::kTab, 10).active(false);
    w.statsTemplate = row;
    row.inside([](engine::Layout& r) {
        line(r, "Game", {-330, 0}, 160, 22, entry::style::kBody);
        line(r, "A", {-180, 0}, 90, 22, look::kBalance, Qt::AlignCenter);
        line(r, "C", {-80, 0}, 90, 22, look::kBalance, Qt::AlignCenter);
        line(r, "B", {20, 0}, 90, 22, look::kBalance, Qt::AlignCenter);
        line(r, "D", {120, 0}, 90, 22, look::kMuted, Qt::AlignCenter);
        line(r, "EF", {230, 0}, 110, 22, look::kMuted, Qt::AlignCenter);
        // The pivot lies on the left edge, so scaling shortens the bar from its right end: a scale
        // of 0.75 leaves 45 of the 60 units.
        r.add("Bar").pos(360, 0).pivot(0, 0.5).size(60, 14).rect(look::kBalance, 7);
    });
}

void buildAchievements(engine::Layout& p, PlayerPopupWidgets& w)
{
    engine::Layout icons = p.add("Achievements");
    icons.pos(0, -230).size(kWidth - 80, 80);
    auto* list = icons.component<engine::ListLayout>(engine::ListLayout::Direction::Horizontal);
    list->setSpacing(10);
    list->setExpandChildren(false);
    engine::Layout icon = icons.add("Achievement");
    // Picture and button both sit on the icon node itself, because onProfile() asks the clone, not
    // a child, for them.
    icon.size(70, 70).image(QString()).active(false);
    icon.component<engine::Button>();
    w.achievementTemplate = icon;
}

// Added to the screen and not to the player popup, so it doesn't move with the popup's slide and
// is shown and hidden on its own.
void buildDetail(engine::Layout& screen, PlayerPopupWidgets& w)
{
    engine::Layout detail = screen.add("AchievementPopup");
    detail.size(640, 300).rect(look::kPanel, 20).active(false);
    w.detail = detail;
    detail.inside([&](engine::Layout& d) {
        engine::Layout image = d.add("Image");
        image.pos(-230, 0).size(110, 110).image(QString());
        w.detailImage = image.node()->getComponent<engine::Image>();
        engine::Layout text = d.add("Text");
        text.pos(70, 0).size(440, 220).plainText(QString(), 22, entry::style::kBody, Qt::AlignLeft | Qt::AlignVCenter);
        w.detailText = text.node()->getComponent<engine::Text>();
        w.closeDetail = popup::addClose(d, 640, 300);
    });
}

} // namespace

PlayerPopupWidgets buildPlayerPopup(engine::Layout& screen)
{
    PlayerPopupWidgets w;
    engine::Layout popup = popup::addPanel(screen, QStringLiteral("InfoPopup"), kWidth, kHeight,
                                           QStringLiteral("Thông tin người chơi"));
    w.popup = popup;
    popup.inside([&](engine::Layout& p) {
        w.close = popup::addClose(p, kWidth, kHeight);
        engine::Layout avatar = p.add("Avatar");
        avatar.pos(-350, 130).size(140, 140).image(QString());
        w.avatar = avatar.node()->getComponent<engine::Image>();
        // Half of the picture's side of 140, which rounds the square into a circle.
        w.avatar->setCornerRadius(70);
        w.name = line(p, "Name", {-60, 200}, 360, 28, entry::style::kBody);
        w.chips = line(p, "Chips", {-60, 155}, 360, 26, look::kBalance);
        // Starts hidden until a profile brings a status. The text is a child of the frame, so
        // switching the frame switches both.
        engine::Layout status = p.add("StatusFrame");
        status.pos(-60, 105).size(360, 40).rect(look::kTab, 10).active(false);
        w.statusFrame = status;
        w.status = line(status, "Status", {0, 0}, 340, 20, look::kMuted);
        w.lineFour = line(p, "LineFour", {-60, 55}, 360, 22, entry::style::kBody);
        w.lineFive = line(p, "LineFive", {-60, 15}, 360, 22, entry::style::kBody);
        // The caption is the one for a player who isn't a friend, in step with m_friend starting
        // as false.
        w.friendButton = entry::style::addButton(p, QStringLiteral("Friend"), QStringLiteral("Kết bạn"), 320, 150,
                                                 entry::style::kOkButton, 220);
        w.friendLabel = w.friendButton->caption();
        buildStats(p, w);
        buildAchievements(p, w);
    });
    buildDetail(screen, w);
    return w;
}

} // namespace games::boards
