#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "entry/chat/report_layout.h"

#include <QString>
#include <cstdint>

namespace entry {

// One small form for three jobs: reporting a player ("REPORT_ABUSE"), a private message to a
// player ("PM.CREATE") and feedback to the operator ("FEEDBACK"). It refuses an empty text,
// sends, and closes when the server answers. One per shell; reach it through instance().
class ReportForm : public engine::Component {
public:
    static constexpr double kCloseSeconds = 0.1;

    // `backdrop` and `infoPanel` (the player-info pop-up) are hidden when the form closes.
    ReportForm(const ReportLayout& layout, engine::Node* backdrop, engine::Node* infoPanel);

    static ReportForm* instance();
    const ReportLayout& layout() const { return m_layout; }

    // Opens the form for the player with this id and name, both kept for the send: a report
    // (report set), a private message, or (feedback set) feedback to "ADMIN", which ignores
    // the player. The typed text stays from the last opening.
    void openReportPanel(std::int64_t playerId, const QString& playerName, bool report, bool feedback);
    // Shrinks the form away, then hides it, the player-info pop-up and the backdrop.
    void closeReportPanel();

protected:
    void awake() override;
    void onDestroy() override;

private:
    enum class Mode { Report, Message, Feedback };
    struct ModeTexts {
        QString sendCaption;
        QString recipientCaption;
        QString emptyText;
        QString command;
    };
    static const ModeTexts& textsOf(Mode mode);

    void submitReportForm(std::int64_t playerId, const QString& playerName, Mode mode);
    void onSent(Mode mode);

    ReportLayout m_layout;
    engine::Weak<engine::Node> m_backdrop;
    engine::Weak<engine::Node> m_infoPanel;
};

} // namespace entry
