#pragma once

#include <QString>
#include <optional>

namespace games::cards::tlmn {

// Which of the two Tiến lên controllers the scene "TLMN" carries. The stored preference
// decides, unless the command line named one for this run; TLMNControler by default.
enum class TlmnController { Classic, Board };

inline constexpr char kControllerPreference[] = "tlmn_controller";

// "TLMNControler" or "BoardManager"; nothing for any other name.
std::optional<TlmnController> controllerNamed(const QString& name);
QString controllerName(TlmnController controller);

TlmnController chosenController();
// The preference, kept for later runs.
void storeController(TlmnController controller);
// For this run only, over the preference; nothing drops the override.
void overrideController(std::optional<TlmnController> controller);

} // namespace games::cards::tlmn
