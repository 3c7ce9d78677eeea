# Configures a host that adds the library with add_subdirectory, once with
# the defaults (tests, benchmarks, examples and the docs target off) and once
# with them asked for (on), and checks which targets the library defined.
#   cmake -DSOURCE_DIR=... -DHOST_DIR=... -DWORK_DIR=... -DGENERATOR=Ninja
#         -DMAKE_PROGRAM=... -DCXX=c++ -DQT_MAJOR=5 -P Subproject.cmake
cmake_minimum_required(VERSION 3.16)

function(configure_host name expected)
  set(_build "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${_build}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${HOST_DIR}" -B "${_build}" -G "${GENERATOR}"
                          "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX}"
                          "-DKWC_SOURCE_DIR=${SOURCE_DIR}" "-DKWC_QT_MAJOR=${QT_MAJOR}"
                          -DKWC_BUILD_TRANSLATIONS=OFF -DKWC_BUILD_DESIGNER_PLUGIN=OFF ${ARGN}
                  OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "configuring the ${name} host failed:\n${_out}\n${_err}")
  endif()
  foreach(_target tst_qbtnmgr kwc-gallery bench_calendar docs)
    if(NOT _out MATCHES "KWC-TARGET ${_target}: ${expected}")
      message(FATAL_ERROR "${name}: ${_target} should be '${expected}':\n${_out}")
    endif()
  endforeach()
endfunction()

configure_host(defaults no)
configure_host(asked yes -DKWC_BUILD_TESTS=ON -DKWC_BUILD_EXAMPLES=ON -DKWC_BUILD_BENCHMARKS=ON
               -DKWC_DOCS_TARGET=ON)
