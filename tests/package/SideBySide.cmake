# Builds the tree against the other Qt major, installs that build and this
# one into one prefix, checks that neither install touched a file of the
# other, then builds and runs a host against each: through find_package and
# through pkg-config.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DWORK_DIR=... -DTHIS_MAJOR=6 -DOTHER_MAJOR=5
#         -DGENERATOR=Ninja -DMAKE_PROGRAM=... -DCXX=c++ -DCTEST=ctest -DPKG_CONFIG=pkg-config
#         -DBUILD_TYPE=RelWithDebInfo -DSANITIZE=... -DSUBSYSTEMS=a,b -DLIBDIR=lib -DVERSION=x.y.z
#         -P SideBySide.cmake
# CMAKE_BUILD_PARALLEL_LEVEL in the environment bounds the nested build.
cmake_minimum_required(VERSION 3.16)
set(_other_build "${WORK_DIR}/qt${OTHER_MAJOR}-build")
set(_prefix "${WORK_DIR}/prefix")
string(REPLACE "," ";" _subsystem_list "${SUBSYSTEMS}")

# The package, pkg-config module and name suffix of each Qt major.
function(names major package module)
  if(major EQUAL 5)
    set(${package} KWC PARENT_SCOPE)
    set(${module} kwc PARENT_SCOPE)
  else()
    set(${package} KWC${major} PARENT_SCOPE)
    set(${module} kwc-qt${major} PARENT_SCOPE)
  endif()
endfunction()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    string(REPLACE ";" " " _command "${ARGN}")
    message(FATAL_ERROR "failed (${_rc}): ${_command}")
  endif()
endfunction()

set(_sanitize_flags "")
if(SANITIZE)
  set(_sanitize_flags "-fsanitize=${SANITIZE}")
endif()

set(_parallel "")
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  set(_parallel --parallel "$ENV{CMAKE_BUILD_PARALLEL_LEVEL}")
endif()

# What a host of the other Qt installs: everything but tests and benchmarks.
# Called directly: passing through run() would split the subsystem list.
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${_other_build}" -G "${GENERATOR}"
    "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX}"
    "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" "-DKWC_QT_MAJOR=${OTHER_MAJOR}" "-DKWC_SANITIZE=${SANITIZE}"
    "-DKWC_SUBSYSTEMS=${_subsystem_list}"
    -DKWC_BUILD_TESTS=OFF -DKWC_BUILD_BENCHMARKS=OFF -DKWC_BUILD_EXAMPLES=ON
  RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "configuring the Qt ${OTHER_MAJOR} build failed (${_rc})")
endif()
run("${CMAKE_COMMAND}" --build "${_other_build}" ${_parallel})

# Installs a build and returns the files it wrote, with their hashes.
function(install_into build files)
  run("${CMAKE_COMMAND}" --install "${build}" --prefix "${_prefix}")
  file(STRINGS "${build}/install_manifest.txt" _files)
  set(${files} "${_files}" PARENT_SCOPE)
endfunction()

function(hashes files out)
  set(_hashes "")
  foreach(_file IN LISTS files)
    if(IS_SYMLINK "${_file}")
      file(READ_SYMLINK "${_file}" _hash)
    else()
      file(SHA256 "${_file}" _hash)
    endif()
    list(APPEND _hashes "${_hash}")
  endforeach()
  set(${out} "${_hashes}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${_prefix}")
install_into("${_other_build}" _other_files)
hashes("${_other_files}" _other_before)
install_into("${BUILD_DIR}" _this_files)

set(_shared "")
foreach(_file IN LISTS _this_files)
  if(_file IN_LIST _other_files)
    list(APPEND _shared "${_file}")
  endif()
endforeach()
if(_shared)
  string(REPLACE ";" "\n  " _list "${_shared}")
  message(FATAL_ERROR "the Qt ${THIS_MAJOR} install writes files of the Qt ${OTHER_MAJOR} one:\n  ${_list}")
endif()
hashes("${_other_files}" _other_after)
if(NOT _other_before STREQUAL _other_after)
  message(FATAL_ERROR "the Qt ${OTHER_MAJOR} install changed under the Qt ${THIS_MAJOR} one")
endif()

# One host against each, from the shared prefix.
set(ENV{QT_QPA_PLATFORM} offscreen)
foreach(_major IN ITEMS ${OTHER_MAJOR} ${THIS_MAJOR})
  names(${_major} _package _module)
  set(_host "${WORK_DIR}/host-${_module}")
  file(REMOVE_RECURSE "${_host}")
  run("${CTEST}" --build-and-test "${CMAKE_CURRENT_LIST_DIR}/consumer" "${_host}"
      --build-generator "${GENERATOR}" --build-makeprogram "${MAKE_PROGRAM}"
      --build-options
        "-DCMAKE_PREFIX_PATH=${_prefix}" "-DKWC_EXPECTED_PREFIX=${_prefix}"
        "-DKWC_CONSUMER_PACKAGE=${_package}" "-DKWC_CONSUMER_QT_MAJOR=${_major}"
        "-DKWC_CONSUMER_SUBSYSTEMS=${SUBSYSTEMS}" "-DCMAKE_CXX_COMPILER=${CXX}"
        "-DCMAKE_CXX_FLAGS=${_sanitize_flags}" "-DCMAKE_EXE_LINKER_FLAGS=${_sanitize_flags}"
      --test-command kwc_consumer)
  if(PKG_CONFIG)
    run("${CMAKE_COMMAND}" "-DPREFIX=${_prefix}" "-DLIBDIR=${LIBDIR}"
        "-DSOURCE=${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp" "-DWORK_DIR=${_host}-pkg-config"
        "-DCXX=${CXX}" "-DPKG_CONFIG=${PKG_CONFIG}" "-DMODULE=${_module}" "-DVERSION=${VERSION}"
        "-DEXTRA_FLAGS=${_sanitize_flags}" "-DSUBSYSTEMS=${SUBSYSTEMS}"
        -P "${CMAKE_CURRENT_LIST_DIR}/PkgConfigConsumer.cmake")
  endif()
endforeach()
