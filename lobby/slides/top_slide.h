#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/slides/layout.h"
#include "lobby/slides/placeholder_pots.h"

#include <QString>
#include <array>
#include <vector>

namespace protocol {
class InPacket;
}

namespace lobby {

// The lobby's two-page slide: the events page and the top-pots page, whose four tabs (one per
// bet level) rank the slot and mini games by their pot and advance by themselves every 10 s.
// Before login the rows are placeholders growing every second; after it they come from
// "MINIGAME.GET_POT_ALL", asked again at each tab change.
class TopSlide : public engine::Component {
public:
    static constexpr double kAdvanceSeconds = 10;
    static constexpr double kGrowthSeconds = 1;

    explicit TopSlide(const SlideParts& parts);

    static TopSlide* instance();

    void OpenTopSlide();
    void OpenEventSlide();
    // Shows a tab (0..3 by level position) and restarts the automatic advance.
    void ChangeTopSlide(int tab);
    void GetValueTopPot(int level);
    // The slide buttons: "events", "fanpage", "authen"; other names do nothing.
    void OpenSlideControl(const QString& name);
    // The reply of "MINIGAME.GET_POT_ALL" asked for `level`.
    void PotListHandler(int level, protocol::InPacket& reply);
    // Stops the placeholder growth (after login).
    void stopPlaceholderGrowth();

    int topSlideIndex() const { return m_topSlideIndex; }
    int topPotLevel() const { return m_topPotLevel; }
    engine::Node* rowsParent() const { return m_rows.get(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void showPlaceholderTopPots(int level);
    void clearRows();
    engine::Node* makeRow(int gamePosition, std::int32_t value);
    void setRowAction(engine::Node* row, int gamePosition);
    void bindButtons(const SlideParts& parts);
    void stopRoutine(engine::RoutineId& id);
    engine::Routine TopSlideAdvanceRoutine();
    // The growth of the placeholder rows of a level (500 included, with its own step).
    engine::Routine PlaceholderTopPotRoutine(int level);

    engine::Weak<engine::Node> m_eventsPage;
    engine::Weak<engine::Node> m_topPotsPage;
    engine::Weak<engine::Image> m_eventsHeader;
    engine::Weak<engine::Image> m_topPotsHeader;
    std::array<QString, 4> m_headerSprites;
    std::array<engine::Weak<engine::Node>, 4> m_tabs;
    engine::Weak<engine::Node> m_rows;
    engine::Weak<engine::Node> m_rowTemplate;

    int m_topSlideIndex = 3;
    int m_topPotLevel = 3;
    std::vector<engine::Weak<engine::Node>> m_topPotRows;
    int m_rowsGeneration = 0; // one more each time the rows are cleared
    std::array<engine::Weak<engine::Text>, 7> m_fakeTopPotTexts;
    SlidePlaceholderPots m_placeholders;
    // The placeholder growth, the count-up it started last, the automatic advance.
    engine::RoutineId m_growth = 0;
    engine::RoutineId m_lastRoll = 0;
    engine::RoutineId m_advance = 0;
};

} // namespace lobby
