/*
 * Turns pointer, scroll and key input into calls on the handler components of nodes. A press finds
 * its target by searching the tree from the topmost node down and remembers which node was pressed
 * and which may be dragged; later moves and the release act on those remembered nodes. While a
 * modal layer is active, hit tests start at its node and input for nodes outside it is held back.
 * Handlers may destroy nodes, so targets are kept as weak references and looked up again before
 * use.
 */
#include "engine/input.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/modal.h"
#include "engine/node.h"

#include <QDebug>
#include <QLineF>
#include <algorithm>

namespace engine {

namespace {

template <class H>
bool handles(const Node* n)
{
    for (const auto& c : n->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()))
            return true;
    return false;
}

// Climbs from the node that was hit, so a press on a label inside a button reaches the button.
template <class H>
Node* firstHandler(Node* from)
{
    for (Node* n = from; n; n = n->parent())
        if (handles<H>(n))
            return n;
    return nullptr;
}

// Every enabled component of the node taking the event gets it, in component order.
template <class H, class F>
void send(Node* n, F f)
{
    // Lets callers pass on the result of firstHandler without checking it.
    if (!n)
        return;
    // Collected before any call, since a handler may add or remove components. Each is checked
    // again below, so one destroyed or disabled by an earlier handler is skipped.
    std::vector<Weak<Component>> targets;
    for (const auto& c : n->components())
        if (dynamic_cast<H*>(c.get()))
            targets.emplace_back(c.get());
    for (auto& w : targets)
        if (Component* c = w.get(); c && c->isActiveAndEnabled()) {
            try {
                f(*dynamic_cast<H*>(c));
            } catch (const std::exception& ex) {
                qCWarning(lcEngine) << "engine: input handler failed:" << ex.what();
            }
        }
}

bool isHitTarget(const Node* n)
{
    for (const auto& c : n->components())
        if (auto* h = dynamic_cast<const HitTarget*>(c.get()); h && c->isActiveAndEnabled() && h->isHitTarget())
            return true;
    return false;
}

// Searches children last to first and the node itself after them, the reverse of drawing order, so
// the first hit is the topmost one.
Node* hit(const Node* n, QPointF world, const QTransform& parentWorld)
{
    if (!n->activeSelf() || n->isDestroying())
        return nullptr;
    const QTransform w = n->localTransform() * parentWorld;
    bool invertible = false;
    const QTransform inv = w.inverted(&invertible);
    // A node scaled to zero has no inverse transform and counts as not containing the point.
    const bool inside = invertible && n->rect().contains(inv.map(world));
    // Clipping cuts off the whole subtree outside the rect; without it, children that stick out of
    // their parent can still be hit.
    if (n->clipsChildren() && !inside)
        return nullptr;
    const auto& kids = n->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (Node* h = hit(it->get(), world, w))
            return h;
    return inside && isHitTarget(n) ? const_cast<Node*>(n) : nullptr;
}

// The nodes from the root down to `n`.
std::vector<const Node*> lineage(const Node* n)
{
    std::vector<const Node*> out;
    for (; n; n = n->parent())
        out.push_back(n);
    std::reverse(out.begin(), out.end());
    return out;
}

// Whether `a` is drawn after (above) `b`: a child after its parent, a later sibling's subtree
// after an earlier one's.
bool drawnAfter(const Node* a, const Node* b)
{
    const std::vector<const Node*> la = lineage(a);
    const std::vector<const Node*> lb = lineage(b);
    size_t i = 0;
    while (i < la.size() && i < lb.size() && la[i] == lb[i])
        ++i;
    // One path is the start of the other, so the longer one belongs to the descendant, which is
    // drawn later. For the same node the lengths are equal and the answer is false.
    if (i == la.size() || i == lb.size())
        return la.size() > lb.size();
    // The paths part here, at two children of one parent. For root/A/x and root/B, with A at index
    // 0 and B at 1, x is not drawn after B.
    return la[i]->siblingIndex() > lb[i]->siblingIndex();
}

// Gives null for an owner that is neither a node nor a component, which reachable() refuses while
// a modal layer is up.
const Node* ownerNode(const Object* owner)
{
    if (const auto* n = dynamic_cast<const Node*>(owner))
        return n;
    if (const auto* c = dynamic_cast<const Component*>(owner))
        return c->node();
    return nullptr;
}

} // namespace

QPointF Input::fromScreen(QPointF yDown)
{
    // The reference height is 960, so a screen y of 0 becomes 960 and 960 becomes 0.
    return {yDown.x(), Engine::kReferenceHeight - yDown.y()};
}

