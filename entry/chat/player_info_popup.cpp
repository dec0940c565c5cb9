/*
 * Shows one player's details in the pop-up and carries out its four actions. Opening it resets the
 * buttons, fills the texts and binds actions to that player; an action first hides the pop-up,
 * then opens the report form or sends a request. The mode string decides which buttons appear and
 * which actions are bound. The nodes are reused between openings, so anything that belongs to one
 * player has to be set or cleared each time.
 */
#include "entry/chat/player_info_popup.h"

#include "core/services/money_format.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/panel_pop.h"
#include "engine/single_live.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/chat/notice_request.h"
#include "entry/chat/report_form.h"
#include "entry/shell_log.h"
#include "entry/table_registry.h"

#include <vector>

namespace entry {

namespace {

engine::SingleLive<PlayerInfoPopup, engine::Newcomer::LivesUnregistered> s_live;

constexpr double kCloseSeconds = 0.1;
// Equals the gap in the built layout, so four shown buttons of width 190 land exactly where they
// were created.
constexpr double kButtonGap = 20;
const QString kAddFriend = QStringLiteral("Thêm bạn");
const QString kRemoveFriend = QStringLiteral("Xóa bạn");

} // namespace

PlayerInfoPopup::PlayerInfoPopup(const PlayerInfoLayout& layout, ReportForm* form) : m_layout(layout), m_form(form) {}

PlayerInfoPopup* PlayerInfoPopup::instance()
{
    return s_live.get();
}

void PlayerInfoPopup::awake()
{
    s_live.claim(this);
    // Bound once, since showButtons clears only the four action buttons and this one is not among
    // them.
    m_layout.closeButton->addOnClick([this] { closeSmallInfo(true); });
}

void PlayerInfoPopup::onDestroy()
{
    s_live.release(this);
}

void PlayerInfoPopup::showPlayerInfo(const QString& name, std::int64_t chipBalance, std::int64_t secondBalance,
                                     std::int64_t playerId, bool isFriend, const QString& avatar,
                                     const QString& mode)
{
    services::AppState& state = services::AppState::instance();
    state.infoPlayerName = name;
    // Has to come before bindActions, because it removes the click handlers of all four buttons.
    showButtons(mode);
    if (engine::Node* backdrop = m_layout.blackPanel)
        backdrop->setActive(true);
    auto& texts = m_layout.smallInfoPanel_textList;
    texts[PlayerInfoLayout::Name]->setText(name);
    texts[PlayerInfoLayout::Status]->setText(state.statusLineFor(playerId));
    texts[PlayerInfoLayout::Chips]->setText(Utils::FormatThousands(chipBalance));
    texts[PlayerInfoLayout::SecondBalance]->setText(Utils::FormatThousands(secondBalance));
    // The player's own card shows no action buttons, so it needs neither a caption nor handlers.
    if (mode != QLatin1String(kModeMe)) {
        texts[PlayerInfoLayout::FriendCaption]->setText(isFriend ? kRemoveFriend : kAddFriend);
        bindActions(Target{name, playerId, isFriend}, mode == QLatin1String(kModeKick));
    }
    engine::panel::popIn(m_layout.smallInfoPanel);
    m_layout.smallInfo_imageList[0]->setSprite(avatar);
}

// The "me" mode shows no button, the "kick" mode all four, and another mode all but Kick.
void PlayerInfoPopup::showButtons(const QString& mode)
{
    auto& buttons = m_layout.smallInfo_btnList;
    const bool me = mode == QLatin1String(kModeMe);
    const bool kick = mode == QLatin1String(kModeKick);
    // Each opening starts from no actions: a button never keeps an earlier player's.
    for (engine::Button* button : buttons)
        button->clearOnClick();
    buttons[PlayerInfoLayout::Report]->node()->setActive(!me);
    buttons[PlayerInfoLayout::Friend]->node()->setActive(!me);
    buttons[PlayerInfoLayout::Message]->node()->setActive(!me);
    // Outside "kick" mode there is nobody this player may put out.
    buttons[PlayerInfoLayout::Kick]->node()->setActive(kick);
    centreShownButtons();
}

// Example with three buttons of 190: the width is 570 + 2 * 20 = 610, so x starts at -305 and the
// centres fall at -210, 0 and 210.
void PlayerInfoPopup::centreShownButtons()
{
    // The shown buttons sit side by side, centred under the texts.
    std::vector<engine::Node*> shown;
    // Asks for the button's own flag, not its state in the hierarchy: the panel itself may still
    // be hidden here, as popIn comes later.
    for (engine::Button* button : m_layout.smallInfo_btnList)
        if (button->node()->activeSelf())
            shown.push_back(button->node());
    double width = 0;
    for (engine::Node* n : shown)
        width += n->size().width();
    // The empty case is split off because size() is unsigned, and 0 - 1 would wrap to a huge
    // number.
    width += kButtonGap * double(shown.empty() ? 0 : shown.size() - 1);
    double x = -width / 2;
    for (engine::Node* n : shown) {
        // The position is a centre, hence half a width is added; x itself runs along the left
        // edges.
        n->setPosition(x + n->size().width() / 2, n->position().y());
        x += n->size().width() + kButtonGap;
    }
}

// The handlers copy the target, since they run long after the caller's temporary is gone.
void PlayerInfoPopup::bindActions(const Target& target, bool kick)
{
    auto& buttons = m_layout.smallInfo_btnList;
    buttons[PlayerInfoLayout::Report]->addOnClick([this, target] { openForm(target, true); });
    buttons[PlayerInfoLayout::Friend]->addOnClick([this, target] { toggleFriend(target); });
    buttons[PlayerInfoLayout::Message]->addOnClick([this, target] { openForm(target, false); });
    // The bool parameter hides the method of the same name, so the call inside the lambda needs
    // this->.
    if (kick)
        buttons[PlayerInfoLayout::Kick]->addOnClick([this, name = target.name] { this->kick(name); });
}

// One form serves two buttons: report is true for Report and false for Message.
void PlayerInfoPopup::openForm(const Target& target, bool report)
{
    // The backdrop stays for the form.
    m_layout.smallInfoPanel->setActive(false);
    if (ReportForm* form = m_form.get())
        form->openReportPanel(target.playerId, target.name, report, false);
}

void PlayerInfoPopup::toggleFriend(const Target& target)
{
    m_layout.smallInfoPanel->setActive(false);
    m_layout.blackPanel->setActive(false);
    // The command depends on the state when the pop-up was opened: a friend is deleted, anyone
    // else is created as one.
    const bool remove = target.isFriend;
    engine::Weak<engine::Text> caption(m_layout.smallInfoPanel_textList[PlayerInfoLayout::FriendCaption]);
    // The field writer may use references because it runs within this call. The reply handler runs
    // later, so it holds copies and a weak caption that may be gone by then.
    sendNoticeRequest(
        remove ? QStringLiteral("FRIEND.DELETE") : QStringLiteral("FRIEND.CREATE"),
        [&](protocol::OutPacket& request) {
            request.WriteLong(target.playerId);
            request.WriteAsciiString(target.name);
        },
        [caption, remove](protocol::InPacket&) {
            if (engine::Text* text = caption.get())
                text->setText(remove ? kAddFriend : kRemoveFriend);
        },
        {.owner = this});
}

void PlayerInfoPopup::kick(const QString& name)
{
    // The pop-up closes before the table check, so it goes away even when no request is sent.
    m_layout.blackPanel->setActive(false);
    m_layout.smallInfoPanel->setActive(false);
    // Putting a player out means something only at the table the pop-up was opened from.
    const QString gameKey = services::AppState::instance().currentGameKey;
    if (TableRegistry::instance().tablesOf(gameKey).empty()) {
        qCWarning(lcShell).noquote() << QStringLiteral("KICK_PLAYER not sent: no table is open");
        return;
    }
    // The table's lasting "KICK_PLAYER" handler shows the outcome.
    sendNoticeRequest(
        QStringLiteral("KICK_PLAYER"), [&](protocol::OutPacket& request) { request.WriteAsciiString(name); },
        [](protocol::InPacket&) {}, {.owner = this});
}

// Shrinks the pop-up to nothing in 0.1 s and deactivates it only at the end, so the shrinking can
// be seen.
void PlayerInfoPopup::closeSmallInfo(bool hideBackdrop)
{
    engine::Node* panel = m_layout.smallInfoPanel;
    // Stops a tween still running on the panel, such as an opening one, so that two do not work on
    // its scale at once.
    engine::tween::kill(panel);
    engine::Weak<engine::Node> weakPanel(panel);
    // With hideBackdrop false the weak pointer is empty, and the completion below leaves the
    // backdrop as it is.
    engine::Weak<engine::Node> backdrop(hideBackdrop ? m_layout.blackPanel : nullptr);
    engine::tween::scale(panel, 0.0, kCloseSeconds).onComplete([weakPanel, backdrop] {
        if (engine::Node* n = weakPanel.get())
            n->setActive(false);
        if (engine::Node* b = backdrop.get())
            b->setActive(false);
    });
}

// Switches the own profile frame off at once and leaves switching it on again to a routine, so a
// frame that was already open is hidden and shown anew.
void PlayerInfoPopup::ShowPlayerInforPanel()
{
    engine::Node* profile = m_layout.ownProfilePanel;
    if (!profile)
        return;
    profile->setActive(false);
    engine()->routines().start(this, reshowProfile());
}

engine::Routine PlayerInfoPopup::reshowProfile()
{
    // Checked again because the routine reads the layout for itself instead of receiving the node
    // from its caller.
    if (m_layout.ownProfilePanel)
        m_layout.ownProfilePanel->setActive(true);
    co_await engine::NextFrame{};
}

} // namespace entry
