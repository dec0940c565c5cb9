// Joining a table: a bet button's zone, the zone's table list, the table's data, entering it
// (or having the server create one), invitations, and the hand-over to the table scene.
#include "lobby/tablelist/table_join.h"

#include "core/net/log_hook.h"
#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/object.h"
#include "entry/shell.h"
#include "lobby/lobby_log.h"
#include "lobby/tablelist/create_rules.h"
#include "lobby/tablelist/table_games.h"
#include "lobby/tablelist/table_list.h"
#include "lobby/tablelist/zone_tables.h"
#include "platform/services.h"

#include <QDebug>
#include <algorithm>

namespace lobby::tablelist {

namespace {
constexpr int kButtonsPerZone = 4;
constexpr double kSceneLoadWait = 0.5;

// The table list's named lines on the log hook.
void log(const QString& text)
{
    Utils::Log(text, QStringLiteral("yellow"));
}

// "Lobby.<game>.<zone>.<table>": where the server keeps a table.
QString placePath(int zone, std::int32_t tableId)
{
    return QStringLiteral("Lobby.") + services::AppState::instance().currentGameKey + u'.' + QString::number(zone)
           + u'.' + QString::number(tableId);
}

protocol::OutPacket request(const char* command)
{
    protocol::OutPacket packet{QString::fromLatin1(command)};
    packet.WriteHeader();
    return packet;
}
} // namespace

// Starts the chain of requests that ends in a table scene: ENTER_SIBLING_PLACE, then
// LIST_ZONE_TABLE, then GET_TABLE_DATA and ENTER_PLACE for a table that fits, or CREATE_RULE when
// there is none. Each reply handler sends the next request, and a JoinChain copy carries the zone,
// level, table and password along.
void TableJoin::enterTable(int buttonNumber)
{
    if (m_list.transitionBlocked())
        return;
    const int zone = buttonNumber / 10;
    const int position = buttonNumber % 10;
    // The tens of a button number are its zone and the units its place within it: button 12 gives
    // zone 1, position 2, level 1 * 4 + 2 = 6. Positions 4 to 9 are refused below, since button 14
    // would otherwise reach level 8, which belongs to button 20.
    const int level = zone * kButtonsPerZone + position;
    std::int32_t amount = 0;
    if (buttonNumber < 0 || position >= kButtonsPerZone || !m_list.betAmountAt(level, amount)) {
        qCWarning(lcLobby) << "table list: bet button" << buttonNumber << "has no received level";
        return;
    }
    m_list.beginTransition();
    m_chosenLevel = level;
    JoinChain chain;
    chain.zone = zone;
    chain.level = level;
    enterZone(chain, [this](const JoinChain& c, protocol::InPacket& reply) { onSiblingEntered(c, reply); });
}

void TableJoin::enterZone(const JoinChain& chain, Step next)
{
    services::AppState& state = services::AppState::instance();
    state.currentZoneId = chain.zone;
    state.clientMode = 0;
    protocol::OutPacket sibling = request("ENTER_SIBLING_PLACE");
    sibling.WriteAsciiString(QString::number(chain.zone));
    sibling.WriteString(QString());
    sibling.WriteByte(0);
    sendStep(sibling, chain, std::move(next));
}

// The join's requests all pass through here. The callback keeps its own copies of the chain and
// the step, because the caller's may be gone by the time the reply arrives. Without a connection
// the step does not run and m_joinWaiting keeps its value.
void TableJoin::sendStep(protocol::OutPacket& request, const JoinChain& chain, Step step)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection) {
        qCWarning(lcLobby) << "table list: no connection for" << request.Code();
        return;
    }
    // Set before the call, so that a reply or an error delivered at once is not overwritten by a
    // late `true`.
    m_joinWaiting = true;
    // Cleared before the step runs: a step that sends nothing further (or fails) ends the join.
    connection->request(
        request.ToBytes(),
        [this, chain, step = std::move(step)](protocol::InPacket& reply) {
            // The step may send the next request and set the flag again; clearing it afterwards
            // would hide that request.
            m_joinWaiting = false;
            step(chain, reply);
        },
        {.owner = &m_list, .onError = [this](const QString&) { m_joinWaiting = false; }});
}

void TableJoin::sendStep(protocol::OutPacket& request, const JoinChain& chain, OwnStep step)
{
    sendStep(request, chain, [this, step](const JoinChain& c, protocol::InPacket& reply) { (this->*step)(c, reply); });
}

void TableJoin::onSiblingEntered(const JoinChain& chain, protocol::InPacket&)
{
    // A join starts from nothing: no maximum bet unless this table turns out to carry one.
    services::AppState& state = services::AppState::instance();
    state.currentTableLevel = chain.level;
    state.tableMaxBet = 0;
    getTableData(chain);
}

