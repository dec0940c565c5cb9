/*
 * Makes and removes the player rows of the popups. A hidden template is built once for a list, and
 * each fill clears the old copies and makes new ones beside it, at most rooms::kSeats of them. The
 * template's parent must hold nothing but the template and its rows, since every other child is
 * taken for a row.
 */
#include "games/boards/common/player_rows.h"

#include "core/services/money_format.h"
#include "core/services/text_utils.h"
#include "core/ui/avatar_loader.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_template.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/chess_rooms.h"

namespace games::boards::player_rows {

namespace {
// A step of 110 for rows 96 high leaves a gap of 14.
constexpr double kRowHeight = 96;
constexpr double kRowStep = 110;
constexpr int kNameCut = 9;
constexpr int kNameWhole = 10;

QString shownName(const QString& name, Names names)
{
    if (names == Names::CutPastTen && name.size() > kNameWhole)
        return Utils::CutText(name, kNameCut);
    return name;
}
} // namespace

engine::Node* buildTemplate(engine::Layout& list, double width)
{
    engine::Layout row = list.add("PlayerRow");
    row.pos(0, 0).size(width, kRowHeight).rect(look::kTab, 16).active(false);
    row.inside([&](engine::Layout& r) {
        // With a width of 460 the avatar sits at x -174, and the name and chips are 320 wide at x
        // 50. The paths "Avatar/Picture", "Name" and "Chips" are the ones fill looks up.
        r.add("Avatar").pos(-width / 2 + 56, 0).size(80, 80).rect(entry::style::kPanel, 40).inside([](engine::Layout& a) {
            a.add("Picture").stretch(4).image(QString());
        });
        r.add("Name").pos(50, 18).size(width - 140, 40).plainText(QString(), 26, entry::style::kBody,
                                                                    Qt::AlignLeft | Qt::AlignVCenter);
        r.add("Chips").pos(50, -22).size(width - 140, 36).plainText(QString(), 24, look::kBalance,
                                                                     Qt::AlignLeft | Qt::AlignVCenter);
    });
    return row;
}

// A null template, or one without a parent, has no rows to clear.
void clear(engine::Node* templ)
{
    if (templ && templ->parent())
        engine::clearExceptTemplate(templ->parent(), templ, true);
}

void fill(engine::Node* templ, const std::vector<SeatedPlayer>& players, Names names, engine::Component& owner)
{
    clear(templ);
    if (!templ)
        return;
    // A chess table seats two: a longer list would only spill out of the popup.
    for (std::size_t i = 0; i < players.size() && i < std::size_t(rooms::kSeats); ++i) {
        const SeatedPlayer& player = players[i];
        engine::Node* row = engine::cloneFromTemplate(templ);
        if (!row)
            return;
        row->setName(QStringLiteral("Player%1").arg(i));
        // Rows are placed by hand: the first takes the template's own place, the second lies 110
        // lower.
        row->setPosition(templ->position() - QPointF(0, kRowStep * double(i)));
        if (auto* name = row->find(u"Name")->getComponent<engine::Text>())
            name->setText(shownName(player.name, names));
        if (auto* chips = row->find(u"Chips")->getComponent<engine::Text>())
            chips->setText(Utils::FormatThousands(player.chips));
        auto* picture = row->find(u"Avatar/Picture")->getComponent<engine::Image>();
        // The picture is loaded by a routine that belongs to the owner, so fill returns before the
        // avatar is there. Without an engine the name and chips are still shown and the picture
        // stays empty.
        if (engine::Engine* eng = owner.engine(); eng && picture)
            eng->routines().start(&owner, Utils::LoadImageRoutine(picture, Utils::FakeName(player.name, player.avatarNumber),
                                                                  false, false));
    }
}

std::vector<engine::Node*> rows(engine::Node* templ)
{
    std::vector<engine::Node*> shown;
    if (!templ || !templ->parent())
        return shown;
    // A row being destroyed can still be among the children, so it is skipped; otherwise rows from
    // before a refill would be counted too. The pointers returned are not owned and go stale with
    // the next clear or fill.
    for (const auto& child : templ->parent()->children())
        if (child.get() != templ && !child->isDestroying())
            shown.push_back(child.get());
    return shown;
}

} // namespace games::boards::player_rows
