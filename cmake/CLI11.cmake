# CLI11, the command-line parser of rosterpatch and make_demo_game: Debian's
# libcli11-dev, header-only, as the target CLI11::CLI11.
#
# The Windows build uses the same headers. Its toolchain keeps the compiler
# away from /usr/include, where glibc's headers would shadow mingw-w64's, so the
# CLI/ folder alone is copied into the build tree and included from there.
# configure_file makes CMake configure again when a header changes.
if(CMAKE_CROSSCOMPILING)
  find_path(ROSTER_CLI11_INCLUDE_DIR CLI/CLI.hpp NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(GLOB cli11_headers RELATIVE ${ROSTER_CLI11_INCLUDE_DIR} ${ROSTER_CLI11_INCLUDE_DIR}/CLI/*.hpp)
  foreach(header IN LISTS cli11_headers)
    configure_file(${ROSTER_CLI11_INCLUDE_DIR}/${header} ${PROJECT_BINARY_DIR}/cli11/${header} COPYONLY)
  endforeach()
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/cli11)
else()
  find_package(CLI11 2.1 CONFIG REQUIRED)
endif()
