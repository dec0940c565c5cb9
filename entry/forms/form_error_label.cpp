/*
 * Shows a form's error label and starts the fade that ends by hiding it.
 */
#include "entry/forms/form_error_label.h"

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/text.h"

namespace entry {

void showFormError(engine::Text* label, const QString& fadeId, const QColor& color, const QString& text)
{
    // Stops the earlier fade first, so that it can't keep dimming a label that is being shown
    // again.
    engine::tween::killById(fadeId);
    if (!label)
        return;
    engine::Node* node = label->node();
    if (!text.isEmpty())
        label->setText(text);
    QColor opaque = color.isValid() ? color : label->color();
    opaque.setAlphaF(1.0);
    label->setColor(opaque);
    node->setOpacity(1.0);
    node->setActive(true);
    // The node may be destroyed during the fade, so the callback holds it weakly.
    engine::Weak<engine::Node> weak(node);
    engine::tween::fade(node, 0.0, kFormErrorFadeSeconds).id(fadeId).onComplete([weak] {
        if (engine::Node* n = weak.get())
            n->setActive(false);
    });
}

} // namespace entry
