// A Mậu binh match of the demo server without sockets: the deal, the submissions it takes and
// refuses, the pairs compared band by band and the settlement.
#include "tools/demo_server/maubinh/maubinh_frames.h"
#include "tools/demo_server/maubinh/maubinh_match.h"

#include "tests/games/cards/common/card_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace demo::maubinh {
namespace {

using testsupport::cards;

// Each hand in band order: 5, 5, 3.
std::vector<int> hand(const char* b0, const char* b1, const char* b2)
{
    // Flattening keeps the order of the cards, so rules::bandsOf cuts the thirteen back into the
    // same 5, 5 and 3. The tests rely on this to submit a hand as it was dealt.
    return rules::flatten({cards(b0), cards(b1), cards(b2)});
}

// Four of a kind, a flush and a pair of aces.
const std::vector<int> kStrong = hand("7S 7C 7D 7H KD", "2C 5C 8C JC KC", "AS AC 4D");
// Two pairs, a pair of queens, king high.
const std::vector<int> kMiddling = hand("AD AH 9D 9H 2S", "QS QC 9S 5H 3S", "KS 8H 4C");
// Fouled as dealt: a pair of jacks over a pair of tens' band order broken.
const std::vector<int> kWeak = hand("3H 5D 7H 9C JS", "TS TD 8D 6H 3D", "JD JH 2D");
// Thirteen ranks from ace to king, each once: the instant win FullStraight.
const std::vector<int> kDragon = hand("AS 2C 3D 4H 5S", "6C 7D 8H 9S TC", "JD QH KS");

// Every player starts with the same chips, the amount that limits what a loser can pay.
MatchSetup setupOf(std::vector<int> players, qint64 bet, qint64 chips)
{
    MatchSetup s;
    s.players = std::move(players);
    s.bet = bet;
    for (int slot : s.players)
        s.balances[slot] = chips;
    return s;
}

TEST(MaubinhMatch, DealsThirteenCardsToEachPlayerFromOneDeck)
{
    std::mt19937 random(3);
    Match match(setupOf({0, 1, 2, 3}, 100, 10000), random);
    std::set<int> all;
    for (int slot : match.players()) {
        ASSERT_EQ(match.dealt(slot).size(), 13u);
        // The set drops duplicates, so 52 cards from four hands of 13 prove that no card was dealt
        // twice.
        all.insert(match.dealt(slot).begin(), match.dealt(slot).end());
        EXPECT_EQ(rules::flatten(match.arrangement(slot)), match.dealt(slot)) << "unsubmitted: the deal's bands";
    }
    EXPECT_EQ(all.size(), 52u);
    // A slot outside the match gives an empty hand, not a failure.
    EXPECT_TRUE(match.dealt(5).empty());
    EXPECT_FALSE(match.allSubmitted());
}

TEST(MaubinhMatch, TakesOnlyTheCardsDealtInBandsOfFiveFiveAndThree)
{
    // This constructor takes the hands as given instead of dealing at random, so the expected
    // results can be written down.
    Match match(setupOf({0, 1}, 100, 10000), {{0, kStrong}, {1, kMiddling}});
    const rules::Bands mine = rules::bandsOf(kStrong);
    rules::Bands foreign = mine;
    // The queen of diamonds is in neither hand. The sizes stay right, so only the check against
    // the dealt cards can refuse it.
    foreign[2][0] = cards("QD").front();
    rules::Bands sizes = mine;
    // Still the thirteen dealt cards, but in bands of 5, 6 and 2.
    sizes[1].push_back(sizes[2].back());
    sizes[2].pop_back();
    rules::Bands swapped = mine;
    // Trades the seven of spades for the ace of spades. That leaves three sevens in front of a
    // flush, a fouled order, yet submit() accepts it: it checks the cards and the band sizes, not
    // the strength of the bands.
    std::swap(swapped[0][0], swapped[2][0]);
    EXPECT_EQ(match.submit(0, foreign), "Bài không hợp lệ.");
    EXPECT_EQ(match.submit(0, sizes), "Bài không hợp lệ.");
    EXPECT_EQ(match.submit(4, mine), "Bạn không chơi ván này.");
    // Refused submissions leave no trace, so the slot still counts as not submitted.
    EXPECT_FALSE(match.submitted(0));
    EXPECT_EQ(match.submit(0, swapped), "");
    EXPECT_EQ(match.arrangement(0), swapped);
    // A later submission replaces the first.
    EXPECT_EQ(match.submit(0, mine), "");
    EXPECT_EQ(match.arrangement(0), mine);
    EXPECT_FALSE(match.allSubmitted());
    // Fills in only the hands nobody submitted: slot 0 keeps its own bands, and slot 1 gets an
    // arrangement that is not fouled.
    match.arrangeTheRest();
    EXPECT_TRUE(match.allSubmitted());
    EXPECT_EQ(match.arrangement(0), mine);
    EXPECT_FALSE(rules::checkArrangement(match.arrangement(1)).fouled);
}

// One table row per match. `chi`, `money` and `ranks` run in ascending slot order, like the keys
// of `hands`.
struct SettleCase {
    const char* what;
    std::map<int, std::vector<int>> hands;
    qint64 chips;
    std::vector<int> chi;      // per slot in seat order
    std::vector<qint64> money; // per slot in seat order
    std::vector<int> ranks;
};

TEST(MaubinhMatch, ComparesEveryPairAndSettlesWithinWhatEachHolds)
{
    // Three bands won make 3 chi and the sweep doubles them to 6, which at a bet of 100 is 600.
    // With three players the strong hand takes 6 from each, 12 in all, and the middling one loses
    // 6 and wins 6. With 250 chips the 600 is cut to 250 while the chi stay 6. The last of two
    // players ranks 4, not 2.
    const SettleCase cases[] = {
        {"a sweep doubles", {{0, kStrong}, {1, kMiddling}}, 10000, {6, -6}, {600, -600}, {1, 4}},
        {"three players", {{0, kStrong}, {1, kMiddling}, {2, kWeak}}, 10000, {12, 0, -12}, {1200, 0, -1200}, {1, 2, 4}},
        {"an instant win", {{0, kMiddling}, {1, kDragon}}, 10000, {-6, 6}, {-600, 600}, {4, 1}},
        {"nobody loses more than they hold", {{0, kStrong}, {1, kMiddling}}, 250, {6, -6}, {250, -250}, {1, 4}},
    };
    for (const SettleCase& c : cases) {
        std::vector<int> players;
        // A map runs through its keys in ascending order, so `players` lines up with the expected
        // columns.
        for (const auto& [slot, cardsOf] : c.hands)
            players.push_back(slot);
        Match match(setupOf(players, 100, c.chips), c.hands);
        for (int slot : players)
            ASSERT_EQ(match.submit(slot, rules::bandsOf(c.hands.at(slot))), "") << c.what;
        const std::vector<SlotResult> results = match.results();
        ASSERT_EQ(results.size(), players.size()) << c.what;
        qint64 sum = 0;
        for (std::size_t i = 0; i < results.size(); ++i) {
            EXPECT_EQ(results[i].slot, players[i]) << c.what;
            EXPECT_EQ(results[i].chi, c.chi[i]) << c.what << " slot " << players[i];
            EXPECT_EQ(results[i].money, c.money[i]) << c.what << " slot " << players[i];
            EXPECT_EQ(results[i].rank, c.ranks[i]) << c.what << " slot " << players[i];
            sum += results[i].money;
        }
        // What the losers pay is what the winners get, also when the payment is cut to the chips
        // held.
        EXPECT_EQ(sum, 0) << c.what;
    }
}

TEST(MaubinhMatch, PairsCarryBothSidesBandsAndTheFrameKeepsThem)
{
    // Slot 2 is left empty, so the pairs must follow the slots in play: (0, 1), (0, 3), (1, 3).
    Match match(setupOf({0, 1, 3}, 100, 10000), {{0, kStrong}, {1, kWeak}, {3, kDragon}});
    for (int slot : match.players())
        ASSERT_EQ(match.submit(slot, rules::bandsOf(match.dealt(slot))), "");
    const auto pairs = match.pairs();
    ASSERT_EQ(pairs.size(), 3u);
    // (0, 1): a sound hand against a fouled one; the fouled side names every band so.
    const auto& [strong, weak] = pairs[0];
    EXPECT_EQ(strong.slot, 0);
    EXPECT_EQ(weak.slot, 1);
    EXPECT_EQ(strong.title, "win3band");
    EXPECT_EQ(weak.title, "lost3band");
    ASSERT_EQ(strong.bands.size(), 3u);
    // Bands are numbered from 1, while the vector holding them starts at 0.
    EXPECT_EQ(strong.bands[0].band, 1);
    EXPECT_EQ(strong.bands[0].name, "Tứ quý");
    EXPECT_EQ(strong.bands[2].band, 3);
    EXPECT_EQ(strong.bands[2].name, "Đôi");
    EXPECT_EQ(weak.bands[1].name, "Binh lủng");
    EXPECT_EQ(strong.total(), 6);
    EXPECT_EQ(weak.total(), -6);
    // (0, 3) and (1, 3): the instant win compares no band.
    EXPECT_TRUE(pairs[1].first.bands.empty());
    // The instant winner stands second in both pairs, so its points are positive there and the
    // other side's are the same amount negative.
    EXPECT_EQ(pairs[1].second.point, rules::kInstantChi);
    EXPECT_EQ(pairs[2].first.point, -rules::kInstantChi);
    EXPECT_EQ(match.instantWin(3), rules::InstantWin::FullStraight);
    EXPECT_EQ(match.instantWin(0), rules::InstantWin::None);

    const std::vector<frames::DropPair> written = frames::dropPairs(pairs);
    // mid(2) takes off the two bytes of the command code, as the readers expect the body alone.
    const QByteArray frame = frames::dropFrame(written);
    const auto read = frames::readDrop(frame.mid(2));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, written);
    EXPECT_EQ((*read)[0][0].bands[0].name, QStringLiteral("Tứ quý"));
    // One byte short must give no result at all rather than a partly read list.
    EXPECT_FALSE(frames::readDrop(frame.mid(2).chopped(1)).has_value());
}

