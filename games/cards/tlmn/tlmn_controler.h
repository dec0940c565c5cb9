#pragma once

#include "games/cards/common/card_registry.h"
#include "games/cards/common/hand_row.h"
#include "games/cards/tlmn/tlmn_frames.h"
#include "games/cards/tlmn/tlmn_middle.h"
#include "games/cards/tlmn/tlmn_scene.h"
#include "games/table/leave_notice.h"
#include "games/table/table_controller.h"

#include <QString>
#include <array>
#include <memory>

class QRandomGenerator;

namespace games::cards::tlmn {

// The Tiến lên table's controller on the shared table frame: the full state, the deal, the
// own hand and its plays, the other seats' plays in the middle, the match end with its special
// hands and laid-open cards. The server judges everything; this only draws it.
class TLMNControler : public table::TableController {
public:
    static constexpr const char* kGameKey = "1";
    static constexpr const char* kName = "TLMNControler";
    static constexpr const char* kScene = "TLMN";
    static constexpr double kBannerSeconds = 3;
    static constexpr double kCoinSeconds = 1;
    static constexpr double kClearSeconds = 5;
    // Another seat's deal: kDealtBacks card backs fly from the deck, kDealGap apart, each in
    // kBackFlySeconds; its face-down hand shows when the last has landed.
    static constexpr int kDealtBacks = 9;
    static constexpr double kBackFlySeconds = 0.25;

    explicit TLMNControler(const TlmnWidgets& widgets);
    ~TLMNControler() override;

    static TLMNControler* instance();

    // The play buttons: "fire" the raised cards, "pass", "unselect"; any other text nothing.
    void stateBtnsAction(const QString& action);
    void showHelpPanel(bool show);
    void showSettingPanel();

    // Where laid-open card k of n settles in its seat's open-cards place: the own seat's 65
    // apart, shifted a step right; another seat's 55 apart, across at seats 0 and 2, up at 1 and 3.
    static QPointF myOpenTarget(int k, int n);
    static QPointF seatOpenTarget(int seat, int i, int n);
    // Does nothing; kept for scripts that call it.
    void test(int) {}

    // Which of `count` table pictures to draw: any but the last (the only one when alone);
    // -1 with none.
    static int backgroundIndex(int count, QRandomGenerator& random);

    const TlmnWidgets& widgets() const { return m_w; }
    const HandRow& hand() const { return *m_hand; }
    HandRow& hand() { return *m_hand; }
    const TableMiddle& middle() const { return m_middle; }
    bool isAutoDiscard() const { return m_autoDiscard; }
    // The cards a seat holds face down as its badge shows them; -1 when none are shown.
    int seatCount(int seat) const;
    // Card backs still flying to the other seats.
    int backsFlying() const;

protected:
    void start() override;
    void update(double dt) override;
    void registerGameHandlers(table::HandlerScope& scope) override;
    void requestTableData() override;
    bool playerInMatch() const override;
    void seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what) override;
    void seatsRotated() override;
    void stateEntered(const table::TableState& state) override;
    void leaveRegistered(bool on) override;
    void leaving() override;

private:
    void onTableData(protocol::InPacket& reply);
    void onStartMatch(protocol::InPacket& frame);
    void onMove(protocol::InPacket& frame);
    void onClearCards(protocol::InPacket& frame);
    void onGameOver(protocol::InPacket& frame);
    void onShowPlayerCard(protocol::InPacket& frame);
    void onSetPlayerAttr(protocol::InPacket& frame);

    void loadBoard(const BoardLayout& board, bool atOnce);
    void showSeatBack(int seat, int count);
    void dealSeatBack(int seat, int count);
    void flyBack(int seat, int deal);
    void revealSeatBack(int seat, int deal);
    void showResultText(engine::Text* text, const QString& value, bool win) const;
    void hideSeatBack(int seat);
    void playMyCards(const std::vector<int>& ids);
    void showMyCards(const std::vector<int>& ids);
    void showSeatCards(const std::vector<int>& ids, int seat);
    void clearTable();
    void showPlayButtons(bool on);
    std::vector<engine::Node*> playButtons() const;
    QPointF seatCardPoint(int seat) const;

    TlmnWidgets m_w;
    CardRegistry m_cards;
    std::unique_ptr<HandRow> m_hand;
    TableMiddle m_middle;
    std::array<int, TlmnWidgets::kSeats> m_counts{-1, -1, -1, -1};
    // Bumped by every new look of a seat's face-down hand: flights of an older deal land unseen.
    std::array<int, TlmnWidgets::kSeats> m_backDeals{};
    std::vector<engine::Weak<engine::Node>> m_flyingBacks;
    bool m_autoDiscard = true;
    engine::DelayId m_bannerHide = 0;
    table::LeaveNotice m_leaveNotice{this};
};

} // namespace games::cards::tlmn
