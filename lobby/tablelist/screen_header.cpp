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
    showBalance(QStringLiteral("man"));
    showBalance(QStringLiteral("chip"));
    if (engine::Image* avatar = layout.avatar_img) {
        // A picture of our own is drawn as it is; a stand-in one is cut round.
        avatar->setCornerRadius(state.myAvatarLoaded ? 0 : avatar->node()->size().width() / 2);
        avatar->setSprite(state.myAvatarSprite.isEmpty() ? entry::AvatarArt::fallbackSprite() : state.myAvatarSprite);
    }
}

void ScreenHeader::showBalance(const QString& name)
{
    const services::AppState& state = services::AppState::instance();
    const auto show = [](engine::Text* text, qint64 value) {
        if (text)
            text->setText(value < 0 ? QStringLiteral("0") : Utils::FormatThousands(value));
    };
    if (name == u"man")
        show(m_list.layout().manText, state.manBalance);
    else if (name == u"chip")
        show(m_list.layout().chipText, state.chipBalance);
}

void ScreenHeader::subscribeBalance()
{
    services::AppState::instance().balanceChanged.subscribe(&m_list, [this](const QString& name) { showBalance(name); });
}

void ScreenHeader::unsubscribeBalance()
{
    services::AppState::instance().balanceChanged.unsubscribe(&m_list);
}

} // namespace lobby::tablelist