Node* Input::hitTest(QPointF world) const
{
    // The search starts below the top of the tree, so it needs the world transform of everything
    // above the layer.
    if (const Node* layer = modalRoot()) {
        const Node* above = layer->parent();
        return hit(layer, world, above ? above->worldTransform() : QTransform());
    }
    const Node& root = m_engine.root();
    const QTransform parent; // the root has no parent
    return hit(&root, world, parent);
}

void Input::pointerDown(int pointerId, QPointF world)
{
    // A second press without a release first finishes the earlier one, so its nodes still get
    // their pointer-up and end of drag.
    if (m_pointers.count(pointerId))
        pointerUp(pointerId, world);
    // The extra press gets no entry, so its later moves and release are ignored as well.
    if (!m_multiTouch && !m_pointers.empty())
        return;
    Node* target = hitTest(world);
    Pointer p;
    p.pressPosition = world;
    p.lastPosition = world;
    const PointerEvent ev{pointerId, world, world, {}};

    Component* focused = m_focus.get();
    // Focus is dropped when the press hits nothing, lands outside the focused node's subtree, or a
    // modal layer has cut that node off.
    if (focused && (!target || !reachable(focused->node()) || !(target == focused->node() || focused->node()->isAncestorOf(target))))
        setFocus(nullptr);

    if (Node* down = firstHandler<PointerDownHandler>(target)) {
        send<PointerDownHandler>(down, [&](auto& h) { h.onPointerDown(ev); });
        p.pressNode = down;
    } else {
        // Nobody takes the press itself, so the nearest click handler is remembered for the
        // release.
        p.pressNode = firstHandler<PointerClickHandler>(target);
    }
    // A begin-drag handler further up wins over a plain drag handler closer to the target.
    Node* dragNode = firstHandler<BeginDragHandler>(target);
    if (!dragNode)
        dragNode = firstHandler<DragHandler>(target);
    p.dragNode = dragNode;
    m_pointers[pointerId] = p;
}

void Input::pointerMove(int pointerId, QPointF world)
{
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end())
        return;
    Pointer& p = it->second;
    const PointerEvent ev{pointerId, world, p.pressPosition, world - p.lastPosition};
    // Updated before the checks below, so each delta covers a single move even when earlier moves
    // were held back.
    p.lastPosition = world;
    // A modal layer that came up during the press keeps what lies beneath it from moving.
    if (!reachable(p.dragNode.get()))
        return;
    // Measured from the press, not the last move, so slow movement adds up. The move that crosses
    // the threshold sends both the begin and a first drag.
    if (!p.dragging && p.dragNode && QLineF(p.pressPosition, world).length() >= m_dragThreshold) {
        p.dragging = true;
        if (p.pressNode && p.pressNode.get() != p.dragNode.get()) {
            // The press turned into a drag of something else: no click for the pressed node.
            send<PointerUpHandler>(p.pressNode.get(), [&](auto& h) { h.onPointerUp(ev); });
            // Cleared so that the release sends neither a second pointer-up nor a click. A node
            // that is both pressed and dragged keeps its press.
            p.pressNode.reset();
        }
        send<BeginDragHandler>(p.dragNode.get(), [&](auto& h) { h.onBeginDrag(ev); });
    }
    if (p.dragging)
        send<DragHandler>(p.dragNode.get(), [&](auto& h) { h.onDrag(ev); });
}

void Input::pointerUp(int pointerId, QPointF world)
{
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end())
        return;
    // Brings the drag to the release point first, which may also be the move that starts it.
    if (it->second.lastPosition != world)
        pointerMove(pointerId, world);
    // Copied and erased before any handler runs, so a handler may start a new press with the same
    // id.
    const Pointer p = it->second;
    m_pointers.erase(it);
    const PointerEvent ev{pointerId, world, p.pressPosition, {}};
    if (Node* press = p.pressNode.get()) {
        send<PointerUpHandler>(press, [&](auto& h) { h.onPointerUp(ev); });
        Node* over = hitTest(world);
        // The pressed node is looked up again because its pointer-up handler may have destroyed
        // it. A click needs the release to land on that node or inside it.
        if (p.pressNode && over && reachable(press) && (over == press || press->isAncestorOf(over)))
            send<PointerClickHandler>(p.pressNode.get(), [&](auto& h) { h.onPointerClick(ev); });
    }
    if (p.dragging)
        send<EndDragHandler>(p.dragNode.get(), [&](auto& h) { h.onEndDrag(ev); });
}

