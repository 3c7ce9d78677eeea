# Builds the consumer with nothing but the flags pkg-config gives for the
# module (kwc, or kwc-qt6), the way a Makefile host would, then runs it.
#   cmake -DPREFIX=... -DLIBDIR=lib -DSOURCE=main.cpp -DWORK_DIR=... -DCXX=c++
#         -DPKG_CONFIG=pkg-config -DMODULE=kwc -DVERSION=x.y.z -DSUBSYSTEMS=a,b
#         [-DEXTRA_FLAGS=...] -P PkgConfigConsumer.cmake
set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")

function(pkg_config out)
  execute_process(COMMAND "${PKG_CONFIG}" ${ARGN} ${MODULE}
                  OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} ${MODULE} failed: ${_err}")
  endif()
  set(${out} "${_out}" PARENT_SCOPE)
endfunction()

pkg_config(_version --modversion)
if(NOT _version STREQUAL VERSION)
  message(FATAL_ERROR "${MODULE}.pc says version ${_version}, the project is ${VERSION}")
endif()

# The file must describe the prefix it lies in, wherever that is.
pkg_config(_prefix --variable=prefix)
get_filename_component(_prefix "${_prefix}" REALPATH)
get_filename_component(_expected "${PREFIX}" REALPATH)
if(NOT _prefix STREQUAL _expected)
  message(FATAL_ERROR "${MODULE}.pc resolves its prefix to ${_prefix}, not ${_expected}")
endif()

# Every folder variable joins its parts with one slash.
foreach(_variable prefix libdir includedir translationsdir skinsdir)
  pkg_config(_value --variable=${_variable})
  if(_value STREQUAL "")
    message(FATAL_ERROR "${MODULE}.pc has no ${_variable}")
  endif()
  if(_value MATCHES "//")
    message(FATAL_ERROR "${MODULE}.pc's ${_variable} holds a double slash: ${_value}")
  endif()
endforeach()
pkg_config(_skins --variable=skinsdir)
if(NOT EXISTS "${_skins}/default/calendar/record.png")
  message(FATAL_ERROR "${MODULE}.pc's skinsdir ${_skins} holds no default skin")
endif()

pkg_config(_cflags --cflags)
pkg_config(_libs --libs)
separate_arguments(_cflags UNIX_COMMAND "${_cflags}")
separate_arguments(_libs UNIX_COMMAND "${_libs}")
separate_arguments(_extra UNIX_COMMAND "${EXTRA_FLAGS}")

# What the consumer checks follows the subsystems built in and the
# translations the .pc file points to.
string(REPLACE "," ";" _subsystems "${SUBSYSTEMS}")
foreach(_subsystem IN LISTS _subsystems)
  string(TOUPPER "${_subsystem}" _upper)
  list(APPEND _extra "-DKWC_WITH_${_upper}")
endforeach()
pkg_config(_translations --variable=translationsdir)
if(EXISTS "${_translations}")
  list(APPEND _extra "-DKWC_TRANSLATIONS_DIR=\"${_translations}\"")
endif()
list(APPEND _extra "-DKWC_SKINS_DIR=\"${_skins}\"")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# No flag of our own beyond the language level: the .pc file must give the rest.
execute_process(COMMAND "${CXX}" -std=c++17 ${_extra} ${_cflags} "${SOURCE}"
                        -o "${WORK_DIR}/kwc_consumer" ${_libs}
                RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "building the consumer with pkg-config flags failed")
endif()

set(ENV{LD_LIBRARY_PATH} "${PREFIX}/${LIBDIR}")
execute_process(COMMAND "${WORK_DIR}/kwc_consumer" RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "the consumer failed (${_rc})")
endif()
