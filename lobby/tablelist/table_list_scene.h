#pragma once

namespace engine {
class Node;
}

namespace lobby::tablelist {

class TableList;

// The scene "TableList": the screen, its money service and its controller.
TableList* buildTableListScene(engine::Node& root);

} // namespace lobby::tablelist
