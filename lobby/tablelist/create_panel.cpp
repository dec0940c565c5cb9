/*
 * Opens and closes the create-table panel and carries a chosen level through to a created table.
 * Opening sets the slider ranges from the received bet levels, shows the groups the current game
 * needs and proposes a level from the player's balance. Creating is a chain: enter the level's
 * zone, send "CREATE_RULE" when that is answered, then hand the new table's number to the join. A
 * JoinChain carries the zone and level from step to step.
 */
#include "lobby/tablelist/create_panel.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/ui/utils.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "lobby/lobby_log.h"
#include "lobby/tablelist/create_panel_rows.h"
#include "lobby/tablelist/create_rules.h"
#include "lobby/tablelist/table_list.h"

#include <QDebug>
#include <algorithm>

namespace lobby::tablelist {

namespace {

constexpr double kSlideSeconds = 0.5;
constexpr double kHiddenHeight = 1000;

} // namespace

// Stays true during the slide out, as the panel is switched off only when that movement ends.
bool CreatePanel::createPanelShown() const
{
    engine::Node* panel = createPanelOf(m_list.layout());
    return panel && panel->activeSelf();
}

std::optional<std::int32_t> CreatePanel::chosenMaxBet() const
{
    engine::Slider* slider = m_list.layout().slider[1];
    if (!slider)
        return std::nullopt;
    // The slider's value is cut to a whole index and clamped, so 6.9 reads entry 6 when the list
    // is long enough.
    const int index = std::clamp(int(slider->value()), 0, int(TableList::maxBetValues.size()) - 1);
    return TableList::maxBetValues[size_t(index)];
}

void CreatePanel::showCreateTablePanels(bool show)
{
    const TableListLayout& layout = m_list.layout();
    engine::Node* content = layout.sliderRtf[1];
    if (!show) {
        if (content) {
            engine::tween::kill(content);
            // The panel is switched off at the end of the movement, not now, or the slide out
            // would not be seen.
            engine::tween::move(content, QPointF(0, kHiddenHeight), kSlideSeconds).onComplete([this] {
                hideMaxBetSlider();
            });
        }
        return;
    }
    // Without levels there is nothing to create a table at.
    const std::vector<std::int32_t>& amounts = m_list.betAmounts();
    if (amounts.empty()) {
        qCInfo(lcLobby) << "table list: no bet levels yet, the create panel stays closed";
        return;
    }
    engine::Slider* level = layout.slider[0];
    engine::Slider* maxBet = layout.slider[1];
    if (!level)
        return;
    // Both sliders pick from lists, so their ranges are those lists' indexes.
    level->setRange(0, double(amounts.size() - 1));
    level->setWholeNumbers(true);
    if (maxBet) {
        maxBet->setRange(0, double(TableList::maxBetValues.size() - 1));
        maxBet->setWholeNumbers(true);
    }
    // Hidden on each opening and shown again only for a game with a maximum bet, so nothing is
    // left over from the game before.
    engine::Node* maxBetGroup = maxBet ? maxBet->node()->parent() : nullptr;
    if (maxBetGroup)
        maxBetGroup->setActive(false);

    const CreateRow row = createRowOf(services::AppState::instance().currentGameKey);
    if (engine::Node* players = playersGroupOf(layout); players && row.players != GroupShow::Unchanged)
        players->setActive(row.players == GroupShow::Shown);
    if (row.maxBet && maxBet) {
        if (maxBetGroup)
            maxBetGroup->setActive(true);
        maxBet->setValue(6, false);
        sliderChanged(QStringLiteral("cuoctoida"));
    }
    // Searches from the last level down for an amount strictly below the limit. With levels 100,
    // 500, 1000, 5000 and a limit of 1000 it stops at 500, index 1; when none fits, the proposal
    // stays 0.
    const qint64 limit = row.limitOf(services::AppState::instance().chipBalance);
    int proposal = 0;
    for (int i = int(amounts.size()) - 1; i >= 0; --i)
        if (amounts[size_t(i)] < limit) {
            proposal = i;
            break;
        }
    level->setValue(proposal, false);
    sliderChanged(QStringLiteral("chonmuccuoc"));

    if (content) {
        // A slide out still under way has to end here, or its completion would switch off the
        // panel just reopened.
        engine::tween::kill(content);
        // Placed above before the panel is switched on, so it does not appear at its old position
        // first.
        content->setPosition(0, kHiddenHeight);
        if (engine::Node* panel = createPanelOf(layout))
            panel->setActive(true);
        engine::tween::move(content, QPointF(0, 0), kSlideSeconds);
    }
}

// Switches off the parent of the content, which is the whole panel with both sliders.
void CreatePanel::hideMaxBetSlider()
{
    if (engine::Node* content = m_list.layout().sliderRtf[1])
        if (engine::Node* panel = content->parent())
            panel->setActive(false);
}

void CreatePanel::createTalbe()
{
    engine::Slider* levelSlider = m_list.layout().slider[0];
    if (!levelSlider || m_list.transitionBlocked())
        return;
    const int level = int(levelSlider->value());
    std::int32_t amount = 0;
    if (!m_list.betAmountAt(level, amount)) {
        qCWarning(lcLobby) << "table list: no bet level" << level << "to create a table at";
        return;
    }
    // Begun only after the checks have passed, so a refused press leaves no transition open.
    m_list.beginTransition();
    JoinChain chain;
    // Four levels share a zone: level 3 gives zone 0, level 5 gives zone 1. The chain keeps the
    // full index as its level.
    chain.zone = level / 4;
    chain.level = level;
    m_list.join().enterZone(chain,
                            [this](const JoinChain& c, protocol::InPacket& reply) { onCreateZoneEntered(c, reply); });
}

void CreatePanel::onCreateZoneEntered(const JoinChain& chain, protocol::InPacket&)
{
    services::AppState& state = services::AppState::instance();
    const QString& game = state.currentGameKey;
    const std::int32_t maxBet = chosenMaxBet().value_or(0);
    engine::Toggle* fourPlayersToggle = m_list.layout().tog[0];
    // Without the toggle the table counts as one for four players; without the second slider the
    // maximum bet is 0.
    const bool fourPlayers = !fourPlayersToggle || fourPlayersToggle->isOn();
    protocol::OutPacket request(QStringLiteral("CREATE_RULE"));
    request.WriteHeader();
    request.WriteByte(chain.level);
    writePanelCreateRules(request, game, maxBet, fourPlayers);
    // This table's own values: nothing of the last table may reach the next one.
    state.currentTableLevel = chain.level;
    state.tableMaxBet = sendsMaxBet(game) ? maxBet : 0;
    m_list.join().sendStep(request, chain,
                           [this](const JoinChain& c, protocol::InPacket& reply) { onTableCreated(c, reply); });
}

// The game decides only which line is logged; the number goes to the join in both cases.
void CreatePanel::onTableCreated(const JoinChain& chain, protocol::InPacket& reply)
{
    services::AppState& state = services::AppState::instance();
    const QString number = reply.ReadAsciiString();
    if (!logsCreatedTableNumber(state.currentGameKey))
        qCInfo(lcLobby) << "RECV [CREATE_RULE]";
    else
        qCInfo(lcLobby).noquote() << "ĐÃ TẠO BÀN ID = " + number;
    m_list.join().takeCreatedTable(chain, number);
}

} // namespace lobby::tablelist
