# Installs the build, moves the whole prefix elsewhere and uses it from
# there: the installed programs start without any library search path of
# the environment, a host finds the package through find_package and
# pkg-config still describes the moved prefix.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DCONSUMER_DIR=... -DPACKAGE=KWC -DOUTPUT=kwc
#         -DQT_MAJOR=5 -DSUFFIX= -DBINDIR=bin -DLIBDIR=lib -DSUBSYSTEMS=a,b
#         -DGENERATOR=Ninja -DMAKE_PROGRAM=... -DCXX=c++ [-DPKG_CONFIG=pkg-config]
#         [-DSANITIZE_FLAGS=...] -P Relocated.cmake
cmake_minimum_required(VERSION 3.16)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    string(REPLACE ";" " " _command "${ARGN}")
    message(FATAL_ERROR "failed (${_rc}): ${_command}")
  endif()
endfunction()

set(_installed "${WORK_DIR}/installed-here")
set(_moved "${WORK_DIR}/moved-there")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${_installed}")
file(RENAME "${_installed}" "${_moved}")
if(EXISTS "${_installed}")
  message(FATAL_ERROR "the prefix was not moved")
endif()
# Nothing but the programs' own run-time paths may lead to the library.
unset(ENV{LD_LIBRARY_PATH})

# The gallery renders its tour into a fresh folder.
set(_gallery "${_moved}/${BINDIR}/kwc-gallery${SUFFIX}")
if(EXISTS "${_gallery}")
  set(_shots "${WORK_DIR}/screenshots")
  set(ENV{QT_QPA_PLATFORM} offscreen)
  run("${_gallery}" --screenshots "${_shots}")
  file(GLOB _pictures "${_shots}/*.png")
  if(NOT _pictures)
    message(FATAL_ERROR "the moved gallery wrote no screenshot into ${_shots}")
  endif()
else()
  message(STATUS "no gallery installed (examples off): not started")
endif()

# The skin tool draws the default skin into a fresh folder.
set(_skingen "${_moved}/${BINDIR}/kwc-skingen${SUFFIX}")
if(EXISTS "${_skingen}")
  run("${_skingen}" "${WORK_DIR}/skin")
  if(NOT EXISTS "${WORK_DIR}/skin/calendar/record.png")
    message(FATAL_ERROR "the moved skin tool drew no skin into ${WORK_DIR}/skin")
  endif()
else()
  message(STATUS "no skin tool installed (examples off): not started")
endif()

# A host of the moved package, with the versionless names.
set(_host_build "${WORK_DIR}/host")
run("${CMAKE_COMMAND}" -S "${CONSUMER_DIR}" -B "${_host_build}" -G "${GENERATOR}"
    "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX}"
    "-DCMAKE_PREFIX_PATH=${_moved}" "-DKWC_EXPECTED_PREFIX=${_moved}"
    "-DKWC_CONSUMER_PACKAGE=${PACKAGE}" "-DKWC_CONSUMER_QT_MAJOR=${QT_MAJOR}"
    "-DKWC_CONSUMER_SUBSYSTEMS=${SUBSYSTEMS}"
    "-DCMAKE_CXX_FLAGS=${SANITIZE_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${SANITIZE_FLAGS}")
run("${CMAKE_COMMAND}" --build "${_host_build}")
run("${_host_build}/kwc_consumer")

if(PKG_CONFIG)
  set(ENV{PKG_CONFIG_PATH} "${_moved}/${LIBDIR}/pkgconfig")
  execute_process(COMMAND "${PKG_CONFIG}" --variable=skinsdir ${OUTPUT}
                  OUTPUT_VARIABLE _skins OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _rc)
  get_filename_component(_skins "${_skins}" REALPATH)
  get_filename_component(_expected "${_moved}/share/${OUTPUT}/skins" REALPATH)
  if(NOT _rc EQUAL 0 OR NOT _skins STREQUAL _expected)
    message(FATAL_ERROR "pkg-config gives the moved skins folder as '${_skins}', not ${_expected}")
  endif()
endif()
