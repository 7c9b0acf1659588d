# Fails when the manual page MAN_PAGE does not name every option and command
# that `PROGRAM --help` names. Run as: cmake -DPROGRAM=... -DMAN_PAGE=... -P check_man_page.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help ended with ${status}")
endif()
file(READ ${MAN_PAGE} page)
string(REPLACE "\\-" "-" page "${page}")  # roff writes a hyphen as \-

# Its options, and its commands as its usage lines name them ("prog show").
get_filename_component(name ${PROGRAM} NAME)
string(REGEX MATCHALL "--[a-z][a-z-]*|${name} [a-z]+" options "${usage}")
list(REMOVE_DUPLICATES options)
if(NOT options)
  message(FATAL_ERROR "${PROGRAM} --help names no option or command")
endif()
foreach(option IN LISTS options)
  string(FIND "${page}" "${option}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${MAN_PAGE} does not name ${option}, which ${PROGRAM} --help names")
  endif()
endforeach()
