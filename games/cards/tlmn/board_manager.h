#pragma once

#include "games/cards/common/card_registry.h"
#include "games/cards/tlmn/tlmn_frames.h"
#include "games/cards/tlmn/tlmn_middle.h"
#include "games/cards/tlmn/tlmn_scene.h"
#include "games/table/leave_notice.h"
#include "games/table/table_controller.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace games::cards::tlmn {

class CardControl;

// What the board controller draws beyond the shared Tiến lên table.
struct BoardWidgets {
    static constexpr int kHandObjects = 13;

    TlmnWidgets table;
    engine::Node* myRow = nullptr;                       // the row of the own hand
    std::array<engine::Node*, kHandObjects> myCards{};   // in row order, each with a CardControl
    engine::Node* sortButton = nullptr;
    engine::Node* invitePanel = nullptr;
    engine::Text* inviteList = nullptr;                  // the names the panel lists
    QColor shownTint{255, 236, 170};                     // the cards laid open at the match end
};

// The second controller of the Tiến lên table, on the same frame as TLMNControler. The
// scene's buttons call its operations; nothing of it follows the server's states; the own hand is
// 13 fixed card objects the server sorts ("SORT_CARD" answered with "SET_CARDS"); it draws the
// deal, the sorting and every play itself.
class BoardManager : public table::TableController {
public:
    static constexpr const char* kName = "BoardManager";
    static constexpr int kHandObjects = BoardWidgets::kHandObjects;
    static constexpr double kCardStep = 108;
    static constexpr double kCardLeft = 64;
    static constexpr double kSortSeconds = 0.1;
    static constexpr double kHideSeconds = 0.2;
    static constexpr double kBannerSeconds = 3;
    static constexpr double kPulseSeconds = 1;
    static constexpr double kDealGap = 0.1;
    static constexpr double kDealSettle = 1.5;
    static constexpr double kSeatDealGap = 0.125;
    static constexpr double kSeatDealFly = 0.25;
    static constexpr double kShowSeconds = 0.5;

    explicit BoardManager(const BoardWidgets& widgets);
    ~BoardManager() override;

    static BoardManager* instance();

    // --- the scene's buttons ---
    void FireCard();
    void PassTurn();
    void sortCard();
    void openInvitePanel(bool open);
    void openSettingPanel();
    void openHelpPanel(bool show);
    // "ENTER_PLACE" of a place path with the entry client mode.
    void requestEnterPlace(const QString& placePath);
    void changeClientMode(int mode);

    // A dragged card moved from place `from` to `to` of the hand; a from-place outside the
    // hand is ignored, a to-place past its end is its last place.
    void changeCardInMyCardList(int from, int to);
    // The card object of place `from` goes to `to`; every raised card is raised again.
    void changeSelectedCard(int from, int to);

    // --- what tests and the cards read ---
    const std::vector<int>& myCardIds() const { return m_ids; }
    // The cards of the hand not played yet, in row order.
    std::vector<int> handLeft() const;
    // The ids the shown card objects show, in row order.
    std::vector<int> shownCards() const;
    // The place of a hand card object in the row; -1 for another node.
    int placeOf(const engine::Node* card) const;
    engine::Node* cardAt(int place) const;
    CardControl* controlAt(int place) const;
    bool dealing() const { return m_dealing; }
    bool sortPending() const { return m_sortPending; }
    int seatCount(int seat) const;
    QString specialText(int seat) const;
    QStringList invitable() const { return m_invitable; }
    const BoardWidgets& widgets() const { return m_w; }
    const TableMiddle& middle() const { return m_middle; }
    // The row place of card k of the hand.
    static QPointF restPlace(int k) { return {kCardLeft + kCardStep * k, -88}; }

protected:
    void start() override;
    void registerGameHandlers(table::HandlerScope& scope) override;
    void requestTableData() override;
    bool playerInMatch() const override;
    void seatChanged(const table::SeatRecord& change, table::SeatBoard::Change what) override;
    void seatsRotated() override;
    void turnSet(const table::SetTurn& turn) override;
    void countdownSet(int seconds) override;
    void leaveRegistered(bool on) override;
    void leaving() override;

private:
    void sendTableDataRequest();
    void onTableData(protocol::InPacket& reply);
    void onStartMatch(protocol::InPacket& frame);
    void onMove(protocol::InPacket& frame);
    void onClearCards(protocol::InPacket& frame);
    void onSetCards(protocol::InPacket& frame);
    void onGameOver(protocol::InPacket& frame);
    void onShowPlayerCard(protocol::InPacket& frame);
    void onSetPlayerAttr(protocol::InPacket& frame);

    void loadBoard(const BoardLayout& board, bool deal);
    void setMyCard(const std::vector<int>& ids);
    void flipCards(const std::vector<int>& ids);
    void sortHand(const std::vector<int>& ids);
    void layRow(double seconds);
    void hideHand();
    void dealToSeat(int seat, int count);
    void showSeatBack(int seat, int count);
    // A play of `played` cards off a seat's face-down hand, while it is dealt too.
    void countOff(int seat, int played);
    void hideSeatBack(int seat);
    void showPlayButtons(bool on);
    std::vector<engine::Node*> playButtons() const;
    QPointF seatOrigin(int seat) const;
    void clearTable();

    BoardWidgets m_w;
    CardRegistry m_cards;
    TableMiddle m_middle;
    std::vector<int> m_ids;                        // the own hand in row order, played cards kept
    std::array<engine::Node*, kHandObjects> m_objects{};
    std::array<bool, kHandObjects> m_played{};
    std::array<int, TlmnWidgets::kSeats> m_counts{-1, -1, -1, -1};
    // Bumped by every new look of a seat's face-down hand: the end of an older deal shows nothing.
    std::array<int, TlmnWidgets::kSeats> m_backDeals{};
    std::array<bool, TlmnWidgets::kSeats> m_backsLanding{}; // dealt backs still flying there
    std::array<QString, TlmnWidgets::kSeats> m_specialTexts;
    QStringList m_invitable;
    bool m_dealing = false;
    bool m_sortPending = false;
    int m_handLook = 0; // bumped by every new look of the hand: older animations land unseen
    engine::DelayId m_bannerHide = 0;
    table::LeaveNotice m_leaveNotice{this};
};

// The scene "TLMN" with the board controller.
BoardManager* buildBoardScene(engine::Node& root);

} // namespace games::cards::tlmn
