// The table list's header: the game, the player, the balances.
#include "lobby/tablelist/table_list.h"

#include "core/ui/utils.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/avatar_art.h"

namespace lobby::tablelist {

namespace {
constexpr int kNameLength = 9;
} // namespace

void TableList::showHeader()
{
    const services::AppState& state = services::AppState::instance();
    if (m_layout.gameNameFull)
        m_layout.gameNameFull->setText(state.currentGameTitle);
    if (m_layout.userNameText)
        m_layout.userNameText->setText(
            Utils::CutText(state.myDisplayName.isEmpty() ? state.myName : state.myDisplayName, kNameLength));
    showBalance(QStringLiteral("man"));
    showBalance(QStringLiteral("chip"));
    if (engine::Image* avatar = m_layout.avatar_img) {
        // A picture of our own is drawn as it is; a stand-in one is cut round.
        avatar->setCornerRadius(state.myAvatarLoaded ? 0 : avatar->node()->size().width() / 2);
        avatar->setSprite(state.myAvatarSprite.isEmpty() ? entry::AvatarArt::fallbackSprite() : state.myAvatarSprite);
    }
}

void TableList::showBalance(const QString& name)
{
    const services::AppState& state = services::AppState::instance();
    const auto show = [](engine::Text* text, qint64 value) {
        if (text)
            text->setText(value < 0 ? QStringLiteral("0") : Utils::FormatThousands(value));
    };
    if (name == u"man")
        show(m_layout.manText, state.manBalance);
    else if (name == u"chip")
        show(m_layout.chipText, state.chipBalance);
}

void TableList::subscribeBalance()
{
    services::AppState::instance().balanceChanged.subscribe(this, [this](const QString& name) { showBalance(name); });
    m_balanceSubscribed = true;
}

void TableList::unsubscribeBalance()
{
    services::AppState::instance().balanceChanged.unsubscribe(this);
    m_balanceSubscribed = false;
}

} // namespace lobby::tablelist
