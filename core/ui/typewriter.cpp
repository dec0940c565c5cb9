/*
 * Types a text into a label from a per-frame update timed by the engine clock. Two timers run side
 * by side: one changes the random character at the end, the other advances m_i, the count of
 * revealed characters. Once the label has shown the whole text plus that character, the plain text
 * replaces it and typing switches itself off. A reset clears the count but leaves m_on as it is.
 */
#include "core/ui/typewriter.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/text.h"
#include "platform/services.h"

namespace ui {

namespace {
engine::SingleLive<TypeOutScript, engine::Newcomer::TakesThePlace>& lastCreated()
{
    static engine::SingleLive<TypeOutScript, engine::Newcomer::TakesThePlace> instance;
    return instance;
}
} // namespace

TypeOutScript::TypeOutScript()
{
    lastCreated().claim(this);
}

// Settings are copied but the count and timers are not, so a copy types from the beginning; like a
// new object, it also claims the shared place.
TypeOutScript::TypeOutScript(const TypeOutScript& other)
    : Cloneable<TypeOutScript>(other), m_on(other.m_on), m_reset(other.m_reset), m_finalText(other.m_finalText),
      m_totalTypeTime(other.m_totalTypeTime), m_typeRate(other.m_typeRate),
      m_randomCharactor(other.m_randomCharactor), m_randomCharacterChangeRate(other.m_randomCharacterChangeRate)
{
    lastCreated().claim(this);
}

TypeOutScript* TypeOutScript::instance()
{
    return lastCreated().get();
}

engine::Text* TypeOutScript::label() const
{
    return node() ? node()->getComponent<engine::Text>() : nullptr;
}

void TypeOutScript::awake()
{
    if (engine::Text* text = label())
        text->setRichText(false);
}

QString TypeOutScript::randomCharacter()
{
    // A byte from 41 up to 127; anything past plain ASCII would read as "?".
    const int code = int(platform::services().random().real(41, 128));
    return code > 127 || code < 0 ? QStringLiteral("?") : QString(QChar(code));
}

void TypeOutScript::show(const QString& text)
{
    if (engine::Text* l = label())
        l->setText(text);
}

void TypeOutScript::Skip()
{
    show(m_finalText);
    m_on = false;
}

void TypeOutScript::update(double)
{
    const int length = int(m_finalText.size());
    // Overwrites the rate while a total time is set: 2 seconds for 20 characters gives 0.1 each.
    if (m_totalTypeTime != -1 && length > 0)
        m_typeRate = m_totalTypeTime / length;
    engine::Text* text = label();
    if (m_on && text) {
        const double now = engine()->clock().time();
        if (now - m_lastFlickerTime >= m_randomCharacterChangeRate) {
            m_randomCharactor = randomCharacter();
            m_lastFlickerTime = now;
        }
        // Spaces go with the character before them (never the last one, so a trailing space
        // is still typed); skipping before showing also covers a text that starts with one.
        while (m_i + 1 < length && m_finalText[m_i] == u' ')
            ++m_i;
        // The count can pass the end when a shorter text is set during typing.
        if (m_i > length)
            m_on = false;
        else
            text->setText(m_finalText.left(m_i) + m_randomCharactor);
        if (now - m_lastTypeTime >= m_typeRate) {
            // One step per frame at most, so a rate below the frame time types one character each
            // frame.
            ++m_i;
            m_lastTypeTime = now;
        }
        // For "abc", a count of 3 shows four characters, length + 1, which marks the end.
        if (text->text().size() == length + 1) {
            m_randomCharactor = randomCharacter();
            text->setText(m_finalText);
            m_on = false;
        }
    }
    // Comes after typing so that it also clears what this frame wrote, and works while typing is
    // off.
    if (m_reset) {
        if (text)
            text->setText(QString());
        m_i = 0;
        m_reset = false;
    }
}

} // namespace ui
