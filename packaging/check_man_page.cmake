# Fails when the manual page MAN_PAGE does not name every option that
# `PROGRAM --help` names. Run as: cmake -DPROGRAM=... -DMAN_PAGE=... -P check_man_page.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help ended with ${status}")
endif()
file(READ ${MAN_PAGE} page)
string(REPLACE "\\-" "-" page "${page}")  # roff writes a hyphen as \-

string(REGEX MATCHALL "--[a-z][a-z-]*" options "${usage}")
list(REMOVE_DUPLICATES options)
if(NOT options)
  message(FATAL_ERROR "${PROGRAM} --help names no option")
endif()
foreach(option IN LISTS options)
  string(FIND "${page}" "${option}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${MAN_PAGE} does not name ${option}, which ${PROGRAM} --help names")
  endif()
endforeach()
