# Shared compile settings for our own targets.

if(PORTAL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # The sanitizers' settings belong to the tests themselves, so a plain ctest run reports
  # what scripts/run-tests.sh reports. They go in front of the caller's own: the later
  # setting of a flag wins, so options set in the caller's environment still have their say.
  set(PORTAL_SANITIZER_ENV
    "ASAN_OPTIONS=string_prepend:detect_leaks=1:abort_on_error=0:strict_string_checks=1:"
    "LSAN_OPTIONS=string_prepend:suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0:"
    "UBSAN_OPTIONS=string_prepend:print_stacktrace=1:halt_on_error=1:")
endif()

# Warnings are errors in our own code only; Qt and the test frameworks come in as system headers.
function(portal_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# portal_library(name SOURCES... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
function(portal_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  portal_warnings(${name})
  # The fuzz build gives every library of ours the sanitizers' flags (fuzz/CMakeLists.txt).
  set_property(GLOBAL APPEND PROPERTY PORTAL_LIBRARIES ${name})
endfunction()

# portal_test(name SOURCES... LIBS ... [WRAPPER cmd...] [CORE_ONLY])
# One GoogleTest executable registered as one ctest entry, run headless. CORE_ONLY runs it
# under a Qt Core application, for code that must not need a GUI.
function(portal_test name)
  cmake_parse_arguments(ARG "CORE_ONLY" "" "SOURCES;LIBS;WRAPPER" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_CORE_ONLY)
    set(main test_main_core)
  else()
    set(main test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${main})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  portal_warnings(${name})
  add_test(NAME ${name} COMMAND ${ARG_WRAPPER} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PORTAL_TEST_DATA=${CMAKE_BINARY_DIR}/testdata"
    ENVIRONMENT_MODIFICATION "${PORTAL_SANITIZER_ENV}"
    TIMEOUT 300)
endfunction()
