/*
 * Builds the player-info pop-up and its backdrop, and the empty frame for the player's own
 * profile. The nodes start hidden, and the texts and picture that depend on the player are filled
 * in later by PlayerInfoPopup. The returned arrays are indexed by the enums of PlayerInfoLayout,
 * so each widget must be stored under its own enum value.
 */
#include "entry/chat/player_info_layout.h"

#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/floating_cover.h"
#include "entry/shell_style.h"

namespace entry {

namespace {

constexpr double kWidth = 860;
constexpr double kHeight = 480;
// Centre of the text column, not its left edge: with a width of 480 the lines run from -110 to
// 370.
constexpr double kTextX = 130;
constexpr double kTextWidth = 480;
const QColor kChipColour(250, 200, 60);
const QColor kSecondColour(190, 200, 215);
const QColor kAvatarRing(240, 200, 80);

// A one-line text of the pop-up, left aligned; names and lines from the server are drawn as
// they are, never as markup.
engine::Text* addLine(engine::Layout& panel, const QString& name, double x, double y, double width, int fontSize,
                      const QColor& colour)
{
    engine::Layout line = panel.add(name);
    // The line's height follows its font, 1.7 times the size: 57.8 units for size 34.
    line.pos(x, y).size(width, fontSize * 1.7).plainText(QString(), fontSize, colour,
                                                         int(Qt::AlignLeft | Qt::AlignVCenter));
    auto* text = line.node()->getComponent<engine::Text>();
    // Keeps a long name or status on its one line instead of letting it break into the line below.
    text->setWrap(false);
    return text;
}

// A coin before a balance: which of the two balances it is, without words.
void addCoin(engine::Layout& panel, const QString& name, double y, const QColor& colour)
{
    engine::Layout coin = panel.add(name);
    // The coin's centre lies 26 left of the text column: 130 - 240 - 26 = -136. At 34 wide it ends
    // at -119, which leaves 9 units before the text. The radius 17 is half the size, which makes
    // it round.
    coin.pos(kTextX - kTextWidth / 2 - 26, y).size(34, 34).rect(colour, 17);
    coin.node()->getComponent<engine::Image>()->setRaycastTarget(false);
}

} // namespace

engine::Node* buildOwnProfilePanel(engine::Layout& area)
{
    engine::Layout frame = area.add(QStringLiteral("OwnProfilePanel"));
    frame.stretch().active(false);
    return frame;
}

PlayerInfoLayout buildPlayerInfoLayout(engine::Layout& area)
{
    PlayerInfoLayout out;
    engine::Layout backdrop = area.add(QStringLiteral("InfoBackdrop"));
    backdrop.stretch().rect(style::kDim).active(false).keep(out.blackPanel);
    // NoticeBanner asks this class whether something is dimming the screen before it shows a
    // notice.
    backdrop.component<FloatingCover>();

    // Added beside the backdrop and not under it, so the pop-up can be hidden while the backdrop
    // stays for the report form. Coming second, it draws on top.
    engine::Layout panel = area.add(QStringLiteral("SmallInfoPanel"));
    panel.size(kWidth, kHeight).rect(style::kPanel, 24).active(false).keep(out.smallInfoPanel);
    panel.node()->getComponent<engine::Image>()->setBorder(kAvatarRing, 3);

    engine::Layout avatar = panel.add(QStringLiteral("Avatar"));
    // Half the panel is 430, so the centre is at x = -290 and the picture spans -385 to -195,
    // clear of the coins. A radius of 95 on a 190 square gives a circle.
    avatar.pos(-kWidth / 2 + 140, 45).size(190, 190).rect(style::kBody, 95);
    auto* picture = avatar.node()->getComponent<engine::Image>();
    picture->setBorder(kAvatarRing, 4);
    out.smallInfo_imageList[0] = picture;

    out.smallInfoPanel_textList[PlayerInfoLayout::Name] =
        addLine(panel, QStringLiteral("Name"), kTextX, 130, kTextWidth, 34, style::kTitle);
    out.smallInfoPanel_textList[PlayerInfoLayout::Status] =
        addLine(panel, QStringLiteral("Status"), kTextX, 75, kTextWidth, 24, style::kBody);
    addCoin(panel, QStringLiteral("ChipCoin"), 15, kChipColour);
    out.smallInfoPanel_textList[PlayerInfoLayout::Chips] =
        addLine(panel, QStringLiteral("Chips"), kTextX, 15, kTextWidth, 30, kChipColour);
    addCoin(panel, QStringLiteral("SecondCoin"), -40, kSecondColour);
    out.smallInfoPanel_textList[PlayerInfoLayout::SecondBalance] =
        addLine(panel, QStringLiteral("SecondBalance"), kTextX, -40, kTextWidth, 30, kSecondColour);

    // 70 above the panel's lower edge: -240 + 70 = -170.
    constexpr double buttonY = -kHeight / 2 + 70;
    constexpr double buttonWidth = 190;
    auto& buttons = out.smallInfo_btnList;
    // The four centres are 210 apart, a width of 190 plus a gap of 20. PlayerInfoPopup moves the
    // buttons sideways when some are hidden but keeps this y.
    buttons[PlayerInfoLayout::Report] = style::addButton(panel, QStringLiteral("BtnReport"), QStringLiteral("Tố cáo"),
                                                         -315, buttonY, style::kCancelButton, buttonWidth);
    buttons[PlayerInfoLayout::Friend] = style::addButton(panel, QStringLiteral("BtnFriend"), QStringLiteral("Thêm bạn"),
                                                         -105, buttonY, style::kOkButton, buttonWidth);
    buttons[PlayerInfoLayout::Message] = style::addButton(panel, QStringLiteral("BtnMessage"),
                                                          QStringLiteral("Nhắn tin"), 105, buttonY,
                                                          QColor(52, 110, 200), buttonWidth);
    buttons[PlayerInfoLayout::Kick] = style::addButton(panel, QStringLiteral("BtnKick"), QStringLiteral("Mời ra"), 315,
                                                       buttonY, QColor(190, 110, 30), buttonWidth);
    // Not a text of its own but the label of the friend button, so setting this slot's text
    // relabels the button.
    out.smallInfoPanel_textList[PlayerInfoLayout::FriendCaption] = buttons[PlayerInfoLayout::Friend]->caption();

    // Kept out of the button array, which the pop-up clears, hides and centres as a group.
    out.closeButton = style::addButton(panel, QStringLiteral("BtnClose"), QStringLiteral("X"), kWidth / 2 - 40,
                                       kHeight / 2 - 40, style::kCancelButton, 70);
    return out;
}

} // namespace entry
