/*
 * Adds recording doubles and a fixed screen orientation to the shell test world, then starts the
 * shell, and turns the open dialogs into a plain list that tests can compare. The doubles must be
 * installed before the shell's first frame, so that nothing it does goes past them.
 */
#include "tests/support/shell_world.h"

#include "core/services/app_state.h"
#include "engine/widgets/text.h"
#include "entry/screen_orientation.h"
#include "platform/services.h"
#include "tests/support/install_double.h"

namespace testsupport {

ShellWorld::ShellWorld(Start start, ServerOptions serverOptions) : ShellTestWorld(std::move(serverOptions))
{
    m_push = install<platform::RecordingPushService>(&platform::Services::setPush);
    m_opener = install<platform::RecordingAddressOpener>(&platform::Services::setAddressOpener);
    entry::screen::setOrientation(entry::ScreenOrientation::LandscapeLeft);
    // One frame builds the shell and a second runs its start; with one, that second is left to
    // runStart().
    startShell(start == Start::Now ? 2 : 1);
}

ShellWorld::~ShellWorld()
{
    entry::screen::setOrientation(entry::ScreenOrientation::LandscapeLeft);
}

int ShellWorld::shellCount()
{
    int shells = 0;
    for (const auto& child : engine().root().children())
        if (!child->isDestroying() && child->getComponent<entry::LoadingControl>())
            ++shells;
    return shells;
}

// The list follows the fixed order below, not the order of opening: with the question and the
// error panel both open, "error" comes first.
QList<Shown> shownDialogs(const entry::LoadingControl& shell)
{
    const entry::ShellLayout& l = shell.layout();
    QList<Shown> out;
    auto add = [&out](const char* dialog, const engine::Node* panel, const engine::Text* text) {
        // Hidden panels are left out even if they still hold an old text; a dialog without a text
        // field gives an empty one.
        if (panel->activeSelf())
            out.append({QString::fromLatin1(dialog), text ? text->text() : QString()});
    };
    add("error", l.errorPanel, l.errorText);
    add("error2", l.errorPanel2, l.errorText2);
    add("checkVer", l.checkVerPanel, l.checkVerText);
    add("checkVer2", l.checkVerPanel2, l.checkVerText2);
    // Not a dialog yet: the message the table list shows when it next starts.
    const QString& pending = services::AppState::instance().pendingNotEnoughChip;
    if (!pending.isEmpty())
        out.append({QStringLiteral("notEnoughChip"), pending});
    add("confirm", l.confirmDialog, l.confirmText);
    add("question", l.questionDialog, l.questionText);
    add("processing", l.processing, nullptr);
    add("disconnect", l.disconnectPanel, l.disconnectText);
    return out;
}

} // namespace testsupport
