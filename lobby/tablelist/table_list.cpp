/*
 * Runs the life cycle of the table-list screen and the guard that holds its buttons while a press
 * is on its way. awake claims the single-instance slot and routes invitations to this object;
 * start, update and onDestroy do nothing unless that claim succeeded. start asks the server for
 * the player's path, then fills the header, shows messages left in the app state and loads the bet
 * levels and the chat preview. beginTransition closes the guard, update opens it again, and
 * transitionBlocked is the question a button handler asks before it acts.
 */
#include "lobby/tablelist/table_list.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/sound_manager.h"
#include "core/ui/one_line_text.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_box.h"
#include "entry/chat/invite_sender.h"
#include "entry/effects/coin_effects.h"
#include "entry/openers/recharge_entry.h"
#include "entry/shell.h"
#include "lobby/lasting_handlers.h"
#include "lobby/lobby_log.h"

#include <QDebug>

namespace lobby::tablelist {

namespace {

engine::SingleLive<TableList, engine::Newcomer::DestroysItsNode> s_instance;

const char* const kNotEnoughChip = "Bạn không đủ Gold để chơi tiếp. Vui lòng nạp thêm tiền";

// Where the server keeps the player; only logged.
void onCurrentPath(protocol::InPacket& reply)
{
    const int count = reply.ReadByte();
    if (count < 0) {
        qCWarning(lcLobby) << "table list: GET_CURRENT_PATH with a negative count" << count;
        return;
    }
    // A kind stands before the first pair and after each pair, so the reply holds count + 1 of
    // them. With count 2 the reads run kind, name, value, kind, name, value, kind, and a pair is
    // logged with the kind read before it.
    QString kind = reply.ReadAsciiString();
    for (int i = 0; i < count; ++i) {
        const QString name = reply.ReadAsciiString();
        const QString value = reply.ReadString();
        // A trace for a developer: a player's run never shows it.
        qCDebug(lcLobby).noquote() << i << "========" << kind << "|" << name << "|" << value;
        kind = reply.ReadAsciiString();
    }
    reply.ReadInt();
    reply.ReadLong();
    reply.ReadLong();
    reply.ReadLong();
    reply.ReadByte();
}

void openRecharge()
{
    if (entry::RechargeEntry* recharge = entry::RechargeEntry::instance())
        recharge->showRechargeScene(true);
}

} // namespace

TableList::TableList(TableListLayout layout)
    : m_layout(std::move(layout)), m_betLevels(*this), m_header(*this), m_wayOut(*this), m_join(*this),
      m_createPanel(*this)
{
}

TableList::~TableList() = default;

TableList* TableList::instance()
{
    return s_instance.get();
}

bool TableList::registerInstance()
{
    m_registered = s_instance.claim(this);
    return m_registered;
}

void TableList::awake()
{
    // An object that did not get the slot must stop here, or it would take the invitation sink
    // away from the one that did.
    if (!registerInstance())
        return;
    if (m_layout.TabList)
        m_layout.TabList->setActive(true);
    // The sink is held outside this screen and can be called after it is gone; the weak reference
    // then yields null and the invitation is ignored.
    engine::Weak<TableList> self(this);
    LastingHandlers::setInviteSink([self](int level, int zone, int tableId, const QString& password) {
        if (TableList* list = self.get())
            list->beInvited(level, zone, tableId, password);
    });
}

void TableList::start()
{
    if (!m_registered)
        return;
    services::SoundManager::instance().PlayBackgroundSound(QString());
    if (net::ServerConnection* connection = net::ServerConnection::Current()) {
        protocol::OutPacket request(QStringLiteral("GET_CURRENT_PATH"));
        request.WriteHeader();
        connection->request(request.ToBytes(), &onCurrentPath, {.owner = this});
    }
    if (entry::CoinEffects* coins = entry::CoinEffects::instance())
        coins->delCoins();
    services::AppState& state = services::AppState::instance();
    // A name of at most one character counts as no player: the header, the pending messages, the
    // bet levels and the chat are skipped. The path request above has gone out by then.
    if (state.myName.size() <= 1)
        return;
    engine()->routines().start(this, entry::LoadingControl::_start());
    m_header.showHeader();
    m_header.subscribeBalance();
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    if (!state.pendingNotEnoughChip.isEmpty()) {
        // Cleared before the shell is looked at, so the notice comes up at most once and does not
        // return with the next visit to this screen.
        state.pendingNotEnoughChip.clear();
        if (shell)
            shell->showConfirmDialog(QString::fromUtf8(kNotEnoughChip), [] {
                // The shell is looked up again because the button is pressed later, when the
                // pointer found in start may no longer hold.
                if (entry::LoadingControl* s = entry::LoadingControl::instance())
                    s->closeConfirmDialog();
                openRecharge();
            });
    }
    if (!state.pendingKickMessage.isEmpty()) {
        // The text is copied first, since clearing the state empties the string the dialog needs.
        const QString message = state.pendingKickMessage;
        state.pendingKickMessage.clear();
        if (shell)
            shell->showError(message);
    }
    loadData();
}

void TableList::loadData()
{
    if (entry::InviteSender* invites = entry::InviteSender::instance())
        invites->hasSendInvite = false;
    getBetAmtList();
    if (entry::ChatBox* chat = entry::ChatBox::instance()) {
        // One line a label: a long one is cut rather than running into the next.
        chat->setLobbyPreview(this, [this](const QStringList& lines) {
            // The loop runs over the labels, not the lines, so labels without a line are blanked:
            // three labels and one line leave the last two empty.
            for (size_t i = 0; i < m_layout.chat3TextList.size(); ++i)
                if (engine::Text* text = m_layout.chat3TextList[i])
                    ui::setCutToWidth(*text, i < size_t(lines.size()) ? lines[qsizetype(i)] : QString());
        });
        chat->loadChatData(entry::LoadingControl::CHANNEL_GENERAL, true);
    }
}

void TableList::update(double dt)
{
    if (!m_registered)
        return;
    m_transitionTime += dt;
    // The guard holds at least 2 s, and for as long as a join waits for the server.
    if (m_transitionTime > transitionTimeout && !m_join.joinWaiting() && !m_join.enteringTable()) {
        // With a reply after 0.3 s the buttons still wait until more than 2 s have passed; with
        // one after 5 s they open on the next update. A join step that gives up therefore just
        // returns, and the guard opens without its help.
        m_readyForInput = true;
        if (m_layout.transPanel && m_layout.transPanel->activeSelf())
            m_layout.transPanel->setActive(false);
    }
}

void TableList::beginTransition()
{
    // Without the reset, time left over from an earlier wait could already exceed the limit, and
    // the next update would open the guard at once.
    m_transitionTime = 0;
    m_readyForInput = false;
    if (m_layout.transPanel)
        m_layout.transPanel->setActive(true);
}

bool TableList::transitionBlocked() const
{
    // The flag carries the guard where the layout has no transPanel; the panel is asked as well,
    // so that a visible one blocks whatever showed it.
    return m_join.joinWaiting() || m_join.enteringTable() || !m_readyForInput
           || (m_layout.transPanel && m_layout.transPanel->activeSelf());
}

void TableList::onDestroy()
{
    // An object that never got the slot set nothing up, and must not undo what the live one did.
    if (!m_registered)
        return;
    m_header.unsubscribeBalance();
    if (s_instance.release(this))
        LastingHandlers::setInviteSink(nullptr);
}

} // namespace lobby::tablelist
