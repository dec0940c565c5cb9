#include "engine/widgets/input_field.h"

#include "engine/engine.h"
#include "engine/node.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextLayout>
#include <cmath>

namespace engine {

InputField::InputField() = default;

void InputField::setText(const QString& text, bool notify)
{
    const QString clean = sanitizeInput(m_type, text, effectiveLimit());
    m_caret = int(clean.size());
    markChanged();
    if (clean == m_text)
        return;
    m_text = clean;
    if (notify)
        m_onValueChanged.raise(m_text);
}

void InputField::setCharacterLimit(int limit)
{
    m_limit = std::max(0, limit);
    setText(m_text);
}

void InputField::setContentType(ContentType type)
{
    m_type = type;
    setText(m_text);
}

void InputField::setInteractable(bool on)
{
    m_interactable = on;
    markChanged();
    if (!on)
        deactivate();
}

QString InputField::shownText() const
{
    return m_password ? QString(m_text.size(), u'*') : m_text;
}

void InputField::clearCallbacks()
{
    m_onValueChanged.clear();
    m_onEndEdit.clear();
    m_onSubmit.clear();
}

void InputField::activate()
{
    if (!m_interactable || !isActiveAndEnabled())
        return;
    if (Engine* e = engine())
        e->input().setFocus(this);
    m_editing = true;
    m_caret = int(m_text.size());
    m_blink = 0;
    markChanged();
}

void InputField::deactivate()
{
    Engine* e = engine();
    if (e && e->input().focus() == this)
        e->input().setFocus(nullptr); // comes back through onFocusLost
    endEdit();
}

void InputField::onFocusLost()
{
    endEdit();
}

void InputField::endEdit()
{
    if (!m_editing)
        return;
    m_editing = false;
    markChanged();
    m_onEndEdit.raise(m_text);
}

void InputField::setCaretPosition(int position)
{
    position = std::clamp(position, 0, int(m_text.size()));
    // Never between the two halves of one character.
    if (position > 0 && position < m_text.size() && m_text[position].isLowSurrogate() && m_text[position - 1].isHighSurrogate())
        --position;
    m_caret = position;
    m_blink = 0;
    markChanged();
}

int InputField::stepLeft(int from) const
{
    if (from <= 0)
        return 0;
    const bool pair = from >= 2 && m_text[from - 1].isLowSurrogate() && m_text[from - 2].isHighSurrogate();
    return from - (pair ? 2 : 1);
}

int InputField::stepRight(int from) const
{
    if (from >= m_text.size())
        return int(m_text.size());
    const bool pair = from + 1 < m_text.size() && m_text[from].isHighSurrogate() && m_text[from + 1].isLowSurrogate();
    return from + (pair ? 2 : 1);
}

void InputField::insert(QStringView typed)
{
    if (m_readOnly)
        return;
    const QString taken = acceptedInsert(m_type, m_text, m_caret, typed, effectiveLimit());
    if (taken.isEmpty())
        return;
    m_text.insert(m_caret, taken);
    m_caret += int(taken.size());
    changed();
}

void InputField::erase(int from, int to)
{
    if (m_readOnly || from >= to)
        return;
    const QString left = m_text.left(from);
    const QString right = m_text.mid(to);
    // Removing a leading minus can leave nothing wrong; a number field re-checks what remains.
    const QString rest = acceptedInsert(m_type, left, from, right, effectiveLimit());
    m_text = left + rest;
    m_caret = from;
    changed();
}

void InputField::changed()
{
    m_blink = 0;
    markChanged();
    m_onValueChanged.raise(m_text);
}

bool InputField::onKey(const KeyEvent& event)
{
    markChanged(); // keys move the caret even when the text stays
    if (!m_editing || !m_interactable)
        return false;
    const bool control = (event.modifiers & Qt::ControlModifier) && !(event.modifiers & Qt::AltModifier);
    switch (event.key) {
    case Qt::Key_Backspace:
        erase(stepLeft(m_caret), m_caret);
        return true;
    case Qt::Key_Delete:
        erase(m_caret, stepRight(m_caret));
        return true;
    case Qt::Key_Left:
        setCaretPosition(stepLeft(m_caret));
        return true;
    case Qt::Key_Right:
        setCaretPosition(stepRight(m_caret));
        return true;
    case Qt::Key_Home:
        setCaretPosition(0);
        return true;
    case Qt::Key_End:
        setCaretPosition(int(m_text.size()));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_onSubmit.raise(m_text);
        deactivate();
        return true;
    case Qt::Key_Escape:
        deactivate();
        return true;
    default:
        break;
    }
    if (control) {
        if (event.key == Qt::Key_V) {
            if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
                insert(app->clipboard()->text());
            return true;
        }
        return false; // other shortcuts belong to someone else
    }
    const bool typable = std::any_of(event.text.begin(), event.text.end(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
    if (!typable)
        return false;
    insert(event.text);
    return true;
}

void InputField::onPointerDown(const PointerEvent& event)
{
    markChanged();
    if (!m_interactable || !engine())
        return;
    if (!m_editing)
        activate();
    if (!m_editing)
        return;
    // The caret goes to the character boundary nearest the press.
    const auto line = lineFor(shownText());
    const double innerLeft = node()->rect().left() + m_padding;
    const double x = node()->worldToLocal(event.position).x() - innerLeft + m_scrollX;
    setCaretPosition(line->lineAt(0).xToCursor(x));
}

void InputField::update(double dt)
{
    if (!m_editing)
        return;
    const bool wasOn = std::fmod(m_blink, 1.0) < 0.5;
    m_blink += dt;
    if ((std::fmod(m_blink, 1.0) < 0.5) != wasOn)
        markChanged(); // the caret blinks
}

void InputField::onDisable()
{
    // Hidden or torn down: let go of the keys quietly. The end-of-edit callbacks may point at
    // things that are going away with this field.
    m_editing = false;
    deactivate();
}

} // namespace engine
