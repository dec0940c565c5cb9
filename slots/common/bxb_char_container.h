#pragma once

#include "engine/component.h"
#include "engine/object.h"

#include <QString>
#include <cstdint>

namespace engine {
class Image;
}

namespace slotgames {

// The symbol holder on each item of a slot reel column: the symbol's picture and the item's
// place in the column, which the column sets at start-up (lowest first) and uses to put the
// items back in order.
class BXBCharContainer : public engine::Cloneable<BXBCharContainer> {
public:
    std::int32_t index() const { return m_index; }
    void setIndex(std::int32_t index) { m_index = index; }

    // The picture the symbol is drawn with; by default the first one on this node or below.
    engine::Image* picture() const;
    void setPicture(engine::Image* picture);
    // Shows the symbol by sprite name; false when there is no picture to show it in.
    bool setSymbol(const QString& sprite);

    void remapReferences(const engine::CloneMap& map) override;

private:
    std::int32_t m_index = 0;
    engine::Weak<engine::Image> m_picture;
};

} // namespace slotgames
