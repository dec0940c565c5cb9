#pragma once

#include "engine/component.h"
#include "engine/input.h"

#include <QPointF>
#include <QSizeF>

namespace engine {
class Node;
}

namespace minigames {

// The floating launcher: a round button over the lobby that opens and closes the list of
// mini games beside itself, can be dragged anywhere and docks at the nearer side edge; at
// the left edge its list opens mirrored, each icon mirrored back. Shown to a logged-in player.
// Its node holds the button, the list and the dimming; a drag moves it only from the button.
class MiniGameController : public engine::Component,
                           public engine::PointerClickHandler,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::EndDragHandler {
public:
    struct Parts {
        engine::Node* button = nullptr;     // what the player taps and drags
        engine::Node* blackPanel = nullptr; // the dimming behind the open list
        engine::Node* gamesPanel = nullptr; // the list
    };
    struct Docked {
        QPointF position;
        bool left = false;
    };

    static MiniGameController* instance();
    explicit MiniGameController(const Parts& parts);

    // Bound to the tap: opens the list, or closes it when open.
    void show();
    void close();

    bool listOpen() const { return m_listOpen; }
    bool dragging() const { return m_dragging; }
    bool dockedLeft() const { return m_dockedLeft; }

    // Where a launcher of width `w` dropped at `p` docks on a screen of `screen`.
    static Docked dock(QPointF p, double w, QSizeF screen);

    void onPointerClick(const engine::PointerEvent& event) override;
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void snap();
    bool onButton(QPointF world) const;
    double mirror() const { return m_dockedLeft ? -1 : 1; }

    Parts m_parts;
    bool m_dragging = false;
    bool m_listOpen = false;
    bool m_dockedLeft = false;
};

// Builds the launcher, docked at the right edge, into the mini-game layer; returns the node
// holding it, its list and the dimming.
engine::Node* buildLauncher(engine::Node& layer);

} // namespace minigames
