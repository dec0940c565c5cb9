/*
 * Keeps the lobby's pot texts and a recorded value per slot in step with the server's pot
 * messages. A full list, handled by onLobbyPots(), goes to the texts and the record at once. A
 * change frame is first raised as AppState events and then, if the live panel's Lobby scene is
 * active, passed pot by pot to applyPotChange(), which counts a rise up and writes other values
 * directly. The counts run as routines on the panel, and those started with a slot record their
 * end value when they finish.
 */
#include "lobby/pots_panel.h"

#include "core/net/count_up.h"
#include "core/net/in_packet.h"
#include "core/net/money_format.h"
#include "core/services/app_state.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "platform/services.h"

#include <QDebug>

namespace lobby {

namespace {
engine::Weak<PotsPanel> g_live;

// Each pot event gets a reader of its own over the rest of the frame.
using PotRaise = void (services::AppState::*)(const net::InPacket&);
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
    return g_live.get();
}

void PotsPanel::awake()
{
    // The first panel to wake stays the live one; another waking meanwhile does not displace it,
    // and onDestroy() clears the pointer for its own panel alone.
    if (!g_live)
        g_live = this;
}

void PotsPanel::onDestroy()
{
    if (g_live.get() == this)
        g_live.reset();
}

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

std::int32_t PotsPanel::potValue(int slot) const
{
    return validSlot(slot) ? m_potValues[size_t(slot)] : 0;
}

void PotsPanel::onLobbyPots(net::InPacket& reply)
{
    const int games = reply.ReadByte();
    for (int g = 0; g < games; ++g) {
        const QString code = reply.ReadString();
        const int pairs = reply.ReadByte();
        for (int p = 0; p < pairs; ++p) {
            const std::int32_t level = reply.ReadInt();
            const std::int32_t value = reply.ReadInt();
            const auto slot = PotTable::potSlotOf(code, level);
            // Level and value are already read here, so skipping an unknown pot leaves the reader
            // at the start of the next pair.
            if (!slot)
                continue;
            if (engine::Text* text = lobbyPotText(*slot))
                text->setText(net::Utils::FormatThousands(qint64(value)));
            m_potValues[size_t(*slot)] = value;
        }
    }
}

// Moves a slot's texts from the recorded value to the new one. With 1000 recorded, 1500 is rolled
// up from 1000 after a random wait, while 800 is written at once.
void PotsPanel::applyPotChange(int slot, std::int32_t value)
{
    if (!validSlot(slot))
        return;
    // Taken once, before either text is handled, so that both start from the same number.
    const std::int32_t recorded = m_potValues[size_t(slot)];
    if (engine::Text* top = m_topPotTexts[size_t(slot)].get()) {
        // The roll gets slot -1 to make it display only: recording the value is left to the lobby
        // text's branch below.
        if (recorded < value)
            rollPot(top, recorded, value, -1, false);
        else
            top->setText(net::Utils::FormatMoney(value, false));
    }
    if (engine::Text* text = lobbyPotText(slot)) {
        // On a rise the record waits for rollRoutine() to finish, so potValue() gives the old
        // value until then; otherwise it is set here together with the text.
        if (recorded < value) {
            rollPot(text, recorded, value, slot, false);
        } else {
            text->setText(net::Utils::FormatMoney(value, false));
            m_potValues[size_t(slot)] = value;
        }
    }
}

void PotsPanel::onPotChanged(net::InPacket& frame)
{
    const int first = frame.ReadByte();
    qDebug().noquote() << "[RECV] SLOT_MACHINE.POT_CHANGED " << first;
    // The events read from this copy, so their reads do not move the frame itself, which goes on
    // to the pot list below.
    const QByteArray rest = frame.WithKeyPrefix();
    services::AppState& state = services::AppState::instance();
    for (PotRaise raise : kPotRaises)
        (state.*raise)(net::InPacket(rest));

    // Only the live lobby's texts, and only while its scene is the one shown.
    PotsPanel* panel = live();
    engine::Engine* engine = panel ? panel->engine() : nullptr;
    // A change arriving while another scene is active is not recorded by the panel either; the
    // events above have been raised by then.
    if (!panel || !engine || engine->scenes().activeScene() != u"Lobby")
        return;
    const int games = frame.ReadByte();
    for (int g = 0; g < games; ++g) {
        const QString code = frame.ReadString();
        const int pairs = frame.ReadByte();
        for (int p = 0; p < pairs; ++p) {
            const std::int32_t level = frame.ReadInt();
            const std::int32_t value = frame.ReadInt();
            if (const auto slot = PotTable::potSlotOf(code, level))
                panel->applyPotChange(*slot, value);
        }
    }
}

void PotsPanel::rollPot(engine::Text* text, std::int32_t from, std::int32_t to, int slot, bool quick)
{
    engine::Engine* eng = engine();
    if (!text || !eng)
        return;
    auto& random = platform::services().random();
    // The random wait, up to 3 s or 0.5 to 1 s when quick, spreads the starts of pots changed by
    // the same frame.
    const double delay = quick ? random.real(0.5, 1.0) : random.real(0.0, 3.0);
    eng->routines().start(this, rollRoutine(text, from, to, slot, delay));
}

engine::Routine PotsPanel::rollRoutine(engine::Weak<engine::Text> text, std::int32_t from, std::int32_t to, int slot,
                                       double delay)
{
    // A count of 0.5 s inside a one-second scale-up to 1.2 (the shared count-up's pace).
    if (engine::Text* shown = text.get())
        co_await net::Utils::CountUpRoutine(shown, from, to, 1.0, 1.2, delay);
    // Reached when the count ends, or at once if the text was already gone; a slot of -1 records
    // nothing.
    if (validSlot(slot))
        m_potValues[size_t(slot)] = to;
    net::Utils::EndCountUpSwell(text.get());
}

} // namespace lobby
