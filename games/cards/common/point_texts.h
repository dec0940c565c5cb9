#pragma once

#include "engine/object.h"
#include "games/table/text_look.h"

#include <QString>
#include <vector>

namespace engine {
class Node;
class Text;
} // namespace engine

namespace games::cards {

// What each seat's hand is worth, in a box beside its cards, and a banner that drops in over
// the table for the own seat's best hands (from five times its size back to its own over
// kBannerSeconds, then gone).
//
//   m_points.show(seat, QStringLiteral("Đủ - 18 điểm"), fonts[1]);
//   m_points.banner(QStringLiteral(" Xì bàng "), fonts[4]);
class PointTexts {
public:
    struct Box {
        engine::Weak<engine::Node> box; // shown with its text
        engine::Weak<engine::Text> text;
    };
    static constexpr double kBannerSeconds = 2;
    static constexpr double kBannerScale = 5;

    PointTexts(std::vector<Box> boxes, engine::Text* banner);

    // A seat outside the table is skipped; an empty text empties and hides the box.
    void show(int seat, const QString& text, const table::TextLook& look);
    void hide(int seat);
    void hideAll();
    void banner(const QString& text, const table::TextLook& look);

    QString textAt(int seat) const;
    bool shown(int seat) const;
    bool bannerShown() const;

private:
    std::vector<Box> m_boxes;
    engine::Weak<engine::Text> m_banner;
};

} // namespace games::cards
