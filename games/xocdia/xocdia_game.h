#pragma once

namespace games::xocdia {

// Xóc đĩa's row of the catalog; its table is the placeholder table until it is built.
void registerGame();

} // namespace games::xocdia
