/*
 * Opens and closes the create-table panel and turns its widgets into a "CREATE_RULE" request.
 * Opening sets the slider ranges, proposes a level that fits the balance and slides the content
 * in. Creating runs as a join: createTalbe enters the level's zone, onCreateZoneEntered sends the
 * rules once that reply is here, and onTableCreated hands the new table's number to the join. The
 * level travels in the chain, while the maximum bet and the player toggle are read from the
 * widgets when the zone reply arrives.
 */
#include "lobby/tablelist/table_list.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/ui/utils.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "lobby/tablelist/create_panel_rows.h"
#include "lobby/tablelist/create_rules.h"

#include <QDebug>
#include <algorithm>

namespace lobby::tablelist {

namespace {

constexpr double kSlideSeconds = 0.5;
constexpr double kHiddenHeight = 1000;

} // namespace

bool TableList::createPanelShown() const
{
    engine::Node* panel = createPanelOf(m_layout);
    return panel && panel->activeSelf();
}

void TableList::showCreateTablePanels(bool show)
{
    engine::Node* content = m_layout.sliderRtf[1];
    if (!show) {
        if (content) {
            engine::tween::kill(content);
            // The content's parent is switched off when the slide ends, not when it starts, so the
            // content stays visible for the half second it takes to leave.
            engine::tween::move(content, QPointF(0, kHiddenHeight), kSlideSeconds).onComplete([this] {
                hideMaxBetSlider();
            });
        }
        return;
    }
    // Without levels there is nothing to create a table at.
    if (betAmounts().empty()) {
        qInfo() << "table list: no bet levels yet, the create panel stays closed";
        return;
    }
    // From here the level list has at least one entry, so the unsigned size() - 1 below cannot
    // wrap round.
    engine::Slider* level = m_layout.slider[0];
    engine::Slider* maxBet = m_layout.slider[1];
    if (!level)
        return;
    // Both sliders pick from lists, so their ranges are those lists' indexes.
    level->setRange(0, double(betAmounts().size() - 1));
    // createTalbe cuts the slider's value to an int and uses it as a level, so the handle has to
    // rest on whole numbers.
    level->setWholeNumbers(true);
    if (maxBet) {
        maxBet->setRange(0, double(maxBetValues.size() - 1));
        maxBet->setWholeNumbers(true);
    }
    engine::Node* maxBetGroup = maxBet ? maxBet->node()->parent() : nullptr;
    // Hidden first and shown again below if the game's row asks for it, so a group left visible by
    // another game does not stay.
    if (maxBetGroup)
        maxBetGroup->setActive(false);

    const CreateRow row = createRowOf(services::AppState::instance().currentGameKey);
    if (engine::Node* players = playersGroupOf(m_layout); players && row.players != GroupShow::Unchanged)
        players->setActive(row.players == GroupShow::Shown);
    if (row.maxBet && maxBet) {
        if (maxBetGroup)
            maxBetGroup->setActive(true);
        maxBet->setValue(6, false);
        sliderChanged(QStringLiteral("cuoctoida"));
    }
    const qint64 limit = row.limitOf(services::AppState::instance().chipBalance);
    int proposal = 0;
    // Searches from the last level down and takes the first amount strictly below the limit. With
    // amounts 100, 500, 1000 and a limit of 1000 it proposes index 1, the 500; when no amount is
    // below the limit, index 0 stands.
    for (int i = int(betAmounts().size()) - 1; i >= 0; --i)
        if (betAmounts()[size_t(i)] < limit) {
            proposal = i;
            break;
        }
    level->setValue(proposal, false);
    sliderChanged(QStringLiteral("chonmuccuoc"));

    if (content) {
        // A closing slide may still be running; left alive, it would keep pulling the content away
        // and switch the panel off at its end.
        engine::tween::kill(content);
        // Moved to the start of the slide before the panel becomes active, so the content does not
        // flash up where it was last.
        content->setPosition(0, kHiddenHeight);
        if (engine::Node* panel = createPanelOf(m_layout))
            panel->setActive(true);
        engine::tween::move(content, QPointF(0, 0), kSlideSeconds);
    }
}

void TableList::hideMaxBetSlider()
{
    if (engine::Node* content = m_layout.sliderRtf[1])
        if (engine::Node* panel = content->parent())
            panel->setActive(false);
}

void TableList::createTalbe()
{
    if (!m_layout.slider[0] || transitionBlocked())
        return;
    const int level = int(m_layout.slider[0]->value());
    std::int32_t amount = 0;
    // Checked before beginTransition, so a level without an amount does not lock the buttons for
    // two seconds.
    if (!betAmountAt(level, amount)) {
        qWarning() << "table list: no bet level" << level << "to create a table at";
        return;
    }
    beginTransition();
    JoinChain chain;
    // Four levels share a zone, the inverse of the sum in enterTable: level 6 lies in zone 1,
    // where bet button 12 leads to the same level.
    chain.zone = level / 4;
    chain.level = level;
    m_join.enterZone(chain, [this](const JoinChain& c, protocol::InPacket& reply) { onCreateZoneEntered(c, reply); });
}

void TableList::onCreateZoneEntered(const JoinChain& chain, protocol::InPacket&)
{
    services::AppState& state = services::AppState::instance();
    const QString& game = state.currentGameKey;
    std::int32_t maxBet = 0;
    if (engine::Slider* s = m_layout.slider[1]) {
        // The value is forced into the list's indexes 0 to 5, so a slider standing at 6 reads as
        // the last entry, 1000.
        const int index = std::clamp(int(s->value()), 0, int(maxBetValues.size()) - 1);
        maxBet = maxBetValues[size_t(index)];
    }
    // A layout without the toggle counts as four players.
    const bool fourPlayers = !m_layout.tog[0] || m_layout.tog[0]->isOn();
    protocol::OutPacket request(QStringLiteral("CREATE_RULE"));
    request.WriteHeader();
    request.WriteByte(chain.level);
    writePanelCreateRules(request, game, maxBet, fourPlayers);
    // This table's own values: nothing of the last table may reach the next one.
    state.currentTableLevel = chain.level;
    // Zero tells the table scene's state that this game carries no maximum bet, even though the
    // slider had a value.
    state.tableMaxBet = sendsMaxBet(game) ? maxBet : 0;
    m_join.sendStep(request, chain,
                    [this](const JoinChain& c, protocol::InPacket& reply) { onTableCreated(c, reply); });
}

void TableList::onTableCreated(const JoinChain& chain, protocol::InPacket& reply)
{
    services::AppState& state = services::AppState::instance();
    const QString number = reply.ReadAsciiString();
    if (state.currentGameKey == u"xocdia")
        qInfo() << "RECV [CREATE_RULE]";
    else
        qInfo().noquote() << "ĐÃ TẠO BÀN ID = " + number;
    // An empty number is refused there; as nothing further is sent, the join is over and the guard
    // in update opens the buttons again.
    m_join.takeCreatedTable(chain, number);
}

} // namespace lobby::tablelist
