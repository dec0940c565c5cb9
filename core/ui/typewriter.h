#pragma once

#include "engine/component.h"
#include "engine/object.h"

#include <QString>

namespace engine {
class Text;
}

namespace ui {

// A typewriter: reveals `FinalText` in the text label of its node one character at a time,
// with a flickering random character after the typed part. Spaces inside the text are typed
// along with the character before them, so the flicker never sits on one. The label shows
// the characters as they are (a half-typed tag must not turn into markup).
class TypeOutScript : public engine::Cloneable<TypeOutScript> {
public:
    TypeOutScript();
    TypeOutScript(const TypeOutScript& other);

    // The most recently created typewriter, if it still exists.
    static TypeOutScript* instance();

    // Shows the whole text at once and stops typing.
    void Skip();

    bool on() const { return m_on; }
    void setOn(bool on) { m_on = on; }
    // Asks for the label to be emptied and typing to start over (on the next frame).
    void setReset(bool reset) { m_reset = reset; }
    bool resetRequested() const { return m_reset; }
    const QString& finalText() const { return m_finalText; }
    void setFinalText(const QString& text) { m_finalText = text; }
    // -1: type at `typeRate`; otherwise the whole text takes this long.
    double totalTypeTime() const { return m_totalTypeTime; }
    void setTotalTypeTime(double seconds) { m_totalTypeTime = seconds; }
    double typeRate() const { return m_typeRate; }
    void setTypeRate(double seconds) { m_typeRate = seconds; }
    QString randomCharactor() const { return m_randomCharactor; }
    double randomCharacterChangeRate() const { return m_randomCharacterChangeRate; }
    void setRandomCharacterChangeRate(double seconds) { m_randomCharacterChangeRate = seconds; }
    // How many characters are revealed.
    int typedCount() const { return m_i; }

    engine::Text* label() const;

protected:
    void awake() override;
    void update(double dt) override;

private:
    static QString randomCharacter();
    void show(const QString& text);

    bool m_on = true;
    bool m_reset = false;
    QString m_finalText;
    double m_totalTypeTime = -1;
    double m_typeRate = 0.1;
    QString m_randomCharactor = QStringLiteral("_");
    double m_randomCharacterChangeRate = 0.1;
    int m_i = 0;
    double m_lastFlickerTime = 0;
    double m_lastTypeTime = 0;
};

} // namespace ui