// The amount itself goes unused: the lookup checks that the level has a bet. The request names the
// zone but not the level, which comes in when onTableList reads the reply.
void TableJoin::getTableData(const JoinChain& chain)
{
    std::int32_t amount = 0;
    if (!m_list.betAmountAt(chain.level, amount)) {
        qCWarning(lcLobby) << "table list: no level" << chain.level << "to list tables for";
        return;
    }
    protocol::OutPacket list = request("LIST_ZONE_TABLE");
    list.WriteByte(1);
    list.WriteAsciiString(QString::number(chain.zone));
    sendStep(list, chain, &TableJoin::onTableList);
}

void TableJoin::onTableList(const JoinChain& chain, protocol::InPacket& reply)
{
    log(QStringLiteral("START GET LIST TABLE DONE!"));
    const int capacity = tableCapacity(services::AppState::instance().currentGameKey);
    const std::optional<std::vector<TableEntry>> free =
        readFreeTables(reply, chain.level, capacity, m_list.betAmounts());
    // No value and an empty list mean different things: without a value the join stops here, while
    // an empty list leads to a new table.
    if (!free)
        return;
    const std::vector<TableEntry>& fits = *free;
    if (fits.empty()) {
        createDefaultTable(chain);
        return;
    }
    // The clamp keeps the index inside the list whatever the draw returns: with 3 tables, a 3
    // becomes 2.
    const int pick = platform::services().random().integer(0, int(fits.size()));
    getTableData(chain, fits[size_t(std::clamp(pick, 0, int(fits.size()) - 1))], QString());
}

void TableJoin::createDefaultTable(const JoinChain& chain)
{
    services::AppState& state = services::AppState::instance();
    // The panel's maximum bet, as the panel would send it; the first choice without its slider.
    const std::int32_t maxBet = m_list.createPanel().chosenMaxBet().value_or(TableList::maxBetValues[0]);
    protocol::OutPacket create = request("CREATE_RULE");
    create.WriteByte(chain.level);
    // Recorded before the send, because onAutoCreated reads no maximum bet from the reply. A game
    // whose rules carry none keeps the 0 set in onSiblingEntered.
    if (writeDefaultCreateRules(create, state.currentGameKey, maxBet))
        state.tableMaxBet = maxBet;
    sendStep(create, chain, &TableJoin::onAutoCreated);
}

void TableJoin::onAutoCreated(const JoinChain& chain, protocol::InPacket& reply)
{
    const QString tableId = reply.ReadAsciiString();
    if (!takeCreatedTable(chain, tableId))
        qCWarning(lcLobby) << "table list: the server created no table";
}

// A created table goes straight to the scene, with no GET_TABLE_DATA or ENTER_PLACE. Returns
// false, with the app state untouched, when the id is empty or the level has no bet.
bool TableJoin::takeCreatedTable(const JoinChain& chain, const QString& tableId)
{
    std::int32_t amount = 0;
    if (tableId.isEmpty() || !m_list.betAmountAt(chain.level, amount))
        return false;
    recordTable(chain, tableId, QString::number(amount));
    toGameScene();
    return true;
}

// Joins one known table, picked from the list or named by an invitation. The table and password go
// into a copy of the chain for onTableData and requestEnterPlace to use.
void TableJoin::getTableData(const JoinChain& chain, const TableEntry& table, const QString& password)
{
    const QString path = placePath(chain.zone, table.tableId);
    // The path contains the game key, so it is tested for ASCII and length before it is written.
    // Key "abc", zone 1 and table 57 give "Lobby.abc.1.57".
    if (!protocol::OutPacket::IsAscii(path) || path.size() > protocol::OutPacket::kMaxAsciiLength) {
        qCWarning(lcLobby) << "table list: no place path for game" << services::AppState::instance().currentGameKey;
        return;
    }
    JoinChain next = chain;
    next.table = table;
    next.password = password;
    protocol::OutPacket data = request("GET_TABLE_DATA");
    data.WriteAsciiString(path);
    sendStep(data, next, &TableJoin::onTableData);
}

// A reply without a readable maximum bet ends the join before anything is recorded. Otherwise the
// table's details are in the app state before the entry request goes out, and onEnteredTable adds
// nothing to them.
void TableJoin::onTableData(const JoinChain& chain, protocol::InPacket& reply)
{
    const std::optional<std::int32_t> maxBet = readTableMaxBet(reply);
    if (!maxBet)
        return;
    services::AppState::instance().tableMaxBet = *maxBet;
    recordTable(chain, QString::number(chain.table.tableId), QString::number(chain.table.betAmount));
    requestEnterPlace(chain, placePath(chain.zone, chain.table.tableId));
}

