// The Tài xỉu window over the lobby: its entry into the round, a bet on a gate, and the round's
// pushes, which its feed reads whole before the window shows them.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "entry/openers/window_openers.h"
#include "entry/shell.h"
#include "fuzz/world/reader_areas.h"
#include "fuzz/world/reader_world.h"
#include "minigames/taixiu/amount_keys.h"
#include "minigames/taixiu/taixiu_window.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld {

namespace {

using namespace testsupport::wire;
using minigames::taixiu::TXControl;
namespace keys = minigames::taixiu::keys;

TXControl* window()
{
    return TXControl::instance();
}

void open()
{
    if (entry::WindowOpeners* openers = entry::WindowOpeners::instance())
        openers->open(QStringLiteral("taixiu"));
}

// Shows the window (it pops up over a few frames); one already shown is closed at once and
// opened again, which enters the round anew.
void openWindow(ReaderWorld& world)
{
    if (TXControl* w = window(); w && w->node()->activeInHierarchy())
        w->node()->setActive(false);
    open();
    world.step(0.1);
}

QByteArray enterReply()
{
    return str(QStringLiteral("bet")) + byte(40) + int32(7) + int32(1234) + int64(1500000) + int64(980000)
           + int64(20000) + int64(0) + byte(2) + byte(0) + byte(1) + int32(12345);
}

QByteArray roundStart()
{
    return byte(0) + byte(40) + int32(12346);
}

// A bet of 1,000 on Tài, typed on the keypad in the bet phase.
void betOnTai(ReaderWorld& world)
{
    TXControl* w = window();
    if (!w || !w->node()->activeInHierarchy()) {
        openWindow(world);
        world.answer("TAIXIU.ENTER", enterReply());
        w = window();
    }
    if (!w)
        return;
    world.push("TAIXIU.START", roundStart());
    services::AppState::instance().chipBalance = 1'500'000;
    w->OpenVirtualKeyBoard(keys::kOpenTai);
    for (int digit : {1, 0, 0, 0})
        w->OpenVirtualKeyBoard(digit);
    w->OpenVirtualKeyBoard(keys::kConfirm);
}

const Requester kRequesters[] = {
    {"TAIXIU.ENTER", openWindow, enterReply},
    {"TAIXIU.BET", betOnTai, [] { return QByteArray(); }},
};

const Push kPushes[] = {
    {"TAIXIU.UPDATE_POT", [] { return byte(0) + int32(12) + int32(9) + int64(2500000) + int64(1800000); }},
    {"TAIXIU.PREPARE", [] { return byte(0) + byte(5); }},
    {"TAIXIU.START", roundStart},
    {"TAIXIU.SELL_GATE", [] { return byte(0) + byte(5); }},
    {"TAIXIU.REFUND", [] { return byte(0) + int64(400) + byte(0); }},
    {"TAIXIU.DIVIDE_CHIP", [] { return byte(0) + int32(3); }},
    {"TAIXIU.SHOW_RESULT", [] { return byte(0) + byte(4) + byte(5) + byte(6) + byte(0) + int32(15); }},
    {"TAIXIU.GAMEOVER", [] { return byte(0) + byte(1) + byte(0); }},
};

// The window lives in the shell's mini-game layer, which every scene has; the world's first
// frames pop it up.
void build(engine::Node&)
{
    services::AppState::instance().chipBalance = 1'500'000;
    open();
}

} // namespace

const ReaderArea& taiXiuArea()
{
    static const ReaderArea area{"taixiu", nullptr, build, kRequesters, kPushes};
    return area;
}

} // namespace fuzzworld
