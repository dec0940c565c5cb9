// The table list's header: the game, the player, the balances.
#include "lobby/tablelist/screen_header.h"

#include "core/ui/utils.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"
#include "lobby/tablelist/table_list.h"

namespace lobby::tablelist {

namespace {
constexpr int kNameLength = 9;
constexpr int kSmallestBalanceSize = 16;
} // namespace

void ScreenHeader::showHeader()
{
    const services::AppState& state = services::AppState::instance();
    const TableListLayout& layout = m_list.layout();
    if (layout.gameNameFull)
        layout.gameNameFull->setText(state.currentGameTitle);
    if (layout.userNameText)
        layout.userNameText->setText(
            Utils::CutText(state.myDisplayName.isEmpty() ? state.myName : state.myDisplayName, kNameLength));
    // A long balance shrinks on its line rather than wrapping onto the other.
    m_balances.bind(layout.manText, {.balance = ui::Balance::Man, .format = ui::BalanceFormat::GroupedOrZero,
                                     .smallestFontSize = kSmallestBalanceSize});
    m_balances.bind(layout.chipText, {.balance = ui::Balance::Chip, .format = ui::BalanceFormat::GroupedOrZero,
                                      .smallestFontSize = kSmallestBalanceSize});
    if (engine::Image* avatar = layout.avatar_img) {
        // A picture of our own is drawn as it is; a stand-in one is cut round.
        avatar->setCornerRadius(state.myAvatarLoaded ? 0 : avatar->node()->size().width() / 2);
        avatar->setSprite(state.myAvatarSprite.isEmpty() ? entry::AvatarArt::fallbackSprite() : state.myAvatarSprite);
    }
}

void ScreenHeader::showBalance(const QString& name)
{
    m_balances.show(name);
}

void ScreenHeader::subscribeBalance()
{
    m_balances.listen(&m_list);
}

void ScreenHeader::unsubscribeBalance()
{
    m_balances.stop();
}

} // namespace lobby::tablelist
