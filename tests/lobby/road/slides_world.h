#pragma once

// The lobby road world with the lobby's slide and feature openers attached, as the lobby
// scene attaches them, plus four slide-away layers and the shell's shortcut and events button.
#include "lobby/openers/feature.h"
#include "lobby/slides/layout.h"
#include "lobby/slides/top_slide.h"
#include "tests/lobby/road/road_world.h"

#include <QString>
#include <QStringList>
#include <array>

namespace lobby::test {

class SlidesWorld {
public:
    SlidesWorld();

    RoadWorld& road() { return m_road; }
    TopSlide& slide() { return *m_slide; }
    FeatureOpeners& openers() { return *m_openers; }
    const SlideParts& parts() const { return m_parts; }
    engine::Node* layer(int index) const { return m_layers[std::size_t(index)]; }
    engine::Node* shortcut() const { return m_shortcut; }
    engine::Node* eventsButton() const { return m_eventsButton; }

    bool loginFormShown() const;
    // The shown rows of the top slide, in order: "title value".
    QStringList rows() const;

private:
    RoadWorld m_road;
    SlideParts m_parts;
    TopSlide* m_slide = nullptr;
    FeatureOpeners* m_openers = nullptr;
    std::array<engine::Node*, 4> m_layers{};
    engine::Node* m_shortcut = nullptr;
    engine::Node* m_eventsButton = nullptr;
};

} // namespace lobby::test
