# Checks the floors of the house: which folders may include which, and that nothing but the
# engine (and main) touches Qt's widget or scene classes. Run with -DROOT=<source dir>.
#
# Floors: engine, platform 0; core 1; entry 2; the shared rooms 3 (games/table,
# games/cards/common, games/boards/common, minigames/common, slots/common, payment/common);
# the screens 4 (lobby, social, each game, mini game, slot game and payment panel); app 5.
# Nothing includes a higher floor. A screen includes its own area and the shared rooms of its
# kind, never a sibling; a shared room includes no sibling of its own (a card or board game's
# shared room may include games/table); the lobby includes no game. Only the tests (and the
# doubles themselves) include platform/doubles.

# Sets floor_out and area_out to the floor and the area (the room a file may always include) of
# a path of ours; floor_out is empty for a path outside the house.
function(place_of path)
  set(floor "")
  set(area "")
  if(path MATCHES "^(engine|platform)/")
    set(floor 0)
    set(area ${CMAKE_MATCH_1})
  elseif(path MATCHES "^core/protocol/")
    set(floor 1)
    set(area core/protocol)
  elseif(path MATCHES "^core/")
    set(floor 1)
    set(area core)
  elseif(path MATCHES "^entry/")
    set(floor 2)
    set(area entry)
  elseif(path MATCHES "^(games/table|games/cards/common|games/boards/common|minigames/common|slots/common|payment/common)/")
    set(floor 3)
    set(area ${CMAKE_MATCH_1})
  elseif(path MATCHES "^(games/(cards|boards)/[^/]+)/")
    set(floor 4)
    set(area ${CMAKE_MATCH_1})
  elseif(path MATCHES "^((games|minigames|slots|payment)/[^/]+)")
    # A game's folder, or a file of the room's own top level (an area of its own).
    set(floor 4)
    set(area ${CMAKE_MATCH_1})
  elseif(path MATCHES "^(lobby|social)/")
    set(floor 4)
    set(area ${CMAKE_MATCH_1})
  elseif(path MATCHES "^app/")
    set(floor 5)
    set(area app)
  endif()
  set(floor_out "${floor}" PARENT_SCOPE)
  set(area_out "${area}" PARENT_SCOPE)
endfunction()

# Sets shared_out to the shared rooms an area may include besides its own.
function(shared_rooms_of area)
  set(rooms "")
  if(area MATCHES "^games/cards/" AND NOT area STREQUAL "games/cards/common")
    set(rooms games/table games/cards/common)
  elseif(area MATCHES "^games/boards/" AND NOT area STREQUAL "games/boards/common")
    set(rooms games/table games/boards/common)
  elseif(area STREQUAL "games/cards/common" OR area STREQUAL "games/boards/common")
    set(rooms games/table)
  elseif(area MATCHES "^games/" AND NOT area STREQUAL "games/table")
    set(rooms games/table)
  elseif(area MATCHES "^(minigames|slots|payment)/" AND NOT area MATCHES "/common$")
    string(REGEX MATCH "^[^/]+" kind ${area})
    set(rooms ${kind}/common)
  endif()
  set(shared_out "${rooms}" PARENT_SCOPE)
endfunction()

set(problems "")
file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp
  ${ROOT}/core/*.h ${ROOT}/core/*.cpp ${ROOT}/entry/*.h ${ROOT}/entry/*.cpp
  ${ROOT}/lobby/*.h ${ROOT}/lobby/*.cpp ${ROOT}/games/*.h ${ROOT}/games/*.cpp
  ${ROOT}/minigames/*.h ${ROOT}/minigames/*.cpp ${ROOT}/slots/*.h ${ROOT}/slots/*.cpp
  ${ROOT}/social/*.h ${ROOT}/social/*.cpp ${ROOT}/payment/*.h ${ROOT}/payment/*.cpp
  ${ROOT}/app/*.h ${ROOT}/app/*.cpp)

foreach(src ${sources})
  place_of(${src})
  set(from_floor ${floor_out})
  set(own_area ${area_out})
  shared_rooms_of(${own_area})
  set(own_shared ${shared_out})
  file(STRINGS ${ROOT}/${src} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(inc ${CMAKE_MATCH_1})
      place_of(${inc})
      if(floor_out STREQUAL "")
        continue()
      endif()
      set(to_floor ${floor_out})
      set(to_area ${area_out})
      if(own_area STREQUAL "core/protocol" AND NOT to_area STREQUAL "core/protocol")
        string(APPEND problems "${src}: the protocol includes only itself and Qt (${inc})\n")
      elseif(to_floor GREATER from_floor)
        string(APPEND problems "${src}: includes ${inc} from a higher floor\n")
      elseif(from_floor GREATER_EQUAL 3 AND from_floor LESS 5 AND to_floor GREATER_EQUAL 3
             AND NOT to_area STREQUAL own_area)
        list(FIND own_shared ${to_area} shared_index)
        if(shared_index LESS 0)
          if(from_floor EQUAL 3)
            string(APPEND problems "${src}: a shared room never includes its siblings (${inc})\n")
          elseif(to_floor EQUAL 3)
            string(APPEND problems "${src}: a screen includes only the shared rooms of its kind (${inc})\n")
          else()
            string(APPEND problems "${src}: screens never include each other (${inc})\n")
          endif()
        endif()
      endif()
      if(src MATCHES "^core/net/" AND inc MATCHES "^core/ui/")
        # the connection reaches the app state only through interfaces of its own
        string(APPEND problems "${src}: the connection includes UI behaviours (${inc})\n")
      endif()
      if(src MATCHES "^core/services/" AND inc MATCHES "^core/ui/")
        string(APPEND problems "${src}: services know no screen (${inc})\n")
      endif()
      if(inc MATCHES "^platform/doubles/" AND NOT src MATCHES "^platform/doubles/")
        # the doubles are a library of the tests' own; the shipped client never links them
        string(APPEND problems "${src}: the shipped client includes a test double (${inc})\n")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(QtWidgets/[^>]*|QWidget|QApplication|QMainWindow|QGraphics[A-Za-z]*|QLabel|QPushButton|QLineEdit)>")
      set(qt_header ${CMAKE_MATCH_1})
      if(NOT src MATCHES "^(engine|app)/")
        string(APPEND problems "${src}: includes Qt widget or scene classes (<${qt_header}>); use the engine\n")
      endif()
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Layering problems:\n${problems}")
endif()
list(LENGTH sources count)
message(STATUS "layering: ${count} files checked")
