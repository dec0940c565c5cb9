#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {

class Node;

// Makes its node a modal layer: while the node is active in the hierarchy, pointer and key
// input (the player's, a script's and a test's alike) reach only that node and what lies
// under it in the tree; whatever is drawn beneath or beside it gets nothing. With several
// modal layers up, the one drawn last takes the input. An optional backdrop (a dimming node
// drawn below the layer) is shown and hidden with it.
class Modal : public Cloneable<Modal> {
public:
    explicit Modal(Node* backdrop = nullptr);

    Node* backdrop() const { return m_backdrop.get(); }
    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Weak<Node> m_backdrop;
};

} // namespace engine
