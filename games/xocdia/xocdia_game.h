#pragma once

namespace games::xocdia {

// Xóc đĩa's row of the catalog and its table.
void registerGame();

} // namespace games::xocdia
