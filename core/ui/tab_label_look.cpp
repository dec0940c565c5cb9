/*
 * Carries a toggle's state over to a label's weight, colour and size, remembering the last state
 * applied.
 */
#include "core/ui/tab_label_look.h"

#include "core/net/log_hook.h"
#include "core/ui/ui_log.h"
#include "engine/clone_map.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace ui {

void ToggleController::ChangeFont()
{
    engine::Toggle* toggle = m_tog.get();
    engine::Text* label = m_text.get();
    if (!toggle || !label) {
        qCWarning(lcUi) << "tab" << (node() ? node()->name() : QString()) << "has no toggle or label";
        return;
    }
    const bool on = toggle->isOn();
    // The remembered state begins as off, so a first call with the toggle off leaves the label as
    // it is.
    if (on == m_fontIsOn)
        return;
    Utils::Log(node() ? node()->name() : QString(), QStringLiteral("white"));
    const TabFont& font = m_fonts[on ? 1 : 0];
    label->setBold(font.bold);
    // Colours are indexed the other way round from fonts: on takes font 1 and colour 0.
    label->setColor(m_colors[on ? 0 : 1]);
    label->setFontSize(on ? kOnSize : kOffSize);
    m_fontIsOn = on;
}

void ToggleController::remapReferences(const engine::CloneMap& map)
{
    m_text = map.map(m_text);
    m_tog = map.map(m_tog);
}

} // namespace ui