void TableJoin::requestEnterPlace(const JoinChain& chain, const QString& path)
{
    services::AppState::instance().requestedClientMode = TableList::enterMode;
    protocol::OutPacket enter = request("ENTER_PLACE");
    enter.WriteAsciiString(path);
    enter.WriteString(chain.password);
    enter.WriteByte(TableList::enterMode);
    sendStep(enter, chain, &TableJoin::onEnteredTable);
}

// The reply's content is not read: its arrival counts as the seat, and a failure goes to the error
// callback in sendStep.
void TableJoin::onEnteredTable(const JoinChain&, protocol::InPacket&)
{
    log(QStringLiteral("[ENTERED TABLE]"));
    toGameScene();
}

void TableJoin::recordTable(const JoinChain& chain, const QString& tableId, const QString& bet)
{
    services::AppState& state = services::AppState::instance();
    state.currentZoneId = chain.zone;
    state.currentTableLevel = chain.level;
    state.currentTableId = tableId;
    state.currentTableBet = bet;
}

// Entered and created tables both end here. Without a scene or an engine it returns before the
// balance listener and m_enteringTable are touched.
void TableJoin::toGameScene()
{
    const QString scene = tableSceneOf(services::AppState::instance().currentGameKey);
    engine::Engine* eng = m_list.engine();
    if (scene.isEmpty() || !eng) {
        qCWarning(lcLobby) << "table list: no table scene for game" << services::AppState::instance().currentGameKey;
        return;
    }
    // Only now does the table list stop showing balances: the server has seated the player.
    m_list.header().unsubscribeBalance();
    m_enteringTable = true;
    eng->routines().start(&m_list, SceneLoadRoutine(scene));
}

// Takes the scene name by value so that the coroutine's frame owns it, however late the routine
// runs.
engine::Routine TableJoin::SceneLoadRoutine(QString scene)
{
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showLoadingCover();
    // This value also makes beInvited and InvitationAccept drop invitations while the scene
    // changes.
    services::AppState::instance().currentScreen = QStringLiteral("TableList");
    if (engine::Engine* eng = m_list.engine())
        eng->scenes().load(scene);
    co_await engine::WaitSeconds{kSceneLoadWait, true};
}

// An invitation is dropped, not queued, while the create panel or transPanel is up or a scene
// change has begun. The level must have a received bet, which goes into both the question and the
// table entry.
void TableJoin::beInvited(int level, int zone, int tableId, const QString& password)
{
    const services::AppState& state = services::AppState::instance();
    engine::Node* transPanel = m_list.layout().transPanel;
    const bool busy = m_list.createPanelShown() || state.currentScreen == u"TableList"
                      || (transPanel && transPanel->activeSelf());
    std::int32_t amount = 0;
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    if (busy || !shell || zone < 0 || tableId < 0 || !m_list.betAmountAt(level, amount)) {
        qCWarning(lcLobby) << "table list: invitation to level" << level << "zone" << zone << "table" << tableId
                           << "dropped";
        return;
    }
    TableEntry table;
    table.tableId = tableId;
    table.betAmount = amount;
    table.hasPlayerFlag = true;
    const QString text = QStringLiteral("Bạn nhận được một lời mời chơi với mức cược ") + Utils::FormatThousands(amount)
                         + QStringLiteral(" Gold. Bạn có muốn tham gia? ");
    // The dialog may outlive the screen: the join lives as long as its table list.
    engine::Weak<TableList> list(&m_list);
    shell->showConfirmDialog(text, [this, list, table, password, level, zone] {
        if (list)
            InvitationAccept(table, password, level, zone);
    });
}

void TableJoin::InvitationAccept(TableEntry table, QString password, int level, int zone)
{
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->closeConfirmDialog();
    services::AppState& state = services::AppState::instance();
    // Tested again because the dialog may have stayed open while a bet button started another
    // join.
    if (state.currentScreen == u"TableList" || m_list.transitionBlocked()) {
        qCWarning(lcLobby) << "table list: invitation accepted while joining another table; dropped";
        return;
    }
    // The bet buttons wait while this join runs, as they do after a press.
    m_list.beginTransition();
    // A first value in grouped digits; once the table's data arrives, recordTable replaces it with
    // plain digits.
    state.currentTableBet = Utils::FormatThousands(table.betAmount);
    state.currentZoneId = zone;
    state.currentTableLevel = level;
    state.tableMaxBet = 0;
    JoinChain chain;
    chain.zone = zone;
    chain.level = level;
    getTableData(chain, table, password);
}

} // namespace lobby::tablelist
