#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace protocol {
class InPacket;
}

namespace lobby::tablelist {

class TableList;
struct JoinChain;

// The create-table panel: the bet-level and maximum-bet sliders with their value bubbles, the
// players toggle, sliding in and out, and creating a table at the chosen level with the
// panel's rules. Its requests run as a join, so the bet buttons and invitations wait for them.
class CreatePanel {
public:
    explicit CreatePanel(TableList& list) : m_list(list) {}

    void showCreateTablePanels(bool show);
    // "chonmuccuoc" (slider 0) or "cuoctoida" (slider 1).
    void sliderChanged(const QString& which);
    // The plus and minus buttons of slider 0 and of slider 1.
    void changeSliderValue(bool up);
    void changeSliderValue2(bool up);
    void createTalbe();
    bool createPanelShown() const;
    // maxBetValues at slider 1's value, kept within the list; nothing without slider 1.
    std::optional<std::int32_t> chosenMaxBet() const;

private:
    void hideMaxBetSlider();
    void onCreateZoneEntered(const JoinChain& chain, protocol::InPacket& reply);
    void onTableCreated(const JoinChain& chain, protocol::InPacket& reply);

    TableList& m_list;
};

} // namespace lobby::tablelist
