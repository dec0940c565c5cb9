#include "payment/settings/setting_layout.h"

#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "entry/floating_cover.h"
#include "entry/shell_style.h"

namespace payment {

namespace {

using engine::Layout;
namespace style = entry::style;

constexpr double kBodyWidth = 720;
constexpr double kBodyHeight = 640;
constexpr double kSwitchWidth = 130;
constexpr double kSwitchHeight = 56;
constexpr double kKnob = 46;
// The knob's centre from the track's middle, and the caption's on the other side.
constexpr double kKnobX = 35;
constexpr double kCaptionWidth = 56;
const QColor kSwitchOff(58, 62, 76);
const QColor kSwitchOn(46, 160, 84);

// One row: the label on the left and a switch on the right. Its two looks differ at a glance:
// off, a dark track with the knob at the left and "TẮT"; on, a green one with the knob at the
// right and "BẬT".
engine::Toggle* addSwitch(Layout& body, const QString& name, const QString& label, double y)
{
    Layout row = body.add(name);
    row.pos(0, y).size(kBodyWidth - 100, 70);
    row.add(QStringLiteral("Label")).pos(-100, 0).size(kBodyWidth - 300, 60)
        .text(label, 30, style::kBody, int(Qt::AlignLeft | Qt::AlignVCenter));
    Layout box = row.add(QStringLiteral("Switch"));
    box.pos(240, 0).size(kSwitchWidth, kSwitchHeight).rect(Qt::transparent);
    const auto look = [&box](const QString& lookName, const QColor& track, double knobX, const QString& caption) {
        Layout mark = box.add(lookName);
        mark.stretch().rect(track, kSwitchHeight / 2);
        mark.add(QStringLiteral("Knob")).pos(knobX, 0).size(kKnob, kKnob).rect(Qt::white, kKnob / 2);
        mark.add(QStringLiteral("Caption")).pos(-knobX, 0).size(kCaptionWidth, kKnob)
            .plainText(caption, 20, Qt::white);
        return mark.node();
    };
    engine::Node* off = look(QStringLiteral("Off"), kSwitchOff, -kKnobX, QStringLiteral("TẮT"));
    engine::Node* on = look(QStringLiteral("On"), kSwitchOn, kKnobX, QStringLiteral("BẬT"));
    auto* toggle = box.component<engine::Toggle>();
    toggle->setCheckmark(on);
    toggle->setOffMark(off);
    return toggle;
}

} // namespace

SettingLayout buildSettingLayout(engine::Node& parent)
{
    SettingLayout out;
    Layout panel(&parent, QStringLiteral("SettingPanel"));
    panel.stretch().rect(style::kDim).active(false).keep(out.panel);
    // The shell's floating buttons would shine through the dimming and take presses meant for
    // nothing: they step aside while the panel is up.
    panel.component<entry::FloatingCover>();
    Layout body = panel.add(QStringLiteral("Body"));
    body.size(kBodyWidth, kBodyHeight).rect(style::kPanel, 24).keep(out.body);
    body.add(QStringLiteral("Title")).pos(0, kBodyHeight / 2 - 50).size(kBodyWidth - 60, 60)
        .text(QStringLiteral("CÀI ĐẶT"), 36, style::kTitle);
    out.sound = addSwitch(body, QStringLiteral("Sound"), QStringLiteral("Tắt âm thanh"), 170);
    out.backgroundMusic = addSwitch(body, QStringLiteral("BackgroundMusic"), QStringLiteral("Tắt nhạc nền"), 80);
    out.invite = addSwitch(body, QStringLiteral("Invite"), QStringLiteral("Từ chối lời mời chơi"), -10);
    out.effects = addSwitch(body, QStringLiteral("Effects"), QStringLiteral("Hiệu ứng"), -100);
    // Three buttons with the body's margin on either side of the row.
    constexpr double kButtonStep = 230;
    constexpr double kButtonWidth = 200;
    out.feedback = style::addButton(body, QStringLiteral("BtnFeedback"), QStringLiteral("Góp ý"), -kButtonStep, -240,
                                    style::kOkButton, kButtonWidth);
    out.logout = style::addButton(body, QStringLiteral("BtnLogout"), QStringLiteral("Đăng xuất"), 0, -240,
                                  style::kCancelButton, kButtonWidth);
    out.close = style::addButton(body, QStringLiteral("BtnClose"), QStringLiteral("Đóng"), kButtonStep, -240,
                                 QColor(90, 100, 130), kButtonWidth);
    return out;
}

} // namespace payment
