#pragma once

namespace engine {
class Node;
}

namespace games::boards {

class ChessControll;

// The scene "WaitChessScene": its nodes, its controller and every control bound to it.
ChessControll* buildWaitChessScene(engine::Node& root);

} // namespace games::boards
