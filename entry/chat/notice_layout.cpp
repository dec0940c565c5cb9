/*
 * Builds the hidden banner, with its border and a stretched text inside, and returns the nodes
 * that NoticeBanner moves and fills.
 */
#include "entry/chat/notice_layout.h"

#include "engine/layout.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"

namespace entry {

namespace {
constexpr double kWidth = 1240;
constexpr double kHeight = 124;
const QColor kBanner(90, 20, 30, 235);
const QColor kBorder(240, 200, 80);
} // namespace

NoticeLayout buildNoticeLayout(engine::Layout& area)
{
    NoticeLayout out;
    engine::Layout banner = area.add(QStringLiteral("NotifyAllBanner"));
    // Anchor and pivot are both at the top centre, so y places the banner's top edge. At 300 its
    // 124 units of height end 176 above the screen; at -124 it covers 124 to 248 below the top.
    banner.anchor(0.5, 1).pivot(0.5, 1).size(kWidth, kHeight).pos(0, NoticeLayout::kHiddenY);
    banner.rect(kBanner, 20).active(false).keep(out.banner);
    auto* back = banner.node()->getComponent<engine::Image>();
    back->setBorder(kBorder, 3);
    // A notice never stands between the player and the screen under it.
    back->setRaycastTarget(false);

    engine::Layout rect = banner.add(QStringLiteral("TextRect"));
    rect.stretch().keep(out.textRect);
    // Relative to the stretched size: 1240 x 124 leaves 1180 x 110 for the text.
    rect.node()->setSizeDelta(QSizeF(-60, -14));
    engine::Layout text = rect.add(QStringLiteral("Text"));
    text.stretch().text(QString(), 30, style::kBody);
    out.text = text.node()->getComponent<engine::Text>();
    return out;
}

} // namespace entry
