# Installs the build tree into a fresh prefix and checks the installed layout.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DSOURCE_DIR=... -DSUBSYSTEMS=a;b
#         -DPACKAGE=KWC -DOUTPUT=kwc
#         -DLIBDIR=lib -DINCLUDEDIR=include -DDATADIR=share -DSOVERSION=2 -DVERSION=2.0.0
#         [-DTRANSLATIONS=de;zh_CN] [-DDESIGNER_PLUGIN=relative/path.so] [-DKEEP=ON]
#         -P InstallTree.cmake
# PACKAGE and OUTPUT are the CMake package and the file name the build
# installs under (KWC and kwc, or KWC6 and kwc-qt6). KEEP installs into a
# prefix that already holds another build instead of a fresh one.
if(NOT KEEP)
  file(REMOVE_RECURSE "${PREFIX}")
endif()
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

expect("${LIBDIR}/lib${OUTPUT}.so")
expect("${LIBDIR}/lib${OUTPUT}.so.${SOVERSION}")
expect("${LIBDIR}/lib${OUTPUT}.so.${VERSION}")
expect("${LIBDIR}/cmake/${PACKAGE}/${PACKAGE}Config.cmake")
expect("${LIBDIR}/cmake/${PACKAGE}/${PACKAGE}ConfigVersion.cmake")
expect("${LIBDIR}/cmake/${PACKAGE}/${PACKAGE}Targets.cmake")
expect("${LIBDIR}/pkgconfig/${OUTPUT}.pc")
expect("${INCLUDEDIR}/${OUTPUT}/kwc_export.h")
expect("${DATADIR}/${OUTPUT}/skins/default/calendar/record.png")
# The reference installs when it was built (cmake --build <dir> --target docs).
if(EXISTS "${BUILD_DIR}/docs/html/index.html")
  expect("${DATADIR}/doc/${OUTPUT}/html/index.html")
endif()

# Every public header of the subsystems built in, under its subsystem folder.
foreach(_subsystem IN LISTS SUBSYSTEMS)
  file(GLOB_RECURSE _headers RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/${_subsystem}/*.h")
  foreach(_header IN LISTS _headers)
    if(NOT _header MATCHES "_p\\.h$")
      expect("${INCLUDEDIR}/${OUTPUT}/${_header}")
    endif()
  endforeach()
endforeach()

foreach(_language IN LISTS TRANSLATIONS)
  expect("${DATADIR}/${OUTPUT}/translations/kwc_${_language}.qm")
endforeach()
if(DESIGNER_PLUGIN)
  expect("${DESIGNER_PLUGIN}")
endif()

if(_missing)
  string(REPLACE ";" "\n  " _list "${_missing}")
  message(FATAL_ERROR "missing from the install:\n  ${_list}")
endif()

file(GLOB_RECURSE _private "${PREFIX}/${INCLUDEDIR}/${OUTPUT}/*_p.h")
if(_private)
  message(FATAL_ERROR "internal headers were installed: ${_private}")
endif()

# Designer loads the plugin from its own folder: it must find the installed
# library next to it, not the build's.
if(DESIGNER_PLUGIN)
  file(GET_RUNTIME_DEPENDENCIES LIBRARIES "${PREFIX}/${DESIGNER_PLUGIN}"
       RESOLVED_DEPENDENCIES_VAR _resolved UNRESOLVED_DEPENDENCIES_VAR _unresolved
       PRE_INCLUDE_REGEXES "^lib${OUTPUT}\\.so" PRE_EXCLUDE_REGEXES ".")
  get_filename_component(_expected "${PREFIX}/${LIBDIR}/lib${OUTPUT}.so.${SOVERSION}" REALPATH)
  set(_found "")
  foreach(_library IN LISTS _resolved)
    get_filename_component(_library "${_library}" REALPATH)
    list(APPEND _found "${_library}")
  endforeach()
  if(NOT _found STREQUAL _expected)
    message(FATAL_ERROR "the installed plugin finds lib${OUTPUT} as '${_found}' (unresolved: '${_unresolved}'), "
                        "not as ${_expected}")
  endif()
endif()

file(READ_SYMLINK "${PREFIX}/${LIBDIR}/lib${OUTPUT}.so" _link)
if(NOT _link STREQUAL "lib${OUTPUT}.so.${SOVERSION}")
  message(FATAL_ERROR "lib${OUTPUT}.so points to ${_link}, not to lib${OUTPUT}.so.${SOVERSION}")
endif()
file(READ_SYMLINK "${PREFIX}/${LIBDIR}/lib${OUTPUT}.so.${SOVERSION}" _link)
if(NOT _link STREQUAL "lib${OUTPUT}.so.${VERSION}")
  message(FATAL_ERROR "lib${OUTPUT}.so.${SOVERSION} points to ${_link}, not to lib${OUTPUT}.so.${VERSION}")
endif()
