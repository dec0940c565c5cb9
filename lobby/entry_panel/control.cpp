/*
 * Plays the game-entry panel as a chain of tweens: onEnable draws a tip and a picture and fades
 * the picture, showTip enlarges and moves the tip box, and finish hides the panel and restores
 * what the tweens changed. m_showing numbers the showings, so that a tween's end acts only for the
 * showing that started it. Missing widgets shorten the chain but do not stop it.
 */
#include "lobby/entry_panel/control.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/markup.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "lobby/entry_panel/tips.h"
#include "lobby/openers/fan_page.h"
#include "platform/services.h"

namespace lobby {

// The fan page address is read once, here; tips is const, so a later change of address does not
// reach this panel.
EnterGameControl::EnterGameControl() : tips(entryPanelTips(fanPageAddress())) {}

engine::Image* EnterGameControl::mainPicture() const
{
    return etgImgs.empty() ? nullptr : etgImgs[0].get();
}

engine::Node* EnterGameControl::tipBox() const
{
    return etgRtfs.empty() ? nullptr : etgRtfs[0].get();
}

engine::Text* EnterGameControl::tipText() const
{
    return txts.empty() ? nullptr : txts[0].get();
}

void EnterGameControl::onEnable()
{
    // If showing 1 is hidden and the panel opens again as 2, the late end of the first fade
    // compares 1 with 2 and does nothing.
    const int showing = ++m_showing;
    auto& random = platform::services().random();
    m_tip = random.integer(0, int(tips.size()));
    const int picture = random.integer(0, 4);
    engine::Image* image = mainPicture();
    if (image && picture < imgs.size())
        image->setSprite(imgs[picture]);
    // With no picture to fade there is no tween whose end could call showTip, so it is called
    // directly.
    if (!image || !image->node()) {
        showTip();
        return;
    }
    // The alive token is tested first: once the component is destroyed, m_showing and
    // isActiveAndEnabled must not be touched through this.
    engine::tween::color(image->node(), colorAt(2), kFadeSeconds).onComplete([this, showing, alive = aliveToken()] {
        if (!alive.expired() && showing == m_showing && isActiveAndEnabled())
            showTip();
    });
}

void EnterGameControl::showTip()
{
    const int showing = m_showing;
    engine::Text* text = tipText();
    if (text && m_tip >= 0 && m_tip < tips.size()) {
        text->setRichText(true);
        // Only the red prefix is meant as markup; the tip is escaped so that signs in it, or in
        // the fan page address, appear as plain text.
        text->setText(QStringLiteral("<color=red>Chú ý: </color>") + engine::escapeMarkup(tips[m_tip]));
        if (text->node())
            text->node()->setActive(true);
    }
    engine::Node* box = tipBox();
    if (!box) {
        finish();
        return;
    }
    box->setActive(true);
    // Grows from the current scale, 1.0 to 1.5; without the reset in finish the next showing would
    // go from 1.5 to 2.25.
    engine::tween::scale(box, box->scale() * 1.5, kTipSeconds);
    engine::tween::move(box, QPointF(0, 250), kTipSeconds).onComplete([this, showing, alive = aliveToken()] {
        if (!alive.expired() && showing == m_showing && isActiveAndEnabled())
            finish();
    });
}

void EnterGameControl::finish()
{
    node()->setActive(false);
    if (engine::Node* box = tipBox()) {
        box->setPosition(-207, 250);
        box->setScale(1.0);
        box->setActive(false);
    }
    if (engine::Image* image = mainPicture(); image && image->node())
        image->node()->setColor(colorAt(1));
    if (engine::Text* text = tipText(); text && text->node())
        text->node()->setActive(false);

    engine::Engine* eng = engine::Engine::current();
    // Without an engine the name is empty, matches none of the scenes below, and the guide is
    // still considered.
    const QString scene = eng ? eng->scenes().activeScene() : QString();
    if (scene == u"Lobby" || scene == u"MiniPoker" || scene == u"Xeng")
        return;
    // An unset preference counts as 0, so the guide is shown until another value is stored.
    if (engine::Preferences::getInt(QStringLiteral("needGuide"), 0) != 0)
        return;
    // The first-play guide is the game's own; a scene without one shows nothing.
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    if (shell && shell->loadingGojList.has(kGuideSlot))
        shell->loadingGojList.get(kGuideSlot)->setActive(true);
}

} // namespace lobby
