/*
 * Takes the player out of the wait room, guarded by two flags: one is set while a table entry
 * waits for its reply, the other once a scene load has begun. A chosen table and a quick play both
 * go through sendEntry; the quick play reply is turned into a choice and sent on as an ordinary
 * entry. The reply to that entry leads to handOver, which winds the room down, records the choice
 * and loads the table scene. The way back to the lobby ends in the same loadScene.
 */
#include "games/boards/common/wait_room_exit.h"

#include "core/services/app_state.h"
#include "engine/engine.h"
#include "entry/chat/chat_box.h"
#include "entry/game_catalog.h"
#include "entry/openers/recharge_entry.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "games/boards/common/board_requests.h"
#include "games/boards/common/chess_rooms.h"
#include "games/boards/common/wait_room.h"
#include "games/boards/common/wait_room_frames.h"
#include "games/table/games_log.h"

namespace games::boards {

namespace {
const QString kWaitRoom = QStringLiteral("WaitChessScene");
} // namespace

void WaitRoomExit::sendEntry(protocol::OutPacket& request, net::PacketHandler onReply)
{
    // A request made during another entry, or after leaving has begun, is dropped without a
    // message.
    if (m_entering || m_left)
        return;
    m_entering = requests::send(request, std::move(onReply), &m_room, [this] { entryRefused(); });
}

void WaitRoomExit::enter(const TableChoice& choice, int mode)
{
    protocol::OutPacket request = requests::make("ENTER_PLACE");
    request.WriteAsciiString(choice.placePath);
    request.WriteString(choice.password);
    request.WriteByte(mode);
    // The choice is captured by value because the reply comes after the caller has returned;
    // onQuickPick passes a local.
    sendEntry(request, [this, choice, mode](protocol::InPacket&) { handOver(choice, mode); });
}

void WaitRoomExit::chessQuickPlay()
{
    protocol::OutPacket request = requests::make("QUICK_PLAY");
    sendEntry(request, [this](protocol::InPacket& reply) { onQuickPick(reply); });
}

// The flag has to be cleared before enter is called, since sendEntry returns at once while it is
// set. A reply that can't be used leaves the player in the wait room, free to try again.
void WaitRoomExit::onQuickPick(protocol::InPacket& reply)
{
    // The entry goes on with "ENTER_PLACE" below, or ends here.
    m_entering = false;
    const std::optional<QuickPick> pick = readQuickPick(reply);
    if (!pick)
        return;
    const std::optional<rooms::PlaceOfPath> place =
        rooms::parsePlacePath(services::AppState::instance().currentGameKey, pick->placePath);
    const std::optional<std::int32_t> amount = m_room.betAmountAt(pick->betAmtId, "QUICK_PLAY");
    if (!place || !amount) {
        qCWarning(lcGames) << "wait room: QUICK_PLAY picked no table of this game:" << pick->placePath;
        return;
    }
    // The table that opens shows what the server picked.
    const RulesRead rules = readRules(pick->rules);
    TableChoice choice;
    choice.placePath = pick->placePath;
    // Rules without a password give an empty one, which "ENTER_PLACE" still carries.
    choice.password = rules.password.value_or(QString());
    choice.room = place->room;
    choice.tableId = place->tableId;
    choice.bet = QString::number(*amount);
    choice.matchMinutes = rules.matchMinutes;
    choice.turnSeconds = rules.turnSeconds;
    enter(choice, 1);
}

void WaitRoomExit::handOver(const TableChoice& choice, int mode)
{
    const QString gameKey = services::AppState::instance().currentGameKey;
    const entry::GameRow* row = entry::GameCatalog::instance().byGameKey(gameKey);
    // The scene is looked up before anything is taken down, so without one the room keeps its
    // handlers and balances and accepts another entry.
    if (!row || !row->board || row->board->tableScene.isEmpty()) {
        qCWarning(lcGames) << "wait room: no table scene for game" << gameKey;
        m_entering = false;
        return;
    }
    m_room.handlers().removeAll();
    m_room.stopBalances();
    // Recorded before the load, so the choice is in place when the table scene starts.
    recordChoice(choice, mode);
    loadScene(row->board->tableScene);
}

void WaitRoomExit::chessBackLobby()
{
    // A second tap does nothing, so the parent place is entered once.
    if (m_left)
        return;
    services::AppState& state = services::AppState::instance();
    state.clientMode = 0;
    state.requestedClientMode = 0;
    protocol::OutPacket request = requests::make("ENTER_PARENT_PLACE");
    request.WriteString(QString());
    request.WriteByte(0);
    // Passes nullptr where sendEntry passes the room, because the scene load below takes the room
    // away.
    requests::send(request, [](protocol::InPacket&) {}, nullptr);
    m_room.handlers().removeAll();
    m_room.stopBalances();
    loadScene(QStringLiteral("Lobby"));
}

void WaitRoomExit::loadScene(const QString& scene)
{
    // Set first, so no new entry can start while the scene changes. The screen name is left for
    // the next scene, which can tell from it where the player came from, as enterZone does.
    m_left = true;
    services::AppState::instance().currentScreen = kWaitRoom;
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showLoadingCover();
    if (engine::Engine* eng = m_room.engine())
        eng->scenes().load(scene);
}

void WaitRoomExit::chessOpenSetting()
{
    // The shell's panels may not exist; the tap then does nothing, here and in the two openers
    // below.
    if (entry::SettingsEntry* settings = entry::SettingsEntry::instance())
        settings->openSettingPanel();
}

void WaitRoomExit::showRecharePanel()
{
    if (entry::RechargeEntry* recharge = entry::RechargeEntry::instance())
        recharge->showRechargeScene(true);
}

void WaitRoomExit::showChatBox()
{
    if (entry::ChatBox* chat = entry::ChatBox::instance())
        chat->showChatBox(entry::LoadingControl::CHANNEL_GENERAL);
}

} // namespace games::boards
