#pragma once

#include <QString>
#include <functional>

// The shell's shared dialogs as every screen calls them. With no shell registered (during a
// restart or a logout) these only log. Main thread only.
namespace Utils {

// Hides the processing spinner, then either opens the disconnect panel (the text is not shown
// on that path) or shows the text in the error dialog of the screen's orientation.
void ShowError(const QString& text, bool disconnect = false);

// Hides the processing spinner and opens the disconnect panel saying `shownText`.
void ShowDisconnect(const QString& shownText);

// The question dialog: its action button runs `action` and nothing else.
void ShowQuestion(const QString& text, std::function<void()> action);

} // namespace Utils
