/*
 * Assembles the overlay by running one builder after another on a shared root, and each builder
 * writes the pointers it creates into the same ShellLayout. The sequence of calls is the drawing
 * order, so moving a line changes what covers what.
 */
#include "entry/shell_layout.h"

#include "engine/layout.h"
#include "entry/dialog_layouts.h"
#include "entry/status_layouts.h"

namespace entry {

namespace {
engine::Node* addLayer(engine::Layout& root, const QString& name)
{
    return root.add(name).stretch();
}
} // namespace

ShellLayout buildShellLayout(engine::Node* shell)
{
    ShellLayout out;
    engine::Layout root(shell);
    root.stretch();
    buildLoadingCover(root, out);
    buildStartLayer(root, out);
    buildTableBonusPanels(root, out);
    out.miniGames = addLayer(root, QStringLiteral("MiniGames"));
    out.areas = addLayer(root, QStringLiteral("Areas"));
    // One parent groups the dialogs, so the spinner and disconnect panel added later cover them
    // all.
    engine::Layout dialogs = root.add(QStringLiteral("Dialogs"));
    dialogs.stretch();
    buildVersionDialogs(dialogs, out);
    buildConfirmDialog(dialogs, out);
    buildQuestionDialog(dialogs, out);
    // An error may answer anything another dialog started: it shows above them all.
    buildErrorPopups(dialogs, out);
    buildProcessing(root, out);
    buildDisconnectPanel(root, out);
    return out;
}

} // namespace entry
