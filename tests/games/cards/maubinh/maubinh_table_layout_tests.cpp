// The Mậu binh table's screen states through the layout check: nothing a player reads covers
// another part, nothing runs off the screen, at four seats from the count-down to the next one.
#include "tests/games/cards/maubinh/maubinh_table_world.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/maubinh/maubinh_controller.h"
#include "games/table/vua_bai_dep.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/layout_check.h"
#include "tools/demo_server/maubinh/maubinh_match.h"

#include <gtest/gtest.h>

namespace games::cards::maubinh::test {
namespace {

using testsupport::cards;
namespace frames = demo::frames;

// Four of a kind, a flush, a pair of aces; two pairs over a pair; a weak hand every other
// sweeps; a flush over a pair.
const std::vector<int> kMine = cards("7S 7C 7D 7H KD 2C 5C 8C JC KC AS AC 4D");
const std::vector<int> kOther = cards("AD AH 9D 9H 2S QS QC 9S 5H 3S KS 8H 4C");
const std::vector<int> kWeak = cards("QD JS 8S 6C 3D TC 9C 6D 5S 2D 8D 4S 3C");
const std::vector<int> kFlush = cards("TH JH QH KH 6H TS TD 6S 2H 3H JD 5D 4H");
const std::vector<int> kDragon = cards("AH 2H 3D 4H 5D 6C 7H 8H 9C TC JD QH KH");
// Long names and balances: the widest a seat shows. Me at slot 1 (seat 0); slot 2 at the
// right (seat 1), slot 3 at the top (seat 2), slot 0 at the left (seat 3).
const std::vector<Player> kPlayers{{0, "nguyenvanan", 123456789, true},
                                   {1, MaubinhWorld::kMe, 98765432},
                                   {2, "tranthichi99", 9000},
                                   {3, "lebaoba_vip", 2500000000}};
constexpr int kMySlot = 1;
const std::map<int, std::vector<int>> kHands{{0, kOther}, {kMySlot, kMine}, {2, kWeak}, {3, kFlush}};

testsupport::LayoutRules rules()
{
    testsupport::LayoutRules r = testsupport::tableRules();
    for (int band = 0; band < 3; ++band) {
        // A band's cards lie fanned, each with its cover (the band not yet compared) on it.
        for (int seat = 1; seat < 4; ++seat) {
            const QString row = QStringLiteral("MauBinh/Seat%1/Bands/Band%2/Card*").arg(seat).arg(band);
            r.intended.push_back({row, row});
        }
        // The own band's cover lies over the band's cards.
        r.intended.push_back({QStringLiteral("MauBinh/OwnBoard/Cover%1").arg(band),
                              QStringLiteral("MauBinh/OwnBoard/Band%1/Card*").arg(band)});
    }
    // The beautiful hand's rules open over the table.
    r.overlays << QStringLiteral("MauBinh/BaiDepRules");
    return r;
}

// A text in a pill must stay inside it: the check itself lets a part cover its own parent.
QStringList textsOutOfTheirPanels(engine::Engine& engine, const testsupport::LayoutRules& r)
{
    const std::vector<testsupport::LayoutPart> parts = testsupport::layoutParts(engine, r);
    QStringList faults;
    for (const testsupport::LayoutPart& text : parts) {
        if (!text.node->getComponent<engine::Text>())
            continue;
        for (const testsupport::LayoutPart& panel : parts)
            if (panel.node == text.node->parent() && !panel.rect.adjusted(-2, -2, 2, 2).contains(text.rect))
                faults << text.path;
    }
    return faults;
}

#define EXPECT_STATE_CLEAN(world, r, name)                                                                  \
    do {                                                                                                  \
        EXPECT_LAYOUT_CLEAN((world).engine(), (r), (name));                                               \
        EXPECT_EQ(textsOutOfTheirPanels((world).engine(), (r)).join(u' ').toStdString(), std::string()) << (name); \
    } while (false)

MauBinhController* openAtFour(MaubinhWorld& world, int mySlot = kMySlot)
{
    return world.open(MaubinhWorld::snapshot(mySlot, kPlayers), QStringLiteral("TableList"));
}

MauBinhController* openDealt(MaubinhWorld& world, int mySlot = kMySlot)
{
    MauBinhController* table = openAtFour(world, mySlot);
    if (!table)
        return nullptr;
    world.pushStartMatch(mySlot, kPlayers, kMine);
    world.pushFrame(frames::setTurnFrame({-1, 60, 0}));
    world.run(3);
    return table;
}

QByteArray dropOf(const std::map<int, std::vector<int>>& hands)
{
    demo::maubinh::MatchSetup setup;
    for (const auto& [slot, cardsOf] : hands) {
        setup.players.push_back(slot);
        setup.balances[slot] = 100000;
    }
    setup.bet = 100;
    demo::maubinh::Match match(setup, hands);
    for (const auto& [slot, cardsOf] : hands)
        match.submit(slot, rules::bandsOf(cardsOf));
    return frames::dropFrame(frames::dropPairs(match.pairs()));
}

// The hands shown and the comparison begun.
void compare(MaubinhWorld& world, const std::map<int, std::vector<int>>& hands = kHands)
{
    for (const auto& [slot, cardsOf] : hands)
        world.pushFrame(frames::maubinhShownFrame({slot, cardsOf, {}, 0}));
    world.pushFrame(dropOf(hands));
}

bool shown(const engine::Text* text)
{
    return text && text->node()->activeInHierarchy() && !text->text().isEmpty();
}

// The moment of band `band` when every seat shows its chi: the viewer's net after its last pair.
bool bandFullyShown(const MauBinhController& table, int band, int viewerSeat)
{
    const MaubinhWidgets& w = table.widgets();
    if (!w.summary || w.summary->text() != QStringLiteral("SO CHI %1").arg(band + 1))
        return false;
    for (int seat = 0; seat < MaubinhWidgets::kSeats; ++seat)
        if (!shown(w.points[std::size_t(seat)]) && (seat != 0 || viewerSeat == 0))
            return false;
    return shown(w.points[std::size_t(viewerSeat)]);
}

TEST(MaubinhLayout, BeforeTheStart)
{
    MaubinhWorld world;
    MauBinhController* table = openAtFour(world);
    ASSERT_NE(table, nullptr);
    world.pushFrame(frames::setTurnFrame({-2, 10, 0}));
    world.run(0.2);
    ASSERT_TRUE(table->widgets().countdown->node()->activeSelf());
    EXPECT_STATE_CLEAN(world, rules(), "maubinh_before_start");
}

TEST(MaubinhLayout, TheDeal)
{
    MaubinhWorld world;
    MauBinhController* table = openAtFour(world);
    ASSERT_NE(table, nullptr);
    world.pushStartMatch(kMySlot, kPlayers, kMine);
    world.run(0.6);
    ASSERT_FALSE(table->bandCards(2, 2).empty());
    // A dealt card flies over the bands already dealt on its way to its own.
    testsupport::LayoutRules dealing = rules();
    for (const char* hand : {"MauBinh/OwnBoard/Band*/Card*", "MauBinh/Seat*/Bands/Band*/Card*"})
        dealing.intended.push_back({QString::fromLatin1(hand), QString::fromLatin1(hand)});
    EXPECT_STATE_CLEAN(world, dealing, "maubinh_deal");
}

TEST(MaubinhLayout, Arranging)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->widgets().buttons[0]->activeSelf());
    ASSERT_TRUE(shown(table->widgets().statuses[2]));
    EXPECT_STATE_CLEAN(world, rules(), "maubinh_arranging");
}