TEST(MaubinhMatch, TheFramesReadBackAndRefuseBadBodies)
{
    const frames::MaubinhShown shown{2, kDragon, "FullStraight", 0};
    const QByteArray shownBody = frames::maubinhShownFrame(shown).mid(2);
    EXPECT_EQ(frames::readMaubinhShown(shownBody), shown);
    // A byte too many is refused as well: the body has to end where the last field does.
    EXPECT_FALSE(frames::readMaubinhShown(shownBody + "x").has_value());

    const std::vector<frames::MaubinhResult> results{{0, 1, 1200}, {3, 4, -1200}};
    const QByteArray overBody = frames::maubinhGameOverFrame(results, QStringLiteral("hết ván")).mid(2);
    // Reading back gives the results only; the closing text is not part of what is compared.
    EXPECT_EQ(frames::readMaubinhGameOver(overBody), results);
    EXPECT_FALSE(frames::readMaubinhGameOver(overBody.chopped(2)).has_value());

    const rules::Bands bands = rules::bandsOf(kStrong);
    const QByteArray submitBody = frames::submitFrame(bands).mid(2);
    EXPECT_EQ(frames::readSubmit(submitBody), bands);
    QByteArray twoBands = submitBody;
    // The first byte counts the bands. Here it says two while three follow, so the body no longer
    // matches its count.
    twoBands[0] = 2;
    EXPECT_FALSE(frames::readSubmit(twoBands).has_value());
    EXPECT_FALSE(frames::readSubmit(submitBody.chopped(1)).has_value());
    EXPECT_FALSE(frames::readSubmit(QByteArray()).has_value());
}

} // namespace
} // namespace demo::maubinh
