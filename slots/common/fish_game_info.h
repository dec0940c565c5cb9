#pragma once

#include <QList>
#include <cstdint>

namespace slotgames {

// The fish slot's game information: its bet levels as received when the game is joined, the
// number of lines chosen (a spin needs at least one) and whether the bets are real money or
// a trial.
class FishGameInfo {
public:
    virtual ~FishGameInfo() = default;

    const QList<std::int32_t>& betValues() const { return m_betValues; }
    // Levels from the server; a level that is not a positive amount is logged and left out.
    void setBetValues(const QList<std::int32_t>& levels);

    std::int32_t lineCount() const { return m_lineCount; }
    // Negative counts are taken as none.
    void setLineCount(std::int32_t lines);
    bool canSpin() const { return m_lineCount >= 1; }

    bool isRealMoney() const { return m_isRealMoney; }
    void setIsRealMoney(bool real) { m_isRealMoney = real; }

private:
    QList<std::int32_t> m_betValues;
    std::int32_t m_lineCount = 0;
    bool m_isRealMoney = false;
};

} // namespace slotgames
