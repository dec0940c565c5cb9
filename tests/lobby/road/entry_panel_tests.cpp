/*
 * Builds the entry panel in a bare engine, without shell or server, and follows it from activation
 * until it closes itself. Time passes only through step(), so the moments checked depend on
 * simulated seconds and not on the speed of the machine.
 */
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/widgets/text.h"
#include "lobby/entry_panel/control.h"
#include "lobby/entry_panel/layout.h"

#include <QImage>

#include <gtest/gtest.h>

namespace lobby {
namespace {

// Advances in frames of 1/60 s rather than one large step, so fades and timers run as they would
// frame by frame.
void step(engine::Engine& engine, double seconds)
{
    for (double done = 0; done < seconds; done += 1.0 / 60)
        engine.step(1.0 / 60);
}

TEST(RoadEntryPanel, PlaysATipAndClosesItself)
{
    engine::Engine engine;
    engine.scenes().registerScene(QStringLiteral("Lobby"), [](engine::Node& root) {
        buildEntryPanel(*root.createChild(QStringLiteral("Layer")));
    });
    engine.scenes().load(QStringLiteral("Lobby"));
    engine.step(1.0 / 60);
    engine::Node* panel = engine.find(u"Layer/EnterGamePanel");
    ASSERT_NE(panel, nullptr);
    auto* control = panel->getComponent<EnterGameControl>();
    ASSERT_EQ(control->tips.size(), 28);
    EXPECT_EQ(control->tips[24], QString::fromUtf8("Điểm VIP  nhận được khi người chơi nạp thẻ."));

    panel->setActive(true);
    // At 1.2 s the 0.5 s fade is over and the tip has about 1.3 s left. The later 1.5 s bring the
    // total to 2.7 s, just past the end at 2.5 s.
    step(engine, 1.2);
    const engine::Text* tip = engine.find(u"Layer/EnterGamePanel/TipBox/Tip")->getComponent<engine::Text>();
    ASSERT_GE(control->shownTip(), 0);
    EXPECT_TRUE(tip->node()->activeInHierarchy());
    EXPECT_TRUE(tip->text().startsWith(QStringLiteral("<color=red>Chú ý: </color>")));
    const QImage shot = engine::renderImage(engine, QSize(1706, 960));
    ASSERT_FALSE(shot.isNull());
    shot.save(QStringLiteral("/tmp/road_entry_panel.png"));

    // 0.5 s of fade and 2 s of tip: closed, its box back in place.
    step(engine, 1.5);
    EXPECT_FALSE(panel->activeSelf());
    engine::Node* box = engine.find(u"Layer/EnterGamePanel/TipBox");
    EXPECT_EQ(box->position(), QPointF(-207, 250));
    EXPECT_FALSE(box->activeSelf());
}

} // namespace
} // namespace lobby
