// The Xóc đĩa table, seated at slot 0 while bets are taken, with a bot banker: its full state
// with bets on the gates and a history, its betting requests (a bet, a repeat's and a cancel's
// "UNBET", a purchase, side bets), and a sample of each table command the server pushes to it,
// written by the demo's own writers. Its snapshot starts no match: the first push does.
#include "fuzz/world/table_areas.h"
#include "games/xocdia/xocdia_controller.h"
#include "tests/support/demo_seats.h"
#include "tools/demo_server/xocdia/xocdia_bet_frames.h"
#include "tools/demo_server/xocdia/xocdia_frames.h"

namespace fuzzworld {

namespace {

namespace frames = demo::frames;
namespace xocdia = demo::xocdia;

constexpr int kShake = 2;
constexpr int kBet = 3;

xocdia::Board board()
{
    return {{{0, QStringLiteral("500-0;1000-2"), true}, {1, QStringLiteral("2000-1;x-9;-5-3"), true}},
            {0, 1, 2, 3, 4, 7}};
}

QByteArray tableData()
{
    frames::TableSnapshot s;
    s.states = {{kShake, "shake", 2, {}}, {kBet, "bet", 2, {{1, "BET", QStringLiteral("Đặt"), true, false}}}};
    s.stateListTail = kBet;
    s.mySlot = 0;
    s.seats = {testsupport::seatedPlayer(0, "fuzzer", 50000, false, 300), testsupport::seatedPlayer(1, "an", 900000, true, 0)};
    s.turnSlot = 0;
    s.turnLength = 15;
    s.stateId = kBet;
    return xocdia::tableDataFields(s, board());
}

games::xocdia::XocDiaControler* table()
{
    return games::xocdia::XocDiaControler::instance();
}

const Requester kRequesters[] = {
    {"GET_TABLE_DATA_EX", nullptr, tableData},
    {"BET",
     [](ReaderWorld&) {
         // Sent while the bets are open: the snapshot opens them, a push of a state may close them.
         if (auto* t = table())
             t->doBet(1);
     },
     [] { return QByteArray(); }},
    {"UNBET",
     [](ReaderWorld&) {
         if (auto* t = table())
             t->doAction(QStringLiteral("unbet"));
     },
     [] { return QByteArray(); }},
    {"BUY_GATE",
     [](ReaderWorld&) {
         if (auto* t = table())
             t->doAction(QStringLiteral("buyGate"));
     },
     [] { return QByteArray(); }},
    {"SIDE_BET",
     [](ReaderWorld&) {
         if (auto* t = table()) {
             t->showSideBets(true);
             t->sendSideBet(11);
             t->acceptSideBet(true);
         }
     },
     [] { return QByteArray(); }},
};

const Push kPushes[] = {
    {"START_MATCH", [] { return xocdia::startMatchFrame(board(), {{0, 5}, {1, -3}}).mid(2); }},
    {"ENTER_STATE", [] { return QByteArray(1, char(kShake)); }},
    {"GAMEOVER", [] { return frames::gameOverFrame({{0, 1, 500}, {1, 2, -500}}).mid(2); }},
    {"ENTER_STATE", [] { return QByteArray(1, char(kBet)); }},
    {"SET_PLAYER_ATTR", [] { return frames::playerAttrFrame({0, "bet", "5000-1", 0}).mid(2); }},
    {"SET_PLAYER_ATTR", [] { return frames::playerAttrFrame({1, "bet", "16000-2", 0}).mid(2); }},
    {"SET_PLAYER_ATTR", [] { return frames::playerAttrFrame({0, "unbet", "5000-1;0-2;x-9", 0}).mid(2); }},
    {"SET_PLAYER_ATTR", [] { return frames::playerAttrFrame({1, "sell_gate", "0", 0}).mid(2); }},
    {"SET_PLAYER_ATTR", [] { return frames::playerAttrFrame({0, "buy_gate", "", 0}).mid(2); }},
    {"DIVIDE_CHIP", [] { return xocdia::divideChipFrame({3, 1, 5, {{0, -5000}, {1, 12000}, {6, 1}}}).mid(2); }},
    {"SIDE_BET", [] { return xocdia::sideBetFrame({1, 1, 3, 1}).mid(2); }},
    {"SIDE_BET", [] { return xocdia::sideBetFrame({2, 1, 20, 0}).mid(2); }},
};

} // namespace

const TableArea& xocdiaArea()
{
    static const TableArea area{"XocDia", "XocDiaControler", nullptr, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
