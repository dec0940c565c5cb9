#pragma once

namespace engine {
class Layout;
}

namespace lobby::tablelist {

struct TableListLayout;

// The create-table panel, hidden, over the whole screen. The controller finds the panel four
// levels above slider 0, the maximum-bet group as slider 1's parent and the players group two
// levels above toggle 0, so the nesting below keeps those distances.
void buildCreatePanel(engine::Layout& screen, TableListLayout& l);

} // namespace lobby::tablelist
