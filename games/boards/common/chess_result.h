#pragma once

#include "engine/object.h"
#include "games/table/table_frames.h"

#include <QString>
#include <functional>

namespace engine {
class Component;
class Node;
} // namespace engine

namespace games::boards {

struct ChessResultWidgets;
class ChessSeats;
struct ChessTableLayout;

// A chess match's end as the players see it: each seat's gain, loss or draw floating over its
// seat, its chips counted to the new amount, the own result, and the result popup a second
// later with a card per seat. Records for a seat outside 0..1 are skipped.
class ChessResult {
public:
    static constexpr double kCountSeconds = 0.2;
    static constexpr double kPopupDelay = 1.0;
    static constexpr double kSlideSeconds = 0.25;
    static constexpr double kValueDelay = 1.0;
    static constexpr double kFloatSeconds = 2.0;
    // Up from under the seat's name, short of reaching it.
    static constexpr double kFloatRise = 24;
    static constexpr double kStartAgain = 4.0;

    ChessResult(engine::Component& table, ChessTableLayout& layout, ChessSeats& seats);

    // After the values have floated: the start button comes back when the frame allows it.
    std::function<void()> onValuesGone;

    void show(const games::table::GameOver& over, int mySlot);
    void close();
    // A new match: the values and the own result from the last one go.
    void clear();

    // "+1,500", "-1,500" or "HÒA".
    static QString valueText(std::int64_t amount);

private:
    void countMoney(int seat, std::int64_t from, std::int64_t to);
    void floatValue(engine::Node* value);
    void slideIn();

    engine::Component& m_table;
    engine::Weak<engine::Component> m_self;
    ChessTableLayout& m_layout;
    ChessSeats& m_seats;
};

} // namespace games::boards
