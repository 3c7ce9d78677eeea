# Runs Doxygen on the public headers into OUTPUT_DIR and fails with the list of
# its warnings (undocumented members first of all), source paths made relative.
#   cmake -DDOXYGEN=... -DDOXYFILE=... -DSOURCE_DIR=... -DOUTPUT_DIR=... -P RunDoxygen.cmake
foreach(_var DOXYGEN DOXYFILE SOURCE_DIR OUTPUT_DIR)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "RunDoxygen.cmake needs -D${_var}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
set(_log "${OUTPUT_DIR}/doxygen-warnings.log")
file(REMOVE "${_log}")
# The shared configuration, pointed at this run's folder and log.
set(_config "${OUTPUT_DIR}/Doxyfile.run")
file(WRITE "${_config}"
  "@INCLUDE = ${DOXYFILE}\n"
  "OUTPUT_DIRECTORY = ${OUTPUT_DIR}\n"
  "GENERATE_TAGFILE = ${OUTPUT_DIR}/kwc.tags\n"
  "WARN_LOGFILE = ${_log}\n")

execute_process(COMMAND "${DOXYGEN}" "${_config}"
  WORKING_DIRECTORY "${OUTPUT_DIR}"
  RESULT_VARIABLE _result
  OUTPUT_VARIABLE _output
  ERROR_VARIABLE _output)

set(_warnings "")
if(EXISTS "${_log}")
  file(READ "${_log}" _warnings)
endif()
string(APPEND _warnings "${_output}")
string(REPLACE "${SOURCE_DIR}/" "" _warnings "${_warnings}")
string(STRIP "${_warnings}" _warnings)

if(_warnings STREQUAL "" AND _result EQUAL 0)
  message(STATUS "API reference: ${OUTPUT_DIR}/html/index.html")
  return()
endif()

# One line per warning, in Doxygen's order (a few warnings carry indented
# continuation lines, which stay under their first line).
string(REGEX MATCHALL "(^|\n)[^ \n][^\n]*" _hits "${_warnings}")
list(LENGTH _hits _count)
string(REPLACE "\n" "\n  " _listing "${_warnings}")
message(FATAL_ERROR
  "Doxygen (exit ${_result}) reported ${_count} problem(s) in the public headers:\n"
  "  ${_listing}\n"
  "A public declaration is documented by a /// comment directly above it.\n")
