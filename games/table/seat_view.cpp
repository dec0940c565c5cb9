/*
 * Draws a player's record, or an empty place, into the widgets of one seat. The methods are const
 * because they change the widgets and not the set of handles, and each handle is tested before
 * use, so a missing widget is passed over. Player texts go through setPlain(), visibility mostly
 * through show().
 */
#include "games/table/seat_view.h"

#include "core/services/money_format.h"
#include "core/services/text_utils.h"
#include "core/ui/avatar_loader.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/markup.h"
#include "engine/widgets/text.h"
#include "games/table/player_holder.h"

namespace games::table {

namespace {
void setPlain(engine::Text* text, const QString& value)
{
    // Escaped only for a rich text, where markup in a nick would otherwise be interpreted; a plain
    // text would show the escapes themselves.
    if (text)
        text->setText(text->richText() ? engine::escapeMarkup(value) : value);
}
void show(engine::Node* node, bool on)
{
    if (node)
        node->setActive(on);
}
} // namespace

QString seatBalanceText(std::int64_t balance, bool ownSeat)
{
    return ownSeat ? Utils::FormatThousands(balance) : Utils::FormatShortMoneyB(balance, true);
}

void SeatView::showPlayer(const SeatRecord& player, bool ownSeat, engine::Component* loader) const
{
    show(panel.get(), true);
    // Without a loader attached to an engine the picture stays as it was, while the texts and the
    // owner mark are still updated.
    if (engine::Image* picture = avatar.get(); picture && loader && loader->engine()) {
        // A value starting with "http" is used as it is; otherwise, also when empty, the reference
        // comes from the user id.
        const QString reference = player.avatar.startsWith(QLatin1String("http")) ? player.avatar
                                                                                  : PlayerManager::avatarReference(player.userId);
        loader->engine()->routines().start(loader, Utils::LoadImageRoutine(picture, reference, ownSeat, false));
    }
    setPlain(name.get(), Utils::CutText(player.nick, kNameLength));
    setPlain(balance.get(), balanceLead + seatBalanceText(player.balance, ownSeat));
    showOwner(player.isOwner);
}

// Also hides a bubble or emoticon still showing for the player who left. The ring, grade and money
// are left alone; the result texts have clearResult().
void SeatView::showEmpty(const QString& emptyAvatar) const
{
    show(panel.get(), false);
    if (engine::Image* picture = avatar.get())
        picture->setSprite(emptyAvatar);
    setPlain(name.get(), QString());
    setPlain(balance.get(), QString());
    showOwner(false);
    show(bubble.get(), false);
    if (engine::Image* e = emoticon.get())
        show(e->node(), false);
}

void SeatView::showBalance(std::int64_t value, bool ownSeat) const
{
    setPlain(balance.get(), seatBalanceText(value, ownSeat));
}

void SeatView::showOwner(bool owner) const
{
    show(ownerMark.get(), owner);
}

void SeatView::clearResult() const
{
    for (engine::Text* text : {grade.get(), money.get()}) {
        if (!text)
            continue;
        text->setText(QString());
        show(text->node(), false);
    }
}

} // namespace games::table
