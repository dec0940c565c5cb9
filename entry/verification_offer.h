#pragma once

#include <QString>

namespace entry {

// The offer to verify the player's phone by text message, in the shell's confirm dialog.
namespace VerificationOffer {

// The offer's four lines.
QString text();
// Opens the confirm dialog with the offer; confirming marks the activation as asked for,
// closes the dialog and hands the text-message link to the platform.
void open();

} // namespace VerificationOffer

} // namespace entry
