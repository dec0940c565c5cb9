/*
 * Plays the dialog's opening and closing as paired scale and opacity tweens on the component's own
 * node.
 */
#include "entry/dialog_anim.h"

#include "engine/node.h"
#include "engine/tween.h"
#include "entry/shell_log.h"

#include <QDebug>

namespace entry {

bool DialogAnim::play(const QString& name)
{
    engine::Node* dialog = node();
    if (name == u"DialogAnim") {
        engine::tween::kill(dialog);
        dialog->setActive(true);
        // Starting values are set each time, because a roll-back leaves the node small and
        // transparent.
        dialog->setScale(kClosedScale);
        dialog->setOpacity(0);
        engine::tween::scale(dialog, 1.0, kSeconds).ease(engine::Ease::OutBack);
        engine::tween::fade(dialog, 1.0, kSeconds).ease(engine::Ease::OutQuad);
        return true;
    }
    if (name == u"DialogAnimRollBack") {
        engine::tween::kill(dialog);
        if (!dialog->activeSelf())
            return true; // nothing shown to roll back
        // The node may be destroyed while it shrinks, so the callback holds it weakly.
        engine::Weak<engine::Node> weak(dialog);
        engine::tween::fade(dialog, 0.0, kSeconds).ease(engine::Ease::InQuad);
        // Both tweens last equally long, so hiding on the end of this one also finds the fade
        // done.
        engine::tween::scale(dialog, kClosedScale, kSeconds).ease(engine::Ease::InBack).onComplete([weak] {
            if (engine::Node* n = weak.get())
                n->setActive(false);
        });
        return true;
    }
    qCWarning(lcShell).noquote() << "DialogAnim: no animation named" << name;
    return false;
}

bool DialogAnim::isPlaying() const
{
    // True for a tween on this node whoever started it, not just for the two above.
    return engine::tween::isTweening(node());
}

} // namespace entry
