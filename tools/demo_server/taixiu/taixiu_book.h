#pragma once

// The bets of one Tài xỉu round at the demo: the players' own, by connection and gate, and the
// bots', counted per gate. The balancing cuts the bigger gate down to the smaller, each bet on
// it giving back the same share; the settlement pays the winning gate double what stayed on it.

#include <QtGlobal>

#include <array>
#include <map>
#include <vector>

namespace demo {

class TaiXiuBook {
public:
    static constexpr int kGates = 2;

    void bet(quint64 player, int gate, qint64 amount);
    void botBet(int gate, qint64 amount);

    qint64 pot(int gate) const;
    qint32 bettors(int gate) const;
    qint64 own(quint64 player, int gate) const;

    struct Refund {
        quint64 player;
        int gate;
        qint64 back;      // given back
        qint64 remaining; // left on the gate
        bool operator==(const Refund&) const = default;
    };
    // The bigger gate cut to the smaller; what each player is given back.
    std::vector<Refund> balanceGates();

    struct Payout {
        quint64 player;
        qint64 result; // won (above 0) or lost, the round's difference
        qint64 credit; // paid into the wallet: double the stake left on the winning gate
        bool operator==(const Payout&) const = default;
    };
    std::vector<Payout> settle(int winner) const;
    // A connection gone mid-round: its bets, taken out of the book.
    std::array<qint64, kGates> withdraw(quint64 player);
    void clear();

private:
    static bool valid(int gate) { return gate == 0 || gate == 1; }

    std::map<quint64, std::array<qint64, kGates>> m_players;
    std::array<qint64, kGates> m_botPots{};
    std::array<qint32, kGates> m_botCount{};
};

} // namespace demo
