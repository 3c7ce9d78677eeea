# Installs the build tree into a fresh prefix and checks the installed layout.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DSOURCE_DIR=... -DSUBSYSTEMS=a;b
#         -DLIBDIR=lib -DINCLUDEDIR=include -DDATADIR=share -DSOVERSION=1 -DVERSION=1.0.0
#         [-DTRANSLATIONS=de;zh_CN] [-DDESIGNER_PLUGIN=relative/path.so] -P InstallTree.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${_rc})")
endif()

set(_missing "")
macro(expect relpath)
  if(NOT EXISTS "${PREFIX}/${relpath}")
    list(APPEND _missing "${relpath}")
  endif()
endmacro()

expect("${LIBDIR}/libkwc.so")
expect("${LIBDIR}/libkwc.so.${SOVERSION}")
expect("${LIBDIR}/libkwc.so.${VERSION}")
expect("${LIBDIR}/cmake/KWC/KWCConfig.cmake")
expect("${LIBDIR}/cmake/KWC/KWCConfigVersion.cmake")
expect("${LIBDIR}/cmake/KWC/KWCTargets.cmake")
expect("${LIBDIR}/pkgconfig/kwc.pc")
expect("${INCLUDEDIR}/kwc/kwc_export.h")

# Every public header of the subsystems built in, under its subsystem folder.
foreach(_subsystem IN LISTS SUBSYSTEMS)
  if(NOT EXISTS "${SOURCE_DIR}/src/${_subsystem}/CMakeLists.txt")
    continue()
  endif()
  file(GLOB_RECURSE _headers RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/${_subsystem}/*.h")
  foreach(_header IN LISTS _headers)
    if(NOT _header MATCHES "_p\\.h$")
      expect("${INCLUDEDIR}/kwc/${_header}")
    endif()
  endforeach()
endforeach()

foreach(_language IN LISTS TRANSLATIONS)
  expect("${DATADIR}/kwc/translations/kwc_${_language}.qm")
endforeach()
if(DESIGNER_PLUGIN)
  expect("${DESIGNER_PLUGIN}")
endif()

if(_missing)
  string(REPLACE ";" "\n  " _list "${_missing}")
  message(FATAL_ERROR "missing from the install:\n  ${_list}")
endif()

file(GLOB_RECURSE _private "${PREFIX}/${INCLUDEDIR}/*_p.h")
if(_private)
  message(FATAL_ERROR "internal headers were installed: ${_private}")
endif()

# Designer loads the plugin from its own folder: it must find the installed
# library next to it, not the build's.
if(DESIGNER_PLUGIN)
  file(GET_RUNTIME_DEPENDENCIES LIBRARIES "${PREFIX}/${DESIGNER_PLUGIN}"
       RESOLVED_DEPENDENCIES_VAR _resolved UNRESOLVED_DEPENDENCIES_VAR _unresolved
       PRE_INCLUDE_REGEXES "^libkwc\\.so" PRE_EXCLUDE_REGEXES ".")
  get_filename_component(_expected "${PREFIX}/${LIBDIR}/libkwc.so.${SOVERSION}" REALPATH)
  set(_found "")
  foreach(_library IN LISTS _resolved)
    get_filename_component(_library "${_library}" REALPATH)
    list(APPEND _found "${_library}")
  endforeach()
  if(NOT _found STREQUAL _expected)
    message(FATAL_ERROR "the installed plugin finds libkwc as '${_found}' (unresolved: '${_unresolved}'), "
                        "not as ${_expected}")
  endif()
endif()

file(READ_SYMLINK "${PREFIX}/${LIBDIR}/libkwc.so" _link)
if(NOT _link STREQUAL "libkwc.so.${SOVERSION}")
  message(FATAL_ERROR "libkwc.so points to ${_link}, not to libkwc.so.${SOVERSION}")
endif()
file(READ_SYMLINK "${PREFIX}/${LIBDIR}/libkwc.so.${SOVERSION}" _link)
if(NOT _link STREQUAL "libkwc.so.${VERSION}")
  message(FATAL_ERROR "libkwc.so.${SOVERSION} points to ${_link}, not to libkwc.so.${VERSION}")
endif()
