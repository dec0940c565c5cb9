#pragma once

#include "engine/component.h"
#include "lobby/tablelist/bet_levels.h"
#include "lobby/tablelist/create_panel.h"
#include "lobby/tablelist/screen_header.h"
#include "lobby/tablelist/screen_way_out.h"
#include "lobby/tablelist/table_join.h"
#include "lobby/tablelist/table_list_layout.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace lobby::tablelist {

// The controller of the scene "TableList": the chosen game's bet levels, joining a table of a
// level (or having one created), invitations and the create-table panel. One lives at a time;
// other code reaches it through instance().
//
// It is built from parts with one job each, which it owns and forwards to:
//   BetLevels     the way into the game's zone and the bet levels
//   ScreenHeader  the game's title, the player and the balances
//   WayOut        back to the lobby, and the shell's panels
//   TableJoin     joining a table, invitations, the hand-over to the table scene
//   CreatePanel   the create-table panel
// It keeps the life cycle and the transition guard, which holds the buttons while a press is
// on its way.
class TableList : public engine::Component {
public:
    static constexpr std::array<std::int32_t, 6> maxBetValues{10, 50, 100, 200, 500, 1000};
    static constexpr int enterMode = 1;
    static constexpr double transitionTimeout = 2.0;

    explicit TableList(TableListLayout layout);
    ~TableList() override;

    static TableList* instance();
    const TableListLayout& layout() const { return m_layout; }

    // --- screen ---
    void loadData();
    // The listener of AppState's balanceChanged: "man" or "chip".
    void showBalance(const QString& name) { m_header.showBalance(name); }
    void back() { m_wayOut.back(); }
    void showChatBox() { m_wayOut.showChatBox(); }
    void openSetting() { m_wayOut.openSetting(); }
    void showRecharePanel() { m_wayOut.showRecharePanel(); }
    void openPlayerInfo() {}
    // "ENTER_PARENT_PLACE" with an empty string and client mode 0.
    void leavePlace() { m_wayOut.leavePlace(); }
    bool readyForInput() const { return m_readyForInput; }
    bool transitionBlocked() const;

    // --- bet levels ---
    void getBetAmtList() { m_betLevels.getBetAmtList(); }
    void enterchild(const QString& name) { m_betLevels.enterchild(name); }
    const std::vector<std::int32_t>& betAmounts() const { return m_betLevels.betAmounts(); }
    // The amount of a level, or nothing when the level is outside the received list.
    bool betAmountAt(int level, std::int32_t& amount) const { return m_betLevels.betAmountAt(level, amount); }

    // --- joining ---
    // A bet-level button: number = zone * 10 + position.
    void enterTable(int buttonNumber) { m_join.enterTable(buttonNumber); }
    // An invitation pushed to the lobby's lasting handler; dropped when it cannot be shown.
    void beInvited(int level, int zone, int tableId, const QString& password)
    {
        m_join.beInvited(level, zone, tableId, password);
    }
    // The level of the join started last.
    int chosenLevel() const { return m_join.chosenLevel(); }
    // A join's request is waiting for its reply: the bet buttons, the create button and
    // invitations wait for it, however long the server takes.
    bool joinWaiting() const { return m_join.joinWaiting(); }

    // --- create-table panel ---
    void showCreateTablePanels(bool show) { m_createPanel.showCreateTablePanels(show); }
    // "chonmuccuoc" (slider 0) or "cuoctoida" (slider 1).
    void sliderChanged(const QString& which) { m_createPanel.sliderChanged(which); }
    void changeSliderValue(bool up) { m_createPanel.changeSliderValue(up); }
    void changeSliderValue2(bool up) { m_createPanel.changeSliderValue2(up); }
    void createTalbe() { m_createPanel.createTalbe(); }
    bool createPanelShown() const { return m_createPanel.createPanelShown(); }

    // --- its parts ---
    BetLevels& betLevels() { return m_betLevels; }
    ScreenHeader& header() { return m_header; }
    WayOut& wayOut() { return m_wayOut; }
    TableJoin& join() { return m_join; }
    CreatePanel& createPanel() { return m_createPanel; }

    // Resets the 2 s guard and shows transPanel (a bet button or the create button pressed).
    void beginTransition();

protected:
    void awake() override;
    void start() override;
    void update(double dt) override;
    void onDestroy() override;

private:
    bool registerInstance();

    TableListLayout m_layout;
    bool m_registered = false;
    BetLevels m_betLevels;
    ScreenHeader m_header;
    WayOut m_wayOut;
    TableJoin m_join;
    CreatePanel m_createPanel;
    bool m_readyForInput = true;
    double m_transitionTime = 0;
};

} // namespace lobby::tablelist
