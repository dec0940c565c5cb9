/*
 * Creates the screen node, lays it out, adds the TableList controller and connects the buttons and
 * sliders to it. The layout has to come first, because the controller takes the finished struct
 * when it is constructed. The bindings come last, as each one carries a weak handle to that
 * controller.
 */
#include "lobby/tablelist/table_list_scene.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "lobby/tablelist/table_list.h"

#include <functional>

namespace lobby::tablelist {

namespace {

// Every binding reaches the controller through a weak handle: a second table list destroys
// its node (and this controller) in its awake.
void bind(engine::Button* button, engine::Weak<TableList> list, std::function<void(TableList&)> action)
{
    // Layout entries may be null, so callers pass them on unchecked.
    if (button)
        button->addOnClick([list, action = std::move(action)] {
            // After the controller is gone the handle gives null and the click does nothing.
            if (TableList* l = list.get())
                action(*l);
        });
}

void bindBetButtons(const TableListLayout& layout, const engine::Weak<TableList>& list)
{
    for (size_t level = 0; level < layout.betAmtButtonList.size(); ++level) {
        // Inverse of the layout's numbering: level 6 gives 6 / 4 = 1 and 6 % 4 = 2, so number 12.
        // It is captured by value because each button needs its own number after the loop ends.
        const int number = int(level / 4) * 10 + int(level % 4);
        bind(layout.betAmtButtonList[level], list, [number](TableList& l) { l.enterTable(number); });
    }
}

void bindCreatePanel(const TableListLayout& layout, const engine::Weak<TableList>& list)
{
    bind(layout.createPanelButton, list, [](TableList& l) { l.showCreateTablePanels(true); });
    bind(layout.closeCreateButton, list, [](TableList& l) { l.showCreateTablePanels(false); });
    bind(layout.createButton, list, [](TableList& l) { l.createTalbe(); });
    bind(layout.levelStepButtons[0], list, [](TableList& l) { l.changeSliderValue(false); });
    bind(layout.levelStepButtons[1], list, [](TableList& l) { l.changeSliderValue(true); });
    bind(layout.maxBetStepButtons[0], list, [](TableList& l) { l.changeSliderValue2(false); });
    bind(layout.maxBetStepButtons[1], list, [](TableList& l) { l.changeSliderValue2(true); });
    // In the order of layout.slider: entry 0 is the bet level, entry 1 the maximum bet. A further
    // slider needs a name here, since the loop runs over the slider array and indexes this one.
    const char* names[] = {"chonmuccuoc", "cuoctoida"};
    for (size_t i = 0; i < layout.slider.size(); ++i)
        if (engine::Slider* slider = layout.slider[i])
            slider->addOnValueChanged([list, which = QString::fromLatin1(names[i])](double) {
                // The new value is not passed on; the controller is told only which slider moved.
                if (TableList* l = list.get())
                    l->sliderChanged(which);
            });
}

} // namespace

TableList* buildTableListScene(engine::Node& root)
{
    engine::Node* screen = root.createChild(QStringLiteral("TableList"));
    engine::Layout(screen).stretch();
    const TableListLayout layout = buildTableListLayout(*screen);
    TableList* list = screen->addComponent<TableList>(layout);
    const engine::Weak<TableList> weak(list);
    // These buttons sit outside the bet grid and the create panel, which have their own helpers.
    bind(layout.backButton, weak, [](TableList& l) { l.back(); });
    bind(layout.chatButton, weak, [](TableList& l) { l.showChatBox(); });
    bind(layout.settingButton, weak, [](TableList& l) { l.openSetting(); });
    bind(layout.rechargeButton, weak, [](TableList& l) { l.showRecharePanel(); });
    bindBetButtons(layout, weak);
    bindCreatePanel(layout, weak);
    return list;
}

} // namespace lobby::tablelist
