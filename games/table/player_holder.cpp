/*
 * Writes one player's data into the seat widgets handed in, and keeps one live manager that
 * instance() gives out. awake() claims that place and onDestroy() releases it. Each widget given
 * to setInfo() may be null, and its part is then skipped.
 */
#include "games/table/player_holder.h"

#include "core/ui/avatar_loader.h"
#include "core/ui/balance_text.h"
#include "core/services/text_utils.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/markup.h"
#include "engine/widgets/text.h"

namespace games {

namespace {
engine::SingleLive<PlayerManager, engine::Newcomer::RemovesItself> s_live;
}

PlayerManager* PlayerManager::instance()
{
    return s_live.get();
}

void PlayerManager::awake()
{
    s_live.claim(this);
}

void PlayerManager::onDestroy()
{
    s_live.release(this);
}

QString PlayerManager::avatarReference(std::int64_t userId)
{
    // Id -1 gives "fake4294967295", and 4294967297 gives "fake1", the same as id 1.
    return QStringLiteral("fake") + QString::number(quint32(quint64(userId) & 0xffffffffu));
}

QString PlayerManager::balanceText(const SeatPlayer& player)
{
    return ui::formatBalance(player.balance,
                             player.seatIndex == 0 ? ui::BalanceFormat::Grouped : ui::BalanceFormat::Short);
}

void PlayerManager::setInfo(const SeatPlayer& player, engine::Image* avatar, engine::Node* marker,
                            engine::Text* balance, engine::Text* name, engine::Node* ownerMark, bool loader)
{
    // The picture is loaded by a routine that belongs to this manager, so it needs an engine; the
    // texts and marks below are set without one.
    if (avatar && engine())
        engine()->routines().start(this, Utils::LoadImageRoutine(avatar, avatarReference(player.userId), loader,
                                                                       false));
    // The marker is only ever switched on here, while the owner mark below is set both ways, so a
    // reused seat drops an old one.
    if (marker)
        marker->setActive(true);
    if (balance)
        balance->setText(balanceText(player));
    if (name) {
        // A player's name is shown as written, whatever text the table hands in.
        const QString shown = Utils::CutText(player.name, kNameLength);
        // Escaped after the cut, so the length limit counts the name's own characters and no
        // escape is cut in half.
        name->setText(name->richText() ? engine::escapeMarkup(shown) : shown);
    }
    if (ownerMark)
        ownerMark->setActive(player.owner);
}

} // namespace games
