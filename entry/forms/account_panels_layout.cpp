/*
 * Builds the recovery panel, the activation panel, the two web frames and the host for web views,
 * all under one root. Each builder stores the nodes and buttons it makes in the shared
 * FormsLayout, through which controllers reach them; no click handlers are bound here.
 * makeWebViewNode() is called separately, with a host node, when a view is needed.
 */
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/floating_cover.h"
#include "entry/forms/form_widgets.h"
#include "entry/forms/forms_layout.h"

namespace entry {

using namespace formwidgets;

namespace {

// The margin around the web view: a tenth of the screen on each side, whole units.
constexpr double kWebInsetX = 170;
// Both insets are used by the frame's box and by makeWebViewNode(), so changing them here keeps
// the page and its border aligned.
constexpr double kWebInsetY = 96;

// Adds a text block in the body style; y is the offset the panel's layout takes, and the width and
// height bound the text.
engine::Text* addBody(engine::Layout& panel, const QString& text, double y, double w, double h)
{
    engine::Layout body = panel.add("Text");
    body.pos(0, y).size(w, h).text(text, 26, kBody);
    return body.node()->getComponent<engine::Text>();
}

void buildPassLost(engine::Layout& root, FormsLayout& out)
{
    constexpr double w = 780, h = 480;
    engine::Layout panel = addPanel(root, QStringLiteral("PassLostPanel"), w, h, QStringLiteral("QUÊN MẬT KHẨU"));
    out.passLostPanel = panel;
    out.passLostClose = addCloseButton(panel, w, h);
    // The text is 100 units narrower than the panel, 680 of 780, which leaves room at the sides.
    addBody(panel, QStringLiteral("Nhập tên tài khoản để lấy lại mật khẩu qua tin nhắn"), 110, w - 100, 70);
    out.passLostName = addInput(panel, QStringLiteral("InputName"), QStringLiteral("Tên tài khoản"), 20, false);
    out.passLostSms =
        addButton(panel, QStringLiteral("BtnSms"), QStringLiteral("Gửi tin nhắn"), -160, -130, 290, 72, kGreen);
    out.passLostWeb =
        addButton(panel, QStringLiteral("BtnWeb"), QStringLiteral("Lấy lại qua web"), 160, -130, 290, 72, kBlue);
}

void buildAuthen(engine::Layout& root, FormsLayout& out)
{
    constexpr double w = 820, h = 460;
    engine::Layout panel =
        addPanel(root, QStringLiteral("AuthenPanel"), w, h, QStringLiteral("XÁC THỰC SỐ ĐIỆN THOẠI"));
    out.authenPanel = panel;
    out.authenClose = addCloseButton(panel, w, h);
    addBody(panel, QStringLiteral("Xác thực số điện thoại để bảo mật tài khoản và nhận quà tặng"), 40, w - 120, 140);
    out.authenButton =
        addButton(panel, QStringLiteral("BtnAuthen"), QStringLiteral("Xác thực"), 0, -130, 300, 76, kGreen);
}

// Returns the frame and hands its close button back through `close`, so each caller can keep both
// in its own fields of the layout.
engine::Node* addWebFrame(engine::Layout& root, const QString& name, const QString& title, engine::Button*& close)
{
    engine::Layout frame = root.add(name);
    frame.stretch().rect(kDim).active(false);
    // The cover works from its enable and disable hooks, so showing or hiding the frame is enough
    // to move the shell's floating buttons aside and back.
    frame.component<FloatingCover>();
    engine::Layout box = frame.add("Box");
    box.stretch().rect(kPanel, 18);
    // The box stretches with its parent, so the size is a difference: -300 by -152 here against
    // -340 by -192 for the web view. That leaves a border of 20 units around the page on each
    // side.
    box.node()->setSizeDelta(QSizeF(-2 * kWebInsetX + 40, -2 * kWebInsetY + 40));
    box.node()->setPosition(0, 0);
    frame.add("Title")
        .anchor(0.5, 1)
        .pos(0, -kWebInsetY / 2)
        .size(900, 60)
        .text(title, 32, kTitle);
    engine::Layout closeButton = frame.add("BtnClose");
    closeButton.anchor(1, 1).pos(-kWebInsetX / 2 - 40, -kWebInsetY / 2).size(160, 60).rect(kRed, 14);
    close = closeButton.component<engine::Button>();
    closeButton.add("Caption").stretch().text(QStringLiteral("Đóng"), 28, Qt::white);
    return frame;
}

} // namespace

void buildAccountPanels(engine::Node* rootNode, FormsLayout& out)
{
    engine::Layout root(rootNode);
    buildPassLost(root, out);
    buildAuthen(root, out);
    out.webFrame = addWebFrame(root, QStringLiteral("WebFrame"), QStringLiteral("Trang tài khoản"), out.webFrameClose);
    out.webFrameLostPass = addWebFrame(root, QStringLiteral("WebFrameLostPass"), QStringLiteral("Lấy lại mật khẩu"),
                                       out.webFrameLostPassClose);
    // The host is added after both frames, so as a later sibling it lies above them and a page is
    // not covered by the frame's box.
    engine::Layout host = root.add("WebViewHost");
    host.stretch();
    out.webViewHost = host;
}

// The node a web view takes its place from.
engine::Node* makeWebViewNode(engine::Node* host)
{
    engine::Layout view(host, QStringLiteral("WebView"));
    view.stretch();
    view.node()->setSizeDelta(QSizeF(-2 * kWebInsetX, -2 * kWebInsetY));
    return view;
}

} // namespace entry
