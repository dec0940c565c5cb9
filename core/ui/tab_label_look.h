#pragma once

#include "engine/component.h"
#include "engine/object.h"

#include <QColor>
#include <array>

namespace engine {
class Text;
class Toggle;
}

namespace ui {

// One of a tab label's two fonts; our texts choose the weight, not the typeface.
struct TabFont {
    bool bold = false;
};

// Gives a tab's label the look of its toggle's state: on, the second font, the first colour
// and size 45; off, the first font, the second colour and size 35.
class ToggleController : public engine::Cloneable<ToggleController> {
public:
    static constexpr int kOnSize = 45;
    static constexpr int kOffSize = 35;

    engine::Text* text() const { return m_text.get(); }
    void setText(engine::Text* label) { m_text = label; }
    engine::Toggle* tog() const { return m_tog.get(); }
    void setTog(engine::Toggle* toggle) { m_tog = toggle; }
    const std::array<TabFont, 2>& fonts() const { return m_fonts; }
    void setFonts(TabFont first, TabFont second) { m_fonts = {first, second}; }
    const std::array<QColor, 2>& colors() const { return m_colors; }
    void setColors(const QColor& first, const QColor& second) { m_colors = {first, second}; }
    bool fontIsOn() const { return m_fontIsOn; }

    // Applies the toggle's state to the label when it differs from the last one applied.
    void ChangeFont();

    void remapReferences(const engine::CloneMap& map) override;

private:
    engine::Weak<engine::Text> m_text;
    engine::Weak<engine::Toggle> m_tog;
    std::array<TabFont, 2> m_fonts{TabFont{false}, TabFont{true}};
    std::array<QColor, 2> m_colors{QColor(Qt::white), QColor(160, 160, 160)};
    bool m_fontIsOn = false;
};

} // namespace ui
