/*
 * Builds the screen the slide tests work on and reads back what a player would see of it. The
 * constructor loads the lobby scene first, because the shell must exist before its node list can
 * be filled, then creates the layers and hands them to the openers. The query methods look at the
 * nodes afresh on each call, so they follow the clock.
 */
#include "tests/lobby/road/slides_world.h"

#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/forms/account_forms.h"
#include "entry/forms/forms_layout.h"
#include "entry/shell.h"

namespace lobby::test {

namespace {
// Gives an empty string when the child or its text is missing, so a badly built row shows up as a
// failed comparison and not as a crash.
QString textOf(engine::Node* row, const char* name)
{
    engine::Node* child = row->findChild(QString::fromLatin1(name));
    auto* text = child ? child->getComponent<engine::Text>() : nullptr;
    return text ? text->text() : QString();
}
} // namespace

SlidesWorld::SlidesWorld()
{
    m_road.loadScene(QStringLiteral("Lobby"));
    engine::Node* screen = m_road.engine().root().createChild(QStringLiteral("SlidesScreen"));
    engine::Node* area = screen->createChild(QStringLiteral("SlideArea"));
    area->setSize(220, 560);
    m_parts = buildSlideLayout(*area);
    FeatureOpeners::Parts openerParts;
    for (int i = 0; i < 4; ++i) {
        m_layers[std::size_t(i)] = screen->createChild(QStringLiteral("Layer%1").arg(i));
        openerParts.layers[std::size_t(i)] = m_layers[std::size_t(i)];
    }
    // Layers 1 and 2 keep their default place. These two start elsewhere, which lets tests tell a
    // layer that has returned from one that never moved.
    m_layers[0]->setPosition(0, -10);
    m_layers[3]->setPosition(0, 60);
    m_openers = screen->addComponent<FeatureOpeners>(openerParts);
    m_slide = screen->addComponent<TopSlide>(m_parts);
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    m_shortcut = screen->createChild(QStringLiteral("Shortcut"));
    m_eventsButton = screen->createChild(QStringLiteral("EventsButton"));
    shell->loadingGojList.set(FeatureOpeners::kShortcutSlot, m_shortcut);
    shell->loadingGojList.set(FeatureOpeners::kEventsButtonSlot, m_eventsButton);
}

bool SlidesWorld::loginFormShown() const
{
    engine::Node* form = entry::AccountForms::instance()->layout().loginForm;
    return form && form->activeInHierarchy();
}

QStringList SlidesWorld::rows() const
{
    QStringList shown;
    for (const auto& child : m_parts.rows->children())
        if (child.get() != m_parts.rowTemplate && child->activeSelf() && !child->isDestroying())
            shown << textOf(child.get(), "Title") + QLatin1Char(' ') + textOf(child.get(), "Value");
    return shown;
}

} // namespace lobby::test
