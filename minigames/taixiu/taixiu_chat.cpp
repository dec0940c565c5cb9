/*
 * Adds the player's own lines to the chat list by copying a hidden template row, with no network
 * call. A quick phrase is put into the input field and then takes the same path as typed text, so
 * both share one check for blank input and one delayed scroll to the end.
 */
#include "minigames/taixiu/taixiu_chat.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/list_template.h"
#include "engine/widgets/markup.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "minigames/common/window_scope.h"

namespace minigames::taixiu {

namespace {
// The weak reference is read after the wait, so a list destroyed during the delay is skipped.
engine::Routine scrollToEnd(engine::Weak<engine::ScrollView> list, double delay)
{
    co_await engine::WaitSeconds{delay};
    if (engine::ScrollView* l = list.get())
        l->scrollToBottom();
}
} // namespace

TaiXiuChat::TaiXiuChat(WindowScope& scope, int scrollSlot, const Parts& parts)
    : m_scope(scope), m_scrollSlot(scrollSlot), m_parts(parts)
{
}

QString TaiXiuChat::lineMarkup(const QString& name, const QString& text)
{
    // The colour tag alone stays live markup: tags typed by the player show as plain characters.
    return QStringLiteral("<color=green>") + engine::escapeMarkup(name) + QStringLiteral(": </color>")
           + engine::escapeMarkup(text);
}

void TaiXiuChat::SendChat()
{
    engine::InputField* input = m_parts.input;
    engine::Node* line = m_parts.lineTemplate;
    // Trimming serves this test alone; the line keeps its outer spaces.
    if (!input || !line || input->text().trimmed().isEmpty())
        return;
    engine::Node* copy = engine::cloneFromTemplate(line);
    if (!copy)
        return;
    copy->setName(QStringLiteral("ChatLine"));
    if (auto* t = copy->getComponent<engine::Text>()) {
        t->setRichText(true);
        t->setText(lineMarkup(services::AppState::instance().myName, input->text()));
    }
    copy->setActive(true);
    input->setText(QString());
    m_scope.startRoutine(m_scrollSlot, scrollToEnd(engine::Weak<engine::ScrollView>(m_parts.list), kScrollDelay));
}

void TaiXiuChat::SendQuickChat(const QString& text)
{
    OpenQuickChat(false);
    // Overwrites whatever was typed, since SendChat takes its text from the field.
    if (m_parts.input)
        m_parts.input->setText(text);
    SendChat();
}

void TaiXiuChat::OpenQuickChat(bool on)
{
    if (m_parts.quickPanel)
        m_parts.quickPanel->setActive(on);
}

int TaiXiuChat::lineCount() const
{
    int n = 0;
    // Counts by the name SendChat gives its copies, so the two must change together.
    if (const engine::Node* line = m_parts.lineTemplate)
        for (const auto& child : line->parent()->children())
            n += child.get() != line && child->name() == u"ChatLine" ? 1 : 0;
    return n;
}

} // namespace minigames::taixiu
