# What every component uses to declare its libraries and tests.

include(GoogleTest)

# The further warning flags of the plain C++ libraries (everything without Qt),
# on top of the -Wall -Wextra that every target gets. They build clean with
# these; link it PRIVATE so that the flags stay with the library and do not
# reach the Qt code that uses it.
add_library(roster_warnings INTERFACE)
target_compile_options(roster_warnings INTERFACE -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast)

# roster_add_gtest(<target> [DESKTOP] SOURCES <file>... LIBRARIES <library>...)
# A GoogleTest program whose tests CTest lists one by one. DESKTOP marks tests
# that show real windows on the one desktop: they run one at a time, because a
# window shown by a test running beside them takes the activation and the
# keyboard focus away from theirs.
function(roster_add_gtest target)
  cmake_parse_arguments(arg "DESKTOP" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  set(properties "")
  if(arg_DESKTOP)
    set(properties PROPERTIES RESOURCE_LOCK desktop)
  endif()
  # Listing the tests runs the program at build time, under Wine for the
  # Windows build: a busy machine can take longer than the default 5 s to start it.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 ${properties})
endfunction()

# roster_add_window_test(<target> SOURCES <file>... LIBRARIES <library>...)
# A Qt Test program, run on the offscreen platform so that it needs no display
# whichever way ctest is started.
function(roster_add_window_test target)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(${target} ${arg_SOURCES})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# roster_add_window_program(<program> <window library> <desktop id>)
# A window program made of its window library and src/<program>_main.cpp, and
# beside it <program>_screenshot (src/<program>_screenshot_main.cpp), which is
# not part of the product: it opens the window on a made-up demo game and saves
# its picture, for scripts/screenshots.sh. The program knows its desktop id
# (ROSTER_DESKTOP_ID), the name of its menu entry, icons and metadata.
function(roster_add_window_program program library desktop_id)
  add_executable(${program} src/${program}_main.cpp)
  # On Windows a window program opens no console of its own.
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON ROSTER_DESKTOP_ID ${desktop_id})
  target_compile_definitions(${program} PRIVATE ROSTER_DESKTOP_ID="${desktop_id}")
  target_link_libraries(${program} PRIVATE ${library})

  add_executable(${program}_screenshot src/${program}_screenshot_main.cpp)
  target_link_libraries(${program}_screenshot PRIVATE ${library} demogame)
endfunction()
