# Fails when the manual page MAN_PAGE does not name every option and command
# that `PROGRAM --help` names, and every option that each command's own
# `PROGRAM COMMAND --help` names. Run as: cmake -DPROGRAM=... -DMAN_PAGE=... -P check_man_page.cmake
function(help_of arguments out)
  execute_process(COMMAND ${PROGRAM} ${arguments} --help OUTPUT_VARIABLE usage RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${arguments} --help ended with ${status}")
  endif()
  set(${out} "${usage}" PARENT_SCOPE)
endfunction()

file(READ ${MAN_PAGE} page)
string(REPLACE "\\-" "-" page "${page}")  # roff writes a hyphen as \-

# Its options, and its commands as its usage lines name them ("prog show").
get_filename_component(name ${PROGRAM} NAME)
help_of("" usage)
string(REGEX MATCHALL "${name} [a-z]+" commands "${usage}")
list(REMOVE_DUPLICATES commands)
foreach(command IN LISTS commands)
  string(REPLACE "${name} " "" command "${command}")
  help_of(${command} command_usage)
  string(APPEND usage "${command_usage}")
endforeach()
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