TEST(MaubinhLayout, EverySeatDone)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    for (int slot : {0, 2, 3})
        world.pushFrame(frames::playerAttrFrame({slot, "done", {}, -2}));
    table->arrangeButton(0);
    ASSERT_TRUE(world.waitSent("SUBMIT"));
    world.run(1);
    ASSERT_TRUE(table->widgets().doneImage->activeInHierarchy());
    for (int seat = 1; seat < 4; ++seat)
        ASSERT_EQ(table->widgets().statuses[std::size_t(seat)]->text(), QStringLiteral("Xếp Xong")) << seat;
    EXPECT_STATE_CLEAN(world, rules(), "maubinh_every_seat_done");
}

TEST(MaubinhLayout, TheLeaveNotice)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    // Registered, then taken back: the longer of the two notices.
    for (const char* name : {"maubinh_leave_notice", "maubinh_leave_taken_back"}) {
        table->showNoti();
        world.run(0.3);
        ASSERT_TRUE(table->widgets().leaveNotice->activeInHierarchy()) << name;
        EXPECT_STATE_CLEAN(world, rules(), name);
    }
}

TEST(MaubinhLayout, EachBandComparedWithEverySeatsPoints)
{
    struct Case {
        const char* name;
        int mySlot;
        int viewerSeat;
    };
    // A watcher sees the comparison from the first pair's player: slot 0 at seat 0.
    for (const Case& c : {Case{"maubinh_compare_band%1", kMySlot, 0}, Case{"maubinh_watch_band%1", -1, 0}}) {
        MaubinhWorld world;
        MauBinhController* table = openDealt(world, c.mySlot);
        ASSERT_NE(table, nullptr) << c.name;
        compare(world);
        for (int band = 0; band < 3; ++band) {
            const QByteArray name = QString::fromLatin1(c.name).arg(band + 1).toLatin1();
            ASSERT_TRUE(world.runUntil([&] { return bandFullyShown(*table, band, c.viewerSeat); }, 20)) << name.data();
            EXPECT_STATE_CLEAN(world, rules(), name.constData());
        }
    }
}

