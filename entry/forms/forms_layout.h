#pragma once

#include <QColor>

namespace engine {
class Button;
class InputField;
class Node;
class Text;
class Toggle;
} // namespace engine

namespace entry {

// Every node of the account panels that their controllers drive. All of it is hidden until
// asked for; the web view, when there is one, is made under webViewHost, above the frames.
struct FormsLayout {
    engine::Node* root = nullptr;

    engine::Node* loginForm = nullptr;
    engine::InputField* loginName = nullptr;
    engine::InputField* loginPassword = nullptr;
    engine::Toggle* rememberToggle = nullptr;
    engine::Text* loginNameError = nullptr;
    engine::Text* loginPasswordError = nullptr;
    engine::Text* rememberNotice = nullptr; // shown while the password cannot be remembered
    engine::Button* loginButton = nullptr;
    engine::Button* loginToRegister = nullptr;
    engine::Button* loginForgot = nullptr;
    engine::Button* loginFacebook = nullptr;
    engine::Button* loginClose = nullptr;

    engine::Node* regForm = nullptr;
    engine::InputField* regName = nullptr;
    engine::InputField* regPassword = nullptr;
    engine::InputField* regRepeated = nullptr;
    engine::Text* regNameError = nullptr;
    engine::Text* regPasswordError = nullptr;
    engine::Text* regRepeatedError = nullptr;
    engine::Text* regMismatchError = nullptr;
    engine::Button* regButton = nullptr;
    engine::Button* regClose = nullptr;

    // Password recovery: by text message or on the operator's page.
    engine::Node* passLostPanel = nullptr;
    engine::InputField* passLostName = nullptr;
    engine::Button* passLostSms = nullptr;
    engine::Button* passLostWeb = nullptr;
    engine::Button* passLostClose = nullptr;

    engine::Node* authenPanel = nullptr;
    engine::Button* authenButton = nullptr;
    engine::Button* authenClose = nullptr;

    // Frames behind the web view: activation and the lobby's pages, and password recovery.
    engine::Node* webFrame = nullptr;
    engine::Button* webFrameClose = nullptr;
    engine::Node* webFrameLostPass = nullptr;
    engine::Button* webFrameLostPassClose = nullptr;
    engine::Node* webViewHost = nullptr;

    // What an error label is reset to before it fades.
    QColor errorColor;
};

// Builds the panels under `parent` in a stretched node of their own.
FormsLayout buildFormsLayout(engine::Node* parent);
// Parts of it, each in its own file.
void buildLoginForm(engine::Node* root, FormsLayout& out);
void buildRegistrationForm(engine::Node* root, FormsLayout& out);
void buildAccountPanels(engine::Node* root, FormsLayout& out);
// A node under `host` whose rect leaves a tenth of the screen free on each side.
engine::Node* makeWebViewNode(engine::Node* host);

} // namespace entry
