/*
 * Leads into a review and wires it to a table. The table scene's name is put into the player
 * state, the transition scene loads, and its component opens the named scene from there. On the
 * table screen, attachReview() builds the widgets and the player, then connects the table's replay
 * hook, the media bar and the popups to it. The callbacks hold their targets weakly, so a click
 * after one is gone does nothing.
 */
#include "games/boards/common/review_scene.h"

#include "core/services/app_state.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/scene_manager.h"
#include "engine/widgets/button.h"
#include "entry/shell_style.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/common/review_player.h"
#include "games/table/games_log.h"

namespace games::boards {

namespace {

// The server's word for "my last finished match".
constexpr std::int64_t kLastMatch = -1;

// Opens the next scene once the transition scene stands.
class NextSceneHop : public engine::Component {
protected:
    // The name must be in the state before this runs. A missing engine, an empty name or a scene
    // that fails to load ends in the same warning, and the loading caption stays on screen.
    void start() override
    {
        const QString next = services::AppState::instance().nextScene;
        engine::Engine* eng = engine();
        if (!eng || next.isEmpty() || !eng->scenes().load(next))
            qCWarning(lcGames) << "review: no scene" << next << "to open";
    }
};

// Ties one media button to its control name; a button the layout lacks is left out. The names must
// match those chessReviewMoveAnimation() compares with, as it ignores an unknown one.
void bind(engine::Button* button, const engine::Weak<ReviewPlayer>& review, const QString& control)
{
    if (!button)
        return;
    button->addOnClick([review, control] {
        if (ReviewPlayer* r = review.get())
            r->chessReviewMoveAnimation(control);
    });
}

} // namespace

void buildReviewScene(engine::Node& root)
{
    engine::Layout screen(&root, kReviewScene);
    screen.stretch().rect(look::kBackground);
    screen.add("Caption").size(600, 80).text(QStringLiteral("Đang tải ván đấu..."), 32, look::kMuted);
    screen.component<NextSceneHop>();
}

void openThroughReviewScene(engine::Engine* engine, const QString& tableScene)
{
    // Set before the load, because the transition scene reads it when it starts.
    services::AppState::instance().nextScene = tableScene;
    if (engine)
        engine->scenes().load(kReviewScene);
}

void attachReview(ChessTable& table, const ReviewRules& rules)
{
    const ChessTableLayout& l = table.layout();
    // Without a screen there is no place for the widgets, and the result popup gets no review
    // button either.
    if (!l.screen)
        return;
    const ReviewWidgets widgets = buildReviewLayout(*l.screen);
    // The player is a component of the screen, which gives it its updates; its timed steps and
    // popup countdowns depend on them.
    auto* review = l.screen->addComponent<ReviewPlayer>(widgets, table.seats(), rules);
    review->setBoard(table.board());
    const engine::Weak<ReviewPlayer> weak(review);
    // The player popup covers the media bar while it is open in a review.
    engine::Weak<engine::Node> media(widgets.media);
    // The mode is checked on each slide. Without that check, closing the player popup in an
    // ordinary match would switch on a media bar that belongs to reviews only.
    table.playerPopup().onSlid = [media](bool shown) {
        if (engine::Node* m = media.get(); m && services::AppState::instance().chessMode == u"replay")
            m->setActive(!shown);
    };
    // The match is requested only when the table calls this hook, so attaching the review sends
    // nothing.
    table.onReplay = [weak] {
        if (ReviewPlayer* r = weak.get())
            r->chessReviewMatch();
    };
    bind(widgets.first, weak, QStringLiteral("first"));
    bind(widgets.pre, weak, QStringLiteral("pre"));
    bind(widgets.play, weak, QStringLiteral("play"));
    bind(widgets.pause, weak, QStringLiteral("pause"));
    bind(widgets.next, weak, QStringLiteral("next"));
    bind(widgets.last, weak, QStringLiteral("last"));
    bind(widgets.info, weak, QStringLiteral("info"));
    // The close buttons call the popups directly, as closing is not one of the media controls.
    if (widgets.closeStart)
        widgets.closeStart->addOnClick([weak] {
            if (ReviewPlayer* r = weak.get())
                r->chessShowReviewMatchInfoPopup(false);
        });
    if (widgets.closeEnd)
        widgets.closeEnd->addOnClick([weak] {
            if (ReviewPlayer* r = weak.get())
                r->chessShowReviewMatchInfoEndPopup(false);
        });
    // The result popup reviews the match it shows.
    if (l.result.popup) {
        engine::Layout popup(l.result.popup);
        engine::Button* again = entry::style::addButton(popup, QStringLiteral("Review"), QStringLiteral("Xem lại"), 250,
                                                        -170, look::kButton, 200);
        const engine::Weak<ChessTable> owner(&table);
        // The game key is read at the click, not when the button is built, so it names the game
        // current at that moment.
        again->addOnClick([owner] {
            if (ChessTable* t = owner.get())
                t->chessOpenChessReview(kLastMatch, services::AppState::instance().currentGameKey);
        });
    }
}

} // namespace games::boards