TEST(MaubinhLayout, TheTotalsWithEveryHandLaidOpen)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    compare(world);
    ASSERT_TRUE(world.runUntil([&] { return table->comparisonDone(); }, 30));
    for (int seat = 0; seat < 4; ++seat)
        ASSERT_TRUE(shown(table->widgets().points[std::size_t(seat)])) << seat;
    EXPECT_STATE_CLEAN(world, rules(), "maubinh_totals");
}

TEST(MaubinhLayout, TheThreeBandMarks)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    compare(world);
    // The weak hand at seat 1 is swept by the own hand.
    ASSERT_TRUE(world.runUntil([&] { return shown(table->widgets().statuses[1]); }, 30));
    EXPECT_EQ(table->widgets().statuses[1]->text(), QStringLiteral("SẬP 3 CHI"));
    EXPECT_STATE_CLEAN(world, rules(), "maubinh_three_band_marks");
}

TEST(MaubinhLayout, AnInstantWinAtEachSeatAndTheComparisonUnderItsBanner)
{
    // The longest names an instant win gives, at every seat.
    const struct {
        int slot;
        const char* code;
    } cases[] = {{kMySlot, "FullStraightFlush"}, {2, "FivePairAndATriple"}, {3, "FullStraightFlush"}, {0, "SixPair"}};
    for (const auto& c : cases) {
        MaubinhWorld world;
        MauBinhController* table = openDealt(world);
        ASSERT_NE(table, nullptr);
        std::map<int, std::vector<int>> hands = kHands;
        hands[c.slot] = kDragon;
        for (const auto& [slot, cardsOf] : hands)
            world.pushFrame(frames::maubinhShownFrame({slot, cardsOf, slot == c.slot ? c.code : "", 0}));
        world.run(1.2);
        ASSERT_TRUE(table->instantWinShown());
        const QByteArray name = "maubinh_instant_win_slot" + QByteArray::number(c.slot);
        EXPECT_STATE_CLEAN(world, rules(), name.constData());
        // The other hands are compared under the banner.
        world.pushFrame(dropOf(hands));
        ASSERT_TRUE(world.runUntil([&] { return table->widgets().summary->text() == u"SO CHI 2"; }, 10)) << c.code;
        world.run(2);
        ASSERT_TRUE(table->widgets().bannerPanel->activeInHierarchy());
        EXPECT_STATE_CLEAN(world, rules(), (name + "_compared").constData());
    }
}

TEST(MaubinhLayout, TheResultWithEverySeatsLabels)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    compare(world);
    ASSERT_TRUE(world.runUntil([&] { return table->comparisonDone(); }, 30));
    world.pushFrame(frames::maubinhGameOverFrame({{kMySlot, 1, 1234567}, {0, 4, -1000000}, {2, 3, -234567}, {3, 2, 0}},
                                                 QStringLiteral("hết")));
    // At the height of the results' pulse.
    world.run(1.5);
    for (int seat = 0; seat < 4; ++seat) {
        ASSERT_TRUE(shown(table->widgets().seats[std::size_t(seat)].grade.get())) << seat;
        // The totals went: their panels with them, none left empty between the results.
        EXPECT_FALSE(table->widgets().pointsPanels[std::size_t(seat)]->activeSelf()) << seat;
    }
    EXPECT_STATE_CLEAN(world, rules(), "maubinh_result");
}

TEST(MaubinhLayout, TheNextCountdownOverTheResult)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    compare(world);
    ASSERT_TRUE(world.runUntil([&] { return table->comparisonDone(); }, 30));
    world.pushFrame(frames::maubinhGameOverFrame({{kMySlot, 1, 1234567}, {0, 4, -1000000}, {2, 3, -234567}, {3, 2, 0}},
                                                 QStringLiteral("hết")));
    world.run(2);
    world.pushFrame(frames::setTurnFrame({-2, 10, 0}));
    world.run(0.2);
    ASSERT_TRUE(table->widgets().countdown->node()->activeSelf());
    EXPECT_STATE_CLEAN(world, rules(), "maubinh_next_countdown");
}

TEST(MaubinhLayout, TheBeautifulHandRules)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    auto* panel = table->widgets().baiDep->getComponent<table::VuaBaiDepController>();
    ASSERT_NE(panel, nullptr);
    panel->showRulesText(QStringLiteral("Mậu binh rồng, lục phé bôn, ba cái thùng: thưởng theo thể lệ của sự kiện."));
    ASSERT_TRUE(table->widgets().baiDepRules->activeInHierarchy());
    EXPECT_STATE_CLEAN(world, rules(), "maubinh_beautiful_hand_rules");
}

} // namespace
} // namespace games::cards::maubinh::test
