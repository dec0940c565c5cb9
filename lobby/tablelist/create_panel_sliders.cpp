// The create-table panel's sliders: their value bubbles and the plus and minus buttons.
#include "lobby/tablelist/create_panel.h"

#include "core/ui/utils.h"
#include "engine/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "lobby/tablelist/table_list.h"

namespace lobby::tablelist {

namespace {

engine::Node* nodeOf(engine::Component* component)
{
    return component ? component->node() : nullptr;
}

} // namespace

// The slider's value, cut to an int, is an index into the bet levels or maxBetValues. An index
// without an entry returns before the bubble is touched, so the old text stays.
void CreatePanel::sliderChanged(const QString& which)
{
    int index;
    QString text;
    int threshold;
    engine::Node* bubble;
    engine::Text* bubbleText;
    const TableListLayout& layout = m_list.layout();
    if (which == u"chonmuccuoc") {
        if (!layout.slider[0])
            return;
        index = int(layout.slider[0]->value());
        std::int32_t amount = 0;
        if (!m_list.betAmountAt(index, amount))
            return;
        text = Utils::FormatThousands(qint64(amount));
        threshold = 6;
        bubble = layout.sliderRtf[0];
        bubbleText = layout.sliderTxt[0];
    } else if (which == u"cuoctoida") {
        if (!layout.slider[1])
            return;
        index = int(layout.slider[1]->value());
        // The negative test comes first, since the cast to size_t would turn -1 into a huge index.
        if (index < 0 || size_t(index) >= TableList::maxBetValues.size())
            return;
        text = Utils::FormatThousands(qint64(TableList::maxBetValues[size_t(index)]));
        threshold = 2;
        // The second slider's bubble is entry 2 of sliderRtf, while its text is entry 1 of
        // sliderTxt.
        bubble = layout.sliderRtf[2];
        bubbleText = layout.sliderTxt[1];
    } else {
        return;
    }
    if (bubbleText)
        bubbleText->setText(text);
    // Near the right end the bubble turns to the handle's left so that it stays on screen.
    const bool left = index > threshold;
    // With threshold 6, index 6 gives scale -1 and x 140, and index 7 gives scale 1 and x -105.
    // The text node takes the same flip as the bubble.
    const QPointF flip(left ? 1 : -1, 1);
    if (bubble) {
        bubble->setScale(flip);
        bubble->setPosition(left ? QPointF(-105, 60) : QPointF(140, 60));
    }
    if (engine::Node* textNode = nodeOf(bubbleText))
        textNode->setScale(flip);
}

// Moves by one step without testing the range here, and leaves the bubble to sliderChanged.
void CreatePanel::changeSliderValue(bool up)
{
    if (engine::Slider* s = m_list.layout().slider[0])
        s->setValue(s->value() + (up ? 1 : -1));
}

void CreatePanel::changeSliderValue2(bool up)
{
    if (engine::Slider* s = m_list.layout().slider[1])
        s->setValue(s->value() + (up ? 1 : -1));
}

} // namespace lobby::tablelist
