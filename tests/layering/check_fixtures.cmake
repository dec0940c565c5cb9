# Shows the layering check at work on small trees: it accepts fixtures/good, a tree of every
# include the floors allow, and refuses each tree under fixtures/bad, which holds one file with
# one include the floors forbid, naming that file. Run with -DCHECK=<check_layers.cmake>.

get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
set(failures "")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${here}/fixtures/good -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  string(APPEND failures "the good tree was refused:\n${out}${err}\n")
endif()

file(GLOB cases LIST_DIRECTORIES true RELATIVE ${here}/fixtures/bad ${here}/fixtures/bad/*)
list(LENGTH cases count)
if(count EQUAL 0)
  string(APPEND failures "no bad trees found\n")
endif()
foreach(case ${cases})
  set(tree ${here}/fixtures/bad/${case})
  file(GLOB_RECURSE files RELATIVE ${tree} ${tree}/*)
  list(LENGTH files file_count)
  if(NOT file_count EQUAL 1)
    string(APPEND failures "${case}: a bad tree holds exactly one file, not ${file_count}\n")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0)
    string(APPEND failures "${case}: accepted\n")
  elseif(NOT err MATCHES "Layering problems" OR NOT err MATCHES "${files}: ")
    string(APPEND failures "${case}: refused without naming ${files}:\n${err}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "Layering fixtures:\n${failures}")
endif()
message(STATUS "layering fixtures: the good tree accepted, ${count} bad trees refused")
