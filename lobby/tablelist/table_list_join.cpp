// Joining a table: a bet button's zone, the zone's table list, the table's data, entering it
// (or having the server create one), invitations, and the hand-over to the table scene.
#include "lobby/tablelist/table_list.h"

#include "core/net/log_hook.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/widgets/slider.h"
#include "entry/shell.h"
#include "lobby/tablelist/create_rules.h"
#include "lobby/tablelist/table_games.h"
#include "platform/services.h"

#include <algorithm>

namespace lobby::tablelist {

namespace {
// A level is zone * 4 + position, so this number has to agree with the division by 4 in
// createTalbe.
constexpr int kButtonsPerZone = 4;
constexpr double kSceneLoadWait = 0.5;

void log(const QString& text, const char* colour = "yellow")
{
    Utils::Log(text, QString::fromLatin1(colour));
}

// "Lobby.<game>.<zone>.<table>": where the server keeps a table.
QString placePath(int zone, std::int32_t tableId)
{
    return QStringLiteral("Lobby.") + services::AppState::instance().currentGameKey + u'.' + QString::number(zone)
           + u'.' + QString::number(tableId);
}

protocol::OutPacket request(const char* command)
{
    // The header goes in first, so callers append just the command's own fields, in the order the
    // server reads them.
    protocol::OutPacket packet{QString::fromLatin1(command)};
    packet.WriteHeader();
    return packet;
}

// A count the reply cannot carry: logged, and the join goes no further.
bool badCount(const char* what, int count)
{
    // Zero is a valid count: the caller's loop then simply does not run. A true result tells the
    // caller to return without sending, which ends the join.
    if (count >= 0)
        return false;
    log(QStringLiteral("table list: %1 with a negative count %2").arg(QLatin1String(what)).arg(count), "red");
    return true;
}
} // namespace

void TableList::enterTable(int buttonNumber)
{
    if (transitionBlocked())
        return;
    // The last decimal digit is the position and the rest is the zone: button 12 gives zone 1,
    // position 2 and level 1 * 4 + 2 = 6.
    const int zone = buttonNumber / 10;
    const int position = buttonNumber % 10;
    const int level = zone * kButtonsPerZone + position;
    std::int32_t amount = 0;
    // Positions 4 to 9 must be refused, because button 14 would otherwise come out as level 8,
    // which belongs to button 20. The sign is tested separately since division truncates towards
    // zero: -1 would give zone 0 and position -1.
    if (buttonNumber < 0 || position >= kButtonsPerZone || !betAmountAt(level, amount)) {
        log(QStringLiteral("table list: bet button %1 has no received level").arg(buttonNumber), "red");
        return;
    }
    // Comes after the checks, so a refused button leaves the screen usable.
    beginTransition();
    services::AppState& state = services::AppState::instance();
    state.currentZoneId = zone;
    m_chosenLevel = level;
    state.clientMode = 0;
    JoinChain chain;
    chain.zone = zone;
    chain.level = level;
    protocol::OutPacket sibling = request("ENTER_SIBLING_PLACE");
    sibling.WriteAsciiString(QString::number(zone));
    sibling.WriteString(QString());
    sibling.WriteByte(0);
    // The reply goes on in onSiblingEntered. The zone and level go along in the chain, so later
    // steps do not depend on what the app state holds by then.
    sendStep(sibling, chain, &TableList::onSiblingEntered);
}

void TableList::onSiblingEntered(const JoinChain& chain, protocol::InPacket&)
{
    // A join starts from nothing: no maximum bet unless this table turns out to carry one.
    services::AppState& state = services::AppState::instance();
    state.currentTableLevel = chain.level;
    state.tableMaxBet = 0;
    // The reply's content is not needed; its arrival means the zone request was answered and the
    // tables can be listed.
    getTableData(chain);
}

void TableList::getTableData(const JoinChain& chain)
{
    std::int32_t amount = 0;
    // Looked up again because a round trip to the server lies between the button press and this
    // step.
    if (!betAmountAt(chain.level, amount)) {
        log(QStringLiteral("table list: no level %1 to list tables for").arg(chain.level), "red");
        return;
    }
    protocol::OutPacket list = request("LIST_ZONE_TABLE");
    list.WriteByte(1);
    list.WriteAsciiString(QString::number(chain.zone));
    sendStep(list, chain, &TableList::onTableList);
}

void TableList::onTableList(const JoinChain& chain, protocol::InPacket& reply)
{
    log(QStringLiteral("START GET LIST TABLE DONE!"));
    const int capacity = tableCapacity(services::AppState::instance().currentGameKey);
    const std::int32_t count = reply.ReadInt();
    if (badCount("LIST_ZONE_TABLE", count))
        return;
    std::vector<TableEntry> fits;
    for (std::int32_t i = 0; i < count; ++i) {
        TableEntry table;
        // The id travels as a signed 16-bit number. The cast keeps large ids positive, since
        // placePath writes them out in decimal: -25536 on the wire is table 40000.
        table.tableId = quint16(reply.ReadShort());
        table.tableName = reply.ReadString();
        table.tableType = reply.ReadByte();
        const int level = reply.ReadByte();
        table.slotCount = reply.ReadByte();
        table.hasPlayerFlag = reply.ReadByte() == 1;
        // This last field is read before any table is rejected; leaving the loop body earlier
        // would make the next table start in the middle of this one.
        const int skip = reply.ReadByte();
        log(QString::number(i) + QStringLiteral("|tableName = ") + table.tableName + QStringLiteral("|slotCOunt = ")
            + QString::number(table.slotCount) + QStringLiteral("|betAmtId = ") + QString::number(level));
        // A table fits when it still has room and is of the chain's level: with a capacity of 4, a
        // slotCount of 3 passes and 4 does not. betAmountAt stands last and also fills
        // table.betAmount, so an accepted entry carries its amount.
        if (skip == 1 || table.slotCount < 0 || table.slotCount >= capacity || level != chain.level
            || !betAmountAt(level, table.betAmount))
            continue;
        log(QStringLiteral("tableType = ") + QString::number(table.tableType) + QStringLiteral("|slotCOunt = ")
            + QString::number(table.slotCount));
        fits.push_back(table);
    }
    // With no fitting table the same join goes on by having the server create one.
    if (fits.empty()) {
        createDefaultTable(chain);
        return;
    }
    const int pick = platform::services().random().integer(0, int(fits.size()));
    // The clamp keeps the index valid even if the generator returns its upper bound: with three
    // tables, a 3 becomes 2.
    getTableData(chain, fits[size_t(std::clamp(pick, 0, int(fits.size()) - 1))], QString());
}

void TableList::createDefaultTable(const JoinChain& chain)
{
    services::AppState& state = services::AppState::instance();
    // The create panel's slider is read here even if the panel was never opened; without a slider,
    // index 0 gives a maximum bet of 10.
    int maxBetIndex = m_layout.slider[1] ? int(m_layout.slider[1]->value()) : 0;
    maxBetIndex = std::clamp(maxBetIndex, 0, int(maxBetValues.size()) - 1);
    const std::int32_t maxBet = maxBetValues[size_t(maxBetIndex)];
    protocol::OutPacket create = request("CREATE_RULE");
    create.WriteByte(chain.level);
    // The return value decides whether the maximum bet is recorded; otherwise tableMaxBet keeps
    // the 0 that onSiblingEntered put there.
    if (writeDefaultCreateRules(create, state.currentGameKey, maxBet))
        state.tableMaxBet = maxBet;
    sendStep(create, chain, &TableList::onAutoCreated);
}

void TableList::onAutoCreated(const JoinChain& chain, protocol::InPacket& reply)
{
    const QString tableId = reply.ReadAsciiString();
    std::int32_t amount = 0;
    // The amount is fetched here because it is recorded with the table. An empty id or a level no
    // longer in the list ends the join before any state is changed.
    if (tableId.isEmpty() || !betAmountAt(chain.level, amount)) {
        log(QStringLiteral("table list: the server created no table"), "red");
        return;
    }
    recordTable(chain, tableId, QString::number(amount));
    // A created table goes straight to its scene, without the "GET_TABLE_DATA" and "ENTER_PLACE"
    // steps a listed table takes.
    toGameScene();
}

void TableList::getTableData(const JoinChain& chain, const TableEntry& table, const QString& password)
{
    // For game key xocdia, zone 1 and table 37 the path is "Lobby.xocdia.1.37". The key is the one
    // variable part that is not a number, so it decides whether the path can be sent as ASCII.
    const QString path = placePath(chain.zone, table.tableId);
    if (!protocol::OutPacket::IsAscii(path) || path.size() > protocol::OutPacket::kMaxAsciiLength) {
        log(QStringLiteral("table list: no place path for game ") + services::AppState::instance().currentGameKey,
            "red");
        return;
    }
    // The received chain is const, so a copy takes the table and password on to onTableData and
    // requestEnterPlace.
    JoinChain next = chain;
    next.table = table;
    next.password = password;
    protocol::OutPacket data = request("GET_TABLE_DATA");
    data.WriteAsciiString(path);
    sendStep(data, next, &TableList::onTableData);
}

void TableList::onTableData(const JoinChain& chain, protocol::InPacket& reply)
{
    reply.ReadAsciiString();
    const int players = reply.ReadByte();
    if (badCount("GET_TABLE_DATA players", players))
        return;
    // Nothing about the players is kept, but their fields have to be read in exactly this order
    // and width to reach the attributes behind them.
    for (int i = 0; i < players; ++i) {
        reply.ReadLong();
        reply.ReadAsciiString();
        reply.ReadAsciiString();
        reply.ReadShort();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadByte();
    }
    // Stays 0 when the table has no such attribute.
    std::int32_t maxBet = 0;
    const int attributes = reply.ReadByte();
    if (badCount("GET_TABLE_DATA attributes", attributes))
        return;
    for (int i = 0; i < attributes; ++i) {
        const QString name = reply.ReadAsciiString();
        const QString value = reply.ReadString();
        log(QStringLiteral("ATT NAME = ") + name + QStringLiteral("|value = ") + value);
        if (name == u"maxBet") {
            bool ok = false;
            const int parsed = value.toInt(&ok);
            // "500" gives 500, while "abc" and "-5" both give 0. If the name occurs twice, the
            // later value wins.
            maxBet = ok && parsed >= 0 ? parsed : 0;
        }
    }
    reply.ReadByte();
    reply.ReadByte();
    services::AppState::instance().tableMaxBet = maxBet;
    // The bet is stored as plain digits, which also replaces the formatted amount InvitationAccept
    // wrote.
    recordTable(chain, QString::number(chain.table.tableId), QString::number(chain.table.betAmount));
    requestEnterPlace(chain, placePath(chain.zone, chain.table.tableId));
}

void TableList::requestEnterPlace(const JoinChain& chain, const QString& path)
{
    // The same constant goes into the packet below, so the recorded mode and the requested one
    // agree.
    services::AppState::instance().requestedClientMode = enterMode;
    protocol::OutPacket enter = request("ENTER_PLACE");
    enter.WriteAsciiString(path);
    enter.WriteString(chain.password);
    enter.WriteByte(enterMode);
    sendStep(enter, chain, &TableList::onEnteredTable);
}

void TableList::onEnteredTable(const JoinChain&, protocol::InPacket&)
{
    log(QStringLiteral("[ENTERED TABLE]"));
    toGameScene();
}

void TableList::recordTable(const JoinChain& chain, const QString& tableId, const QString& bet)
{
    // Shared by the joined and the created table. The id is a string because "CREATE_RULE" answers
    // with text, while a listed id is converted by the caller.
    services::AppState& state = services::AppState::instance();
    state.currentZoneId = chain.zone;
    state.currentTableLevel = chain.level;
    state.currentTableId = tableId;
    state.currentTableBet = bet;
}

void TableList::toGameScene()
{
    const QString scene = tableSceneOf(services::AppState::instance().currentGameKey);
    engine::Engine* eng = engine();
    // Leaves before anything is changed: the header still follows the balances and m_enteringTable
    // is still false, so the guard can open again.
    if (scene.isEmpty() || !eng) {
        log(QStringLiteral("table list: no table scene for game ") + services::AppState::instance().currentGameKey,
            "red");
        return;
    }
    // Only now does the table list stop showing balances: the server has seated the player.
    m_header.unsubscribeBalance();
    // From here transitionBlocked() is true and update no longer opens the guard, so no second
    // join can start while the scene is loading.
    m_enteringTable = true;
    eng->routines().start(this, SceneLoadRoutine(scene));
}

// The scene name is taken by value because a coroutine can outlive the caller's local string.
engine::Routine TableList::SceneLoadRoutine(QString scene)
{
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showLoadingCover();
    // Marks that the player is leaving this screen for a table: beInvited and InvitationAccept
    // read this very value as busy and drop the invitation.
    services::AppState::instance().currentScreen = QStringLiteral("TableList");
    if (engine::Engine* eng = engine())
        eng->scenes().load(scene);
    co_await engine::WaitSeconds{kSceneLoadWait, true};
}

void TableList::beInvited(int level, int zone, int tableId, const QString& password)
{
    const services::AppState& state = services::AppState::instance();
    const bool busy = createPanelShown() || state.currentScreen == u"TableList"
                      || (m_layout.transPanel && m_layout.transPanel->activeSelf());
    std::int32_t amount = 0;
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    // betAmountAt is asked last and fills the amount used in the question below, so an invitation
    // for a level that was not received never reaches the player.
    if (busy || !shell || zone < 0 || tableId < 0 || !betAmountAt(level, amount)) {
        log(QStringLiteral("table list: invitation to level %1 zone %2 table %3 dropped").arg(level).arg(zone).arg(tableId));
        return;
    }
    // No table list was read for an invitation, so the entry is built by hand with just what the
    // later steps and the record need.
    TableEntry table;
    table.tableId = tableId;
    table.betAmount = amount;
    table.hasPlayerFlag = true;
    const QString text = QStringLiteral("Bạn nhận được một lời mời chơi với mức cược ") + Utils::FormatThousands(amount)
                         + QStringLiteral(" Gold. Bạn có muốn tham gia? ");
    // The shell keeps the dialog and may outlast this screen; an answer given after the screen is
    // gone then does nothing.
    engine::Weak<TableList> self(this);
    shell->showConfirmDialog(text, [self, table, password, level, zone] {
        if (TableList* list = self.get())
            list->InvitationAccept(table, password, level, zone);
    });
}

void TableList::InvitationAccept(TableEntry table, QString password, int level, int zone)
{
    // Closed before the check below, so the dialog also goes away when the invitation is dropped.
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->closeConfirmDialog();
    services::AppState& state = services::AppState::instance();
    // Asked again although beInvited checked: the player may have pressed a bet button or started
    // for a table while the question was open.
    if (state.currentScreen == u"TableList" || transitionBlocked()) {
        log(QStringLiteral("table list: invitation accepted while joining another table; dropped"));
        return;
    }
    // The bet buttons wait while this join runs, as they do after a press.
    beginTransition();
    state.currentTableBet = Utils::FormatThousands(table.betAmount);
    state.currentZoneId = zone;
    state.currentTableLevel = level;
    // An invitation does not pass through onSiblingEntered, which clears this for a bet button, so
    // the last table's maximum bet has to be cleared here.
    state.tableMaxBet = 0;
    JoinChain chain;
    chain.zone = zone;
    chain.level = level;
    // Joins the common path at "GET_TABLE_DATA", skipping the zone and list steps because the
    // table is already known; the password stays in the chain until "ENTER_PLACE".
    getTableData(chain, table, password);
}

} // namespace lobby::tablelist
