/*
 * Runs the floating button that opens the list of mini games. Clicks and drags arrive at the root
 * and are filtered by onButton, so only those begun on the button count; a drag ends in snap(),
 * which docks the button at the left or right edge. show() and close() toggle the list and its
 * dimming, with m_listOpen and m_dragging deciding what a gesture may do. buildLauncher creates
 * the nodes, leaves out games without a window in the catalog, and shows the root only while the
 * player is logged in.
 */
#include "minigames/windows/launcher.h"

#include "core/services/app_state.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "entry/game_catalog.h"
#include "entry/openers/window_openers.h"
#include "entry/floating_cover.h"
#include "entry/shell_style.h"

namespace minigames {

namespace {

constexpr double kButtonSize = 100;
constexpr double kIconSize = 90;
// Leaves a gap of 14 between icons 90 wide.
constexpr double kIconStep = 104;
const QColor kButtonLook{214, 120, 36};
const QColor kButtonDragged{250, 190, 90};

// The games the list offers, in its order: its mark and the catalog's key.
struct Offer {
    // Must match a key in the catalog: an offer that windowGame does not find gets no icon and
    // takes no room.
    const char* gameKey;
    const char* mark;
};
constexpr Offer kOffers[] = {
    {"taixiu", "TX"}, {"baucua", "BC"}, {"minipoker", "MP"}, {"caothap", "CT"}, {"luckywheel", "VQ"}, {"eggbreak", "ĐT"},
};

engine::Weak<MiniGameController>& current()
{
    static engine::Weak<MiniGameController> launcher;
    return launcher;
}

} // namespace

MiniGameController* MiniGameController::instance()
{
    return current().get();
}

MiniGameController::MiniGameController(const Parts& parts) : m_parts(parts) {}

void MiniGameController::awake()
{
    current() = engine::Weak<MiniGameController>(this);
}

void MiniGameController::onDestroy()
{
    if (current().get() == this)
        current() = {};
}

void MiniGameController::onDisable()
{
    // Gone with the player's log-out: the list is closed when it comes back.
    m_dragging = false;
    // Switched off directly, not through close(), which hides the list only when its tween ends.
    m_listOpen = false;
    if (m_parts.gamesPanel)
        m_parts.gamesPanel->setActive(false);
    if (m_parts.blackPanel)
        m_parts.blackPanel->setActive(false);
}

// Takes the button's centre and keeps it half a width inside the screen. On a 1280 x 720 screen
// with w = 100, y is held between 50 and 670; an x up to 615 docks left at 50, anything above
// docks right at 1230.
MiniGameController::Docked MiniGameController::dock(QPointF p, double w, QSizeF screen)
{
    double y = p.y();
    if (y >= screen.height() - w / 2)
        y = screen.height() - w / 2;
    if (y <= w / 2)
        y = w / 2;
    if (p.x() > (screen.width() - w / 2) / 2)
        return {QPointF(screen.width() - w / 2, y), false};
    return {QPointF(w / 2, y), true};
}

void MiniGameController::show()
{
    if (m_dragging)
        return;
    if (m_listOpen) {
        if (auto* b = m_parts.button ? m_parts.button->getComponent<engine::Image>() : nullptr)
            b->setColor(kButtonLook);
        close();
        return;
    }
    engine::Node* list = m_parts.gamesPanel;
    if (!list || !m_parts.button)
        return;
    if (m_parts.blackPanel)
        m_parts.blackPanel->setActive(true);
    list->setActive(true);
    // The list is raised first and the button after it, so the button stays on top and can be
    // clicked to close.
    list->setAsLastSibling();
    m_parts.button->setAsLastSibling();
    list->setWorldPosition(m_parts.button->worldPosition());
    const double m = mirror();
    // The icons take the same horizontal factor as the list; when it is -1 the two cancel out and
    // the marks are not drawn backwards.
    for (const auto& icon : list->children())
        icon->setScale(QPointF(m, 1));
    // A closing tween still running would go on shrinking the list and switch it off at its end.
    engine::tween::kill(list);
    list->setScale(QPointF(0.01 * m, 0.1));
    engine::tween::scale(list, QPointF(m, 1), 0.5).ease(engine::Ease::OutBack);
    m_listOpen = true;
}

void MiniGameController::close()
{
    if (engine::Node* list = m_parts.gamesPanel) {
        engine::tween::kill(list);
        engine::Weak<engine::Node> handle(list);
        engine::tween::scale(list, QPointF(0.01 * mirror(), 0.1), 0.2).onComplete([handle] {
            if (engine::Node* l = handle.get())
                l->setActive(false);
        });
    }
    if (m_parts.blackPanel)
        m_parts.blackPanel->setActive(false);
    // Cleared at once, while the list is still shrinking: a click within those 0.2 s opens it
    // again.
    m_listOpen = false;
}

void MiniGameController::onPointerClick(const engine::PointerEvent& event)
{
    if (onButton(event.position))
        show();
}

bool MiniGameController::onButton(QPointF world) const
{
    const engine::Node* hit = engine() ? engine()->input().hitTest(world) : nullptr;
    // The hit may be the button's own mark, so its descendants count too.
    return hit && m_parts.button && (hit == m_parts.button || m_parts.button->isAncestorOf(hit));
}

void MiniGameController::onBeginDrag(const engine::PointerEvent& event)
{
    // Judged by where the press began, since the pointer may have left the button by the time the
    // drag is recognised.
    if (!onButton(event.pressPosition))
        return; // a drag over the list or the dimming moves nothing
    // Set only after onButton found the button, so onDrag and snap() use m_parts.button without a
    // check while it is true.
    m_dragging = true;
    if (auto* b = m_parts.button ? m_parts.button->getComponent<engine::Image>() : nullptr)
        b->setColor(kButtonDragged);
}

void MiniGameController::onDrag(const engine::PointerEvent& event)
{
    if (!m_dragging)
        return;
    if (m_listOpen) {
        // This also ends the drag: m_dragging becomes false, and the rest of the gesture does
        // nothing.
        snap(); // docked while its list is open
        return;
    }
    m_parts.button->setWorldPosition(event.position);
}

void MiniGameController::onEndDrag(const engine::PointerEvent&)
{
    if (m_dragging)
        snap();
}

void MiniGameController::snap()
{
    if (auto* b = m_parts.button ? m_parts.button->getComponent<engine::Image>() : nullptr)
        b->setColor(kButtonLook);
    const Docked d = dock(m_parts.button->worldPosition(), m_parts.button->size().width(),
                          engine::Engine::referenceSize());
    m_dockedLeft = d.left;
    m_parts.button->setWorldPosition(d.position);
    m_dragging = false;
}

engine::Node* buildLauncher(engine::Node& layer)
{
    namespace style = entry::style;
    engine::Layout root(&layer, "LauncherRoot");
    root.stretch();
    MiniGameController::Parts parts;
    engine::Layout& parent = root;

    engine::Layout dim = parent.add(QStringLiteral("LauncherDim"));
    dim.stretch().rect(QColor(0, 0, 0, 120)).active(false);
    dim.component<entry::FloatingCover>();
    parts.blackPanel = dim.node();

    // Counted ahead of the icons, because the list's width and pivot depend on how many there will
    // be.
    int offered = 0;
    for (const Offer& o : kOffers)
        offered += entry::windowGame(QString::fromLatin1(o.gameKey)) ? 1 : 0;
    // Six games give 6 * 104 + 100 = 724, the extra 100 being the room for the button at the right
    // end. The pivot is then 1 - 50 / 724, about 0.93, the centre of that room.
    const double listWidth = offered * kIconStep + kButtonSize;
    engine::Layout list = parent.add(QStringLiteral("LauncherList"));
    // Its pivot sits on the button: the list reaches away from the edge it is docked at.
    list.size(listWidth, kIconSize + 30).pivot(1 - kButtonSize / 2 / listWidth, 0.5).rect(style::kPanel, 40)
        .active(false);
    int i = 0;
    for (const Offer& o : kOffers) {
        const entry::GameRow* row = entry::windowGame(QString::fromLatin1(o.gameKey));
        if (!row)
            continue;
        engine::Layout icon = list.add(QStringLiteral("Icon_") + row->gameKey);
        // Icons run from right to left: at a width of 724 the first sits at x = 210, next to the
        // button, the second at 106 and the sixth at -310.
        icon.pos(listWidth / 2 - kButtonSize - kIconStep / 2 - i * kIconStep, 0).size(kIconSize, kIconSize)
            .rect(QColor(44, 66, 112), kIconSize / 2);
        icon.add(QStringLiteral("Mark")).stretch().plainText(QString::fromUtf8(o.mark), 30, style::kTitle);
        auto* button = icon.component<engine::Button>();
        // The key is copied into the handler, so a later click does not rely on the row's pointer.
        const QString key = row->gameKey;
        button->addOnClick([key] {
            if (entry::WindowOpeners* w = entry::WindowOpeners::instance())
                w->open(key);
            if (MiniGameController* l = MiniGameController::instance())
                l->close();
        });
        // Counts only the icons made, so a skipped game leaves no hole.
        ++i;
    }
    parts.gamesPanel = list.node();

    engine::Layout button = parent.add(QStringLiteral("Launcher"));
    button.size(kButtonSize, kButtonSize).rect(kButtonLook, kButtonSize / 2);
    button.add(QStringLiteral("Mark")).stretch().text(QStringLiteral("<b>MINI</b>"), 24, style::kBody);
    parts.button = button.node();
    auto* control = root.component<MiniGameController>(parts);
    const QSizeF screen = engine::Engine::referenceSize();
    // An x at the full screen width makes dock() choose the right edge.
    button.node()->setWorldPosition(MiniGameController::dock({screen.width(), screen.height() * 0.6}, kButtonSize, screen).position);
    // The dimming closes the list.
    auto* dimTap = dim.component<engine::Button>();
    engine::Weak<MiniGameController> handle(control);
    dimTap->addOnClick([handle] {
        if (MiniGameController* c = handle.get())
            c->close();
    });
    // Only a logged-in player has the mini games.
    engine::Node* rootNode = root.node();
    rootNode->setActive(services::AppState::instance().isLoggedIn);
    if (engine::Engine* eng = layer.engine())
        eng->addFrameCallback(rootNode, [rootNode](double) {
            const bool shown = services::AppState::instance().isLoggedIn;
            if (rootNode->activeSelf() != shown)
                rootNode->setActive(shown);
        });
    return rootNode;
}

} // namespace minigames
