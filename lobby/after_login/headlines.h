#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

#include <QString>
#include <QStringList>

namespace engine {
class Node;
}
namespace protocol {
class InPacket;
}
namespace ui {
class LoopText;
}

namespace lobby {

// The lobby's headline lines (honour lines and the server's headlines) and the scrolling
// headline they feed; also the store-review flag asked for in the same step. Lives on the
// lobby's node; every lobby starts with no lines.
class Headlines : public engine::Component {
public:
    static constexpr int kTabsAfterHeadline = 10;
    static constexpr double kLuckyStatusDelay = 0.25;

    static Headlines* live();
    // The text shown when the server has no headline.
    static QString welcomeLine();
    // Each line followed by ten tabs, one text; the welcome line when that is empty.
    static QString joinHeadlines(const QStringList& lines);

    void setTicker(ui::LoopText* ticker, engine::Node* strip);
    // The lucky status once after a moment (unless already known), the strip shown, then
    // "HONOUR", "UTIL.GET_HEADLINES" and "UTIL.STORE_REVIEW_BYPASS_EX".
    void requestHeadlines();
    void onHonour(protocol::InPacket& reply);
    // The joined headline is appended, the list reversed in place, and the ticker gets a copy.
    void onHeadlines(protocol::InPacket& reply);
    // A 1 sets the app state's feature flag and hides the lobby's two review-hidden entries.
    static void onStoreReviewBypass(protocol::InPacket& reply);

    const QStringList& headlineLines() const { return m_headlineLines; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine luckyStatusLater();

    QStringList m_headlineLines;
    engine::Weak<ui::LoopText> m_loopText;
    engine::Weak<engine::Node> m_strip;
};

} // namespace lobby
