#pragma once

#include "core/ui/layer_manager.h"
#include "engine/object.h"

#include <vector>

namespace ui {

class Touchable;

// Drags several windows at once, one finger each. `touchingGO` lists the windows being
// dragged in the order their fingers went down; each carries its place in that list as its
// `touchID` and follows its finger every frame.
class MultipleManager : public LayerManager {
public:
    void setDraggableMiniGameList(const std::vector<Touchable*>& windows);
    std::vector<Touchable*> draggableMiniGameList() const;
    std::vector<Touchable*> touchingGO() const;

    void AddTouchingGO(Touchable* window);
    void RemoveTouchingGO(Touchable* window);

protected:
    void start() override;
    void update(double dt) override;
    void onDestroy() override;

private:
    void subscribe();
    void unsubscribe();
    void renumber();
    static std::vector<Touchable*> live(const std::vector<engine::Weak<Touchable>>& list);

    std::vector<engine::Weak<Touchable>> m_draggable;
    std::vector<engine::Weak<Touchable>> m_touching;
    bool m_started = false;
};

} // namespace ui
