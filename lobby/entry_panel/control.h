#pragma once

#include "engine/component.h"
#include "engine/object.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace lobby {

// The short panel shown while a game is entered: a picture fades, a tip grows and rises, and
// the panel closes itself; closing in a game scene may open the shell's first-play guide.
// Each showing draws its own tip and picture.
class EnterGameControl : public engine::Component {
public:
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kTipSeconds = 2;
    static constexpr int kGuideSlot = 26;

    EnterGameControl();

    std::vector<engine::Weak<engine::Image>> etgImgs; // [0] the main picture
    std::vector<QColor> etgColors;                    // [1] resting, [2] faded to
    std::vector<engine::Weak<engine::Node>> etgRtfs;  // [0] the tip box
    std::vector<engine::Weak<engine::Text>> txts;     // [0] the tip text
    QStringList imgs;                                 // sprites drawn at random, at least four
    const QStringList tips;

    // The tip last drawn, -1 before the first showing.
    int shownTip() const { return m_tip; }

protected:
    void onEnable() override;

private:
    void showTip();
    void finish();
    engine::Image* mainPicture() const;
    engine::Node* tipBox() const;
    engine::Text* tipText() const;
    QColor colorAt(size_t i) const { return i < etgColors.size() ? etgColors[i] : QColor(Qt::white); }

    int m_tip = -1;
    int m_showing = 0; // a new showing makes the tweens of an earlier one do nothing
};

} // namespace lobby
