/*
 * Builds the create-table panel's node tree, hidden at first, and stores in TableListLayout the
 * pointers that CreatePanel works through. Both slider rows come from one builder, which hands
 * back the slider, its bubble and its step buttons through reference parameters. The slots are not
 * uniform: sliderRtf holds the level bubble at 0, the sliding content at 1 and the maximum-bet
 * bubble at 2, while slider and sliderTxt use 0 and 1. No click handlers are attached here.
 */
#include "lobby/tablelist/create_panel_layout.h"

#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "entry/floating_cover.h"
#include "entry/shell_style.h"
#include "lobby/lobby_style.h"
#include "lobby/tablelist/table_list_layout.h"

namespace lobby::tablelist {

namespace {

const QColor kTrack{12, 24, 46};
const QColor kFill{70, 160, 245};
const QColor kBubble{250, 236, 190};
const QColor kBubbleText{60, 40, 10};
const QColor kStep{40, 70, 120};

// For parts that are only drawn: a press on them should reach the slider or toggle beneath. It
// changes a Graphic already on the node, so it is called after the rect or text that gives the
// node one.
void noHits(engine::Layout& l)
{
    if (auto* graphic = l.node()->getComponent<engine::Graphic>())
        graphic->setRaycastTarget(false);
}

// The sliders' track runs 10 below their row's middle.
constexpr double kTrackY = -10;

// Level with the track and low enough that the value bubble riding on the handle at either
// end of the track passes above it.
engine::Button* stepButton(engine::Layout& row, const QString& name, const QString& mark, double x)
{
    engine::Layout b = row.add(name);
    // The slider is 520 wide and ends 260 from the middle. A button centred at 340 and 56 wide
    // begins at 312, which leaves a gap of 52.
    b.pos(x, kTrackY).size(56, 56).rect(kStep, 28);
    auto* button = b.component<engine::Button>();
    b.add("Mark").stretch().text(mark, 32, Qt::white);
    return button;
}

// A slider drawn from its own nodes, so that the value bubble can ride on the handle.
engine::Slider* addSlider(engine::Layout& row, const QString& name, engine::Node*& bubble, engine::Text*& bubbleText)
{
    engine::Layout s = row.add(name);
    s.pos(0, kTrackY).size(520, 40);
    auto* slider = s.component<engine::Slider>();
    s.inside([&](engine::Layout& in) {
        engine::Layout track = in.add("Track");
        track.stretch().rect(kTrack, 20);
        noHits(track);
        engine::Layout fill = in.add("Fill");
        fill.stretch().rect(kFill, 20);
        noHits(fill);
        engine::Layout handle = in.add("Handle");
        handle.anchor(0, 0.5).size(52, 52).rect(Qt::white, 26);
        noHits(handle);
        handle.inside([&](engine::Layout& h) {
            engine::Layout b = h.add("Bubble");
            // A child of the handle, so it travels along without code of its own. Its lower edge
            // lies 60 - 28 = 32 above the handle's middle, just clear of a step button's top at
            // 28.
            b.pos(140, 60).size(200, 56).rect(kBubble, 14).keep(bubble);
            noHits(b);
            b.inside([&](engine::Layout& bb) {
                // Drawn for a bubble left of the handle (tail on the right); a flip mirrors it.
                engine::Layout tail = bb.add("Tail");
                // A square of 24 turned by 45 degrees reaches about 17 from its centre. Centred 22
                // below the bubble's middle it ends near 39, so about 11 shows past the edge at
                // 28.
                tail.pos(96, -22).size(24, 24).rotation(45).rect(kBubble);
                noHits(tail);
                engine::Layout t = bb.add("Value");
                t.stretch().plainText(QStringLiteral("0"), 28, kBubbleText);
                noHits(t);
                bubbleText = t.node()->getComponent<engine::Text>();
            });
        });
        // Handed over once both nodes exist; from then on the slider can place them by its value.
        slider->setFillNode(fill);
        slider->setHandleNode(handle);
    });
    slider->setWholeNumbers(true);
    return slider;
}

// A labelled slider with its value bubble and its minus and plus buttons.
engine::Layout buildSliderRow(engine::Layout& body, const char* name, const char* label, double y,
                              const char* sliderName, engine::Node*& bubble, engine::Text*& bubbleText,
                              engine::Slider*& slider, std::array<engine::Button*, 2>& steps)
{
    // The row is returned so that a caller can switch it off as a whole, as the maximum-bet row
    // does.
    engine::Layout row = body.add(name);
    row.pos(0, y).size(820, 130);
    row.add("Label").pos(0, 105).size(700, 40).text(label, 28, look::kMuted);
    slider = addSlider(row, sliderName, bubble, bubbleText);
    // Minus is at index 0 and plus at 1 in both rows; code that binds the buttons relies on this
    // order.
    steps[0] = stepButton(row, "Minus", "<b>-</b>", -340);
    steps[1] = stepButton(row, "Plus", "<b>+</b>", 340);
    return row;
}

void buildLevelRow(engine::Layout& body, TableListLayout& l)
{
    buildSliderRow(body, "LevelRow", "Mức cược", 80, "LevelSlider", l.sliderRtf[0], l.sliderTxt[0], l.slider[0],
                   l.levelStepButtons);
}

void buildMaxBetRow(engine::Layout& body, TableListLayout& l)
{
    // The bubble goes to sliderRtf[2], not [1], because [1] is the content that slides in and out.
    buildSliderRow(body, "MaxBetGroup", "Cược tối đa", -90, "MaxBetSlider", l.sliderRtf[2], l.sliderTxt[1],
                   l.slider[1], l.maxBetStepButtons)
        .active(false);
}

void buildPlayersGroup(engine::Layout& body, TableListLayout& l)
{
    engine::Layout group = body.add("PlayersGroup");
    // Spans -80 to 20 in height, while the maximum-bet row spans -155 to -25, so the two share
    // some room. Both start hidden, and opening the panel decides what is shown for the game.
    group.pos(0, -30).size(820, 100).active(false);
    group.add("ToggleRow").size(400, 70).inside([&](engine::Layout& r) {
        engine::Layout t = r.add("FourPlayers");
        t.pos(-150, 0).size(60, 60).rect(kTrack, 12);
        auto* toggle = t.component<engine::Toggle>();
        engine::Layout check = t.add("Check");
        check.stretch(10).rect(entry::style::kOkButton, 8);
        noHits(check);
        toggle->setCheckmark(check);
        // Starts switched on, matching the four players assumed when the table is created without
        // this toggle.
        toggle->setIsOn(true, false);
        l.tog[0] = toggle;
        r.add("Label").pos(60, 0).size(300, 50).text("4 người chơi", 28, entry::style::kBody,
                                                     Qt::AlignLeft | Qt::AlignVCenter);
    });
}

} // namespace

void buildCreatePanel(engine::Layout& screen, TableListLayout& l)
{
    engine::Layout panel = screen.add("CreatePanel");
    panel.stretch().rect(entry::style::kDim).active(false);
    // The shell's floating buttons lie above the scene: they step aside rather than shine
    // through the dimming.
    panel.component<entry::FloatingCover>();
    // Must stay a direct child of the panel: closing finds the panel through the content's parent.
    engine::Layout content = panel.add("Content");
    content.size(900, 620).rect(entry::style::kPanel, 28).keep(l.sliderRtf[1]);
    content.inside([&](engine::Layout& c) {
        c.add("Title").pos(0, 250).size(800, 70).text("<b>Tạo bàn</b>", 40, entry::style::kTitle);
        engine::Layout body = c.add("Body");
        // Filling the content makes the rows' heights count from the content's middle, like those
        // of the title and buttons.
        body.stretch();
        buildLevelRow(body, l);
        buildMaxBetRow(body, l);
        buildPlayersGroup(body, l);
        l.createButton = entry::style::addButton(c, "Create", "Tạo bàn", 0, -230, entry::style::kOkButton, 280);
        engine::Layout close = c.add("Close");
        close.pos(410, 270).size(64, 64).rect(entry::style::kCancelButton, 32);
        l.closeCreateButton = close.component<engine::Button>();
        close.add("Mark").stretch().text("<b>X</b>", 30, Qt::white);
    });
}

} // namespace lobby::tablelist