void Input::scroll(QPointF world, QPointF delta)
{
    const PointerEvent ev{-1, world, world, {}};
    send<ScrollHandler>(firstHandler<ScrollHandler>(hitTest(world)), [&](auto& h) { h.onScroll(ev, delta); });
}

void Input::key(const KeyEvent& event)
{
    // The focused component is asked first; the listeners hear the key only if it does not take
    // it.
    if (Component* c = m_focus.get(); c && reachable(c->node())) {
        if (auto* k = dynamic_cast<KeyHandler*>(c); k && c->isActiveAndEnabled() && k->onKey(event))
            return;
    }
    const bool underModal = modalRoot() != nullptr;
    // A copy is walked, because a listener may add others while it runs; those hear the next key.
    auto listeners = m_keyListeners;
    for (auto& l : listeners) {
        if (l.hasOwner && !l.owner)
            continue;
        // A listener without an owner has no node, so it is silent while a modal layer is up.
        if (underModal && !reachable(ownerNode(l.owner.get())))
            continue;
        // Listeners are asked in the order they were added, and the first to return true keeps the
        // key from the rest.
        if (l.call(event))
            break;
    }
    std::erase_if(m_keyListeners, [](const KeyListener& l) { return l.hasOwner && !l.owner; });
}

void Input::click(QPointF world, int pointerId)
{
    pointerDown(pointerId, world);
    pointerUp(pointerId, world);
}

void Input::drag(QPointF from, QPointF to, int steps, int pointerId)
{
    pointerDown(pointerId, from);
    steps = std::max(1, steps);
    // From x = 0 to x = 100 in 4 steps, the moves go to 25, 50, 75 and 100.
    for (int i = 1; i <= steps; ++i)
        pointerMove(pointerId, from + (to - from) * (double(i) / steps));
    pointerUp(pointerId, to);
}

namespace {
// The hit target at a node's centre is the node itself, a part of it or what holds it.
bool sameTarget(const Node* over, const Node* node)
{
    return over == node || node->isAncestorOf(over) || over->isAncestorOf(node);
}
} // namespace

bool Input::clickNode(const Node* node)
{
    if (!node || !node->activeInHierarchy() || !reachable(node))
        return false;
    const QPointF centre = node->localToWorld(node->rect().center());
    Node* over = hitTest(centre);
    // Nothing is sent when something else lies on top. A true result means the click was sent, not
    // that a handler took it.
    if (!over || !sameTarget(over, node))
        return false;
    click(centre);
    return true;
}

bool Input::uncovered(const Node* node) const
{
    if (!node || !node->activeInHierarchy() || !reachable(node))
        return false;
    // A target drawn below the node (the table under a text) does not hide it.
    const Node* over = hitTest(node->localToWorld(node->rect().center()));
    // Hitting nothing counts as uncovered, so a node that takes no hits can pass here while
    // clickNode refuses it.
    return !over || sameTarget(over, node) || !drawnAfter(over, node);
}

void Input::setFocus(Component* keyTarget)
{
    Component* old = m_focus.get();
    if (old == keyTarget)
        return;
    // Changed before the old component is told, so its onFocusLost already sees the new focus and
    // may set another.
    m_focus = keyTarget;
    if (auto* k = dynamic_cast<KeyHandler*>(old))
        k->onFocusLost();
}

void Input::addKeyListener(const Object* owner, std::function<bool(const KeyEvent&)> listener)
{
    m_keyListeners.push_back({owner != nullptr, Weak<Object>(const_cast<Object*>(owner)), std::move(listener)});
}

void Input::addModal(Modal* layer)
{
    if (layer && std::find(m_modals.begin(), m_modals.end(), layer) == m_modals.end())
        m_modals.emplace_back(layer);
}

Node* Input::modalRoot() const
{
    // A layer found inactive is dropped for good, so it must be added again when it next shows.
    std::erase_if(m_modals, [](const Weak<Modal>& m) { return !m || !m->isActiveAndEnabled(); });
    Node* top = nullptr;
    // The layer drawn on top wins, whatever the order in which they were added.
    for (const Weak<Modal>& m : m_modals)
        if (Node* n = m->node(); !top || drawnAfter(n, top))
            top = n;
    return top;
}

bool Input::reachable(const Node* node) const
{
    const Node* layer = modalRoot();
    // With no modal layer everything is reachable, even null; with one, null is not.
    return !layer || (node && (node == layer || layer->isAncestorOf(node)));
}

} // namespace engine
