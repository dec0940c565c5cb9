#pragma once

// The table games' areas, one per table controller, found by the catalog's table scene. Only
// one table lives at a time, so the world opens the one an input picks, in its own holder:
// the catalog row builds its scene, the controller starts and sends what it sends as it opens.
// Those requests are answered at once with the area's sample (or, when the input carries a
// reply of that command, with the input's frame), and their handlers are kept for later
// replies, as a table reads a full state anew over what it shows.
#include "fuzz/world/reader_areas.h"

#include <span>

namespace fuzzworld {

struct TableArea {
    // The catalog row's table scene ("TLMN").
    const char* scene;
    // The controller the scene carries here ("TLMNControler").
    const char* controller;
    // Picks that controller before the scene is built, for a scene that carries one of
    // several; null for a scene of one controller.
    void (*prepare)();
    // With a null ask: a request the table sends as it opens (the full state first), answered
    // with the sample. Others make the live table send theirs.
    std::span<const Requester> requesters;
    // The game's own pushes; the frame's shared ones are in table_samples.h.
    std::span<const Push> pushes;
};

// The areas, in the order the input's table selector counts them.
std::span<const TableArea> tableAreas();

const TableArea& tlmnArea();
const TableArea& tlmnBoardArea();
const TableArea& phomArea();
const TableArea& maubinhArea();
const TableArea& xidachArea();
const TableArea& xitoArea();
const TableArea& pokerArea();
const TableArea& chanArea();
const TableArea& xocdiaArea();
const TableArea& xiangqiArea();

} // namespace fuzzworld
