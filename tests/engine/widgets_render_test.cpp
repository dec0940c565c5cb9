/*
 * Builds one panel with a button, title, toggle, slider, scrolling list and input field, renders
 * it once and compares pixels with the expected colours. Sample points are computed from each
 * node's rect, so they follow the layout instead of being fixed in the image. Setup comes first,
 * then one engine step, then the render and the checks.
 */
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/list_layout.h"
#include "engine/widgets/list_template.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

using namespace engine;

namespace {

// Sum of the channel differences, from 0 for equal colours to 765 for black against white; alpha
// is ignored.
int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

Node* box(Node* parent, const QString& name, QPointF at, QSizeF size, const QColor& color)
{
    Node* n = parent->createChild(name);
    n->setPosition(at);
    n->setSize(size);
    n->addComponent<Image>()->setColor(color);
    return n;
}

// A panel holding one of each widget, rendered: each widget shows its own colour where it is.
TEST(WidgetsRenderTest, PanelShowsEveryWidget)
{
    Engine engine;
    const QColor panelColor(20, 30, 70);
    Node* panel = box(&engine.root(), "panel", {0, 0}, {1000, 700}, panelColor);

    Node* button = box(panel, "button", {-300, 200}, {240, 80}, QColor(220, 40, 40));
    button->addComponent<Button>();
    button->createChild("caption")->addComponent<Text>("Vào", 30);

    Node* title = panel->createChild("title");
    title->setPosition(150, 250);
    title->setSize(400, 80);
    title->addComponent<Text>("Tiêu đề", 60)->setColor(QColor(255, 230, 0));

    Node* toggleBox = box(panel, "toggle", {-300, 50}, {60, 60}, QColor(90, 90, 90));
    Node* mark = box(toggleBox, "check", {0, 0}, {36, 36}, QColor(40, 200, 60));
    auto* toggle = toggleBox->addComponent<Toggle>();
    toggle->setCheckmark(mark);
    // The mark is centred on the box, so the sample at its centre sees green only while the toggle
    // is on; otherwise it would see the grey box.
    toggle->setIsOn(true);

    Node* sliderNode = panel->createChild("slider");
    sliderNode->setPosition(150, 50);
    sliderNode->setSize(300, 30);
    // Half way puts the handle at the centre, so samples 100 units to the left and right of it hit
    // the fill and the bare track.
    sliderNode->addComponent<Slider>()->setValue(0.5);

    Node* view = box(panel, "list", {-250, -200}, {400, 250}, QColor(40, 40, 40));
    view->addComponent<ScrollView>();
    Node* content = view->createChild("Content");
    // Anchored along the view's top edge with the pivot at the top, the content takes the view's
    // width and grows downwards as the list fits its height.
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5, 1});
    content->setSizeDelta({0, 0});
    auto* list = content->addComponent<ListLayout>();
    list->setSpacing(10);
    list->setFitToContent(true);
    Node* line = box(content, "line", {0, 0}, {100, 40}, QColor(230, 140, 30));
    // The template stays in the content as inactive child 0, which is why the first visible line
    // is child 1 below.
    line->setActive(false);
    for (int i = 0; i < 8; ++i) // 400 units of lines in a 250 high view
        cloneFromTemplate(line);

    Node* inputNode = panel->createChild("input");
    inputNode->setPosition(250, -200);
    inputNode->setSize(360, 60);
    inputNode->addComponent<InputField>()->setText("abc");

    // The step lays out the list; before it the lines are not yet at the places where they are
    // sampled.
    engine.step(0.016);
    const QImage image = renderImage(engine);
    // World y grows upwards and image rows grow downwards, hence the flip. World units are used
    // directly as pixels, so this relies on the default render size being one pixel per unit.
    auto at = [&](const Node* n, QPointF offset = {}) {
        const QPointF w = n->localToWorld(n->rect().center() + offset);
        return QColor(image.pixel(int(w.x()), int(Engine::kReferenceHeight - w.y())));
    };

    struct Expect {
        const char* what;
        QColor seen;
        QColor wanted;
    };
    const Node* firstLine = content->child(1);
    // The view is 250 high, so an offset of -135 is 10 units under its bottom edge. The sixth line
    // would cover -125 to -165 there, and seeing the panel colour shows that it was cut off.
    const Expect expects[] = {
        {"panel", at(panel, {450, 300}), panelColor},
        {"button", at(button, {-100, 0}), QColor(220, 40, 40)},
        {"checkmark", at(mark), QColor(40, 200, 60)},
        {"slider fill", at(sliderNode, {-100, 0}), QColor(70, 160, 245)},
        {"slider handle", at(sliderNode), QColor(245, 245, 245)},
        {"slider track", at(sliderNode, {100, 0}), QColor(55, 58, 70)},
        {"list line", at(firstLine), QColor(230, 140, 30)},
        {"list below the view is clipped", at(view, {0, -135}), panelColor},
        {"input box", at(inputNode, {160, 0}), QColor(245, 245, 248)},
    };
    for (const Expect& e : expects)
        EXPECT_LT(distance(e.seen, e.wanted), 20) << e.what << " shows " << e.seen.name().toStdString();

    // The glyphs' exact pixels depend on the font, so the title is checked by counting pixels near
    // its colour over the whole image.
    int yellow = 0;
    int dark = 0; // the field's text
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            yellow += distance(c, QColor(255, 230, 0)) < 30;
            dark += distance(c, QColor(30, 30, 35)) < 30;
        }
    EXPECT_GT(yellow, 100);
    EXPECT_GT(dark, 30);
}

} // namespace
