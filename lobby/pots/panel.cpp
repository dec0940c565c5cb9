/*
 * Keeps the lobby's pot texts in step with the server. A full reply writes texts and values
 * directly, while a push first goes to the app state's pot events and then, if the lobby is
 * showing, to the live panel. There a rising pot is animated by a routine and any other change is
 * written at once. The recorded values link these paths: they decide whether a pot rises and where
 * its count starts, so each change must be recorded exactly once.
 */
#include "lobby/pots/panel.h"

#include "core/ui/count_up.h"
#include "core/protocol/in_packet.h"
#include "core/services/money_format.h"
#include "core/services/app_state.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/text.h"
#include "lobby/lobby_log.h"
#include "lobby/pots/reply.h"
#include "platform/services.h"

#include <QDebug>

namespace lobby {

namespace {
engine::SingleLive<PotsPanel, engine::Newcomer::DestroysItsNode> s_live;

// Each pot event gets a reader of its own over the rest of the frame.
using PotRaise = void (services::AppState::*)(const protocol::InPacket&);
constexpr PotRaise kPotRaises[] = {
    &services::AppState::raiseBetPickPotChanged,   &services::AppState::raiseSlotPotChanged,
    &services::AppState::raiseCaoThapPotChanged,   &services::AppState::raiseEggBreakPotChanged,
    &services::AppState::raiseSparePotChanged,     &services::AppState::raiseLuckyWheelPotChanged,
    &services::AppState::raiseMiniPokerPotChanged, &services::AppState::raiseZombieSlotPotChanged,
    &services::AppState::raiseSlot3x3PotChanged,   &services::AppState::raiseOneLineSlotPotChanged,
};
} // namespace

PotsPanel* PotsPanel::live()
{
    return s_live.get();
}

void PotsPanel::awake()
{
    s_live.claim(this);
}

void PotsPanel::onDestroy()
{
    s_live.release(this);
}

// The panel holds the text weakly and does not own it; a slot out of range is ignored.
void PotsPanel::setLobbyPotText(int slot, engine::Text* text)
{
    if (validSlot(slot))
        m_lobbyPotText[size_t(slot)] = text;
}

void PotsPanel::setTopPotText(int slot, engine::Text* text)
{
    if (validSlot(slot))
        m_topPotTexts[size_t(slot)] = text;
}

engine::Text* PotsPanel::lobbyPotText(int slot) const
{
    return validSlot(slot) ? m_lobbyPotText[size_t(slot)].get() : nullptr;
}

// During a count-up this is still the value from before it, since the new one is recorded at the
// end. An invalid slot gives 0, as does one with nothing recorded.
std::int32_t PotsPanel::potValue(int slot) const
{
    return validSlot(slot) ? m_potValues[size_t(slot)] : 0;
}

void PotsPanel::onLobbyPots(protocol::InPacket& reply)
{
    for (const PotGame& game : readPotGames(reply, "MINIGAME.GET_POT_ALL")) {
        for (const PotGame::Pot& pot : game.pots) {
            const auto slot = PotTable::potSlotOf(game.code, pot.betLevel);
            // Pairs of game and bet level that the table does not know are skipped, and the rest
            // of the reply still counts.
            if (!slot)
                continue;
            if (engine::Text* text = lobbyPotText(*slot))
                text->setText(Utils::FormatThousands(qint64(pot.value)));
            // Recorded even when the slot has no text, so that a later push is compared with the
            // right value.
            m_potValues[size_t(*slot)] = pot.value;
        }
    }
}

// Example: with 1000 recorded, a push of 1500 starts a count from 1000 to 1500 on each text
// present, and the first of them records 1500 when it ends. A push of 900 is written to both texts
// and recorded immediately.
void PotsPanel::applyPotChange(int slot, std::int32_t value)
{
    if (!validSlot(slot))
        return;
    const std::int32_t recorded = m_potValues[size_t(slot)];
    const bool rises = recorded < value;
    engine::Text* text = lobbyPotText(slot);
    engine::Text* top = m_topPotTexts[size_t(slot)].get();
    // Every slot records its value, also one the pot panel has no text for (the top slide
    // shows pots at every level): one count-up records it at its end, else it is recorded now.
    int recordingSlot = slot;
    for (engine::Text* shown : {text, top}) {
        if (!shown)
            continue;
        if (rises) {
            rollPot(shown, recorded, value, recordingSlot, false);
            // -1 fails validSlot in rollRoutine, so a second text counts up without recording the
            // value again.
            recordingSlot = -1;
        } else {
            shown->setText(Utils::FormatMoney(value, false));
        }
    }
    // Still a real slot only if no count-up was started, because the pot did not rise or has no
    // text.
    if (recordingSlot >= 0)
        m_potValues[size_t(slot)] = value;
}

void PotsPanel::onPotChanged(protocol::InPacket& frame)
{
    // This byte must be consumed before the rest is taken below; here it serves only the log.
    const int first = frame.ReadByte();
    qCDebug(lcLobby).noquote() << "[RECV] SLOT_MACHINE.POT_CHANGED " << first;
    const QByteArray rest = frame.WithKeyPrefix();
    services::AppState& state = services::AppState::instance();
    // Runs with or without a live panel. The packets are built from `rest`, so their readers do
    // not move the read position of `frame`, which is parsed further down.
    for (PotRaise raise : kPotRaises)
        (state.*raise)(protocol::InPacket(rest));

    // Only the live lobby's texts, and only while its scene is the one shown.
    PotsPanel* panel = live();
    engine::Engine* engine = panel ? panel->engine() : nullptr;
    if (!panel || !engine || engine->scenes().activeScene() != u"Lobby")
        return;
    for (const PotGame& game : readPotGames(frame, "MINIGAME.POT_CHANGED"))
        for (const PotGame::Pot& pot : game.pots)
            if (const auto slot = PotTable::potSlotOf(game.code, pot.betLevel))
                panel->applyPotChange(*slot, pot.value);
}

// Each call draws its own wait, so two texts of the same pot usually start counting at different
// moments.
void PotsPanel::rollPot(engine::Text* text, std::int32_t from, std::int32_t to, int slot, bool quick)
{
    engine::Engine* eng = engine();
    if (!text || !eng)
        return;
    auto& random = platform::services().random();
    const double delay = quick ? random.real(0.5, 1.0) : random.real(0.0, 3.0);
    eng->routines().start(this, rollRoutine(text, from, to, slot, delay));
}

// The text is held weakly because it may vanish during the wait or the count. It is therefore
// looked up again after the co_await instead of reusing `shown`.
engine::Routine PotsPanel::rollRoutine(engine::Weak<engine::Text> text, std::int32_t from, std::int32_t to, int slot,
                                       double delay)
{
    // A count of 0.5 s inside a one-second scale-up to 1.2 (the shared count-up's pace).
    if (engine::Text* shown = text.get())
        co_await Utils::CountUpRoutine(shown, from, to, 1.0, 1.2, delay);
    // Recorded even if the text is gone by now, so the slot does not keep its old value.
    if (validSlot(slot))
        m_potValues[size_t(slot)] = to;
    Utils::EndCountUpSwell(text.get());
}

} // namespace lobby
