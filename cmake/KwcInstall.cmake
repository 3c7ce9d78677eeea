# Install rules of the kwc library: the shared library with its SONAME, the
# public headers of the subsystems compiled in, the export header, the CMake
# package (KWC::kwc, or KWC6::kwc for Qt 6) and a pkg-config file. Included
# from the top-level CMakeLists.txt once src/ has defined the library. Every
# name comes from KwcQt.cmake, so that both builds share one prefix.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KWC_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/${KWC_OUTPUT_NAME}")
set(KWC_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/${KWC_PACKAGE_NAME}")
set(KWC_INSTALL_PKGCONFIGDIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
set(KWC_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/${KWC_OUTPUT_NAME}")
set(KWC_INSTALL_TRANSLATIONSDIR "${KWC_INSTALL_DATADIR}/translations")
set(KWC_INSTALL_SKINSDIR "${KWC_INSTALL_DATADIR}/skins")

# kwc_use_relative_rpath(target): the installed program finds the installed
# library from its own folder, so a prefix can move or be copied whole.
function(kwc_use_relative_rpath target)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "${CMAKE_INSTALL_FULL_LIBDIR}")
    return()
  endif()
  file(RELATIVE_PATH _to_libdir "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${CMAKE_INSTALL_LIBDIR}")
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${_to_libdir}")
endfunction()

target_include_directories(kwc PUBLIC $<INSTALL_INTERFACE:${KWC_INSTALL_INCLUDEDIR}>)

install(TARGETS kwc EXPORT ${KWC_PACKAGE_NAME}Targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The public headers of the subsystems built into the library, and only
# those, or a host could include a class whose code is missing; *_p.h stay
# internal.
set(_kwc_src "${PROJECT_SOURCE_DIR}/src")
foreach(_subsystem IN LISTS KWC_SUBSYSTEMS ITEMS global)
  file(GLOB_RECURSE _headers CONFIGURE_DEPENDS RELATIVE "${_kwc_src}" "${_kwc_src}/${_subsystem}/*.h")
  list(FILTER _headers EXCLUDE REGEX "_p\\.h$")
  foreach(_header IN LISTS _headers)
    get_filename_component(_dir "${_header}" DIRECTORY)
    install(FILES "${_kwc_src}/${_header}" DESTINATION "${KWC_INSTALL_INCLUDEDIR}/${_dir}")
  endforeach()
endforeach()
get_target_property(_kwc_binary_dir kwc BINARY_DIR)
install(FILES "${_kwc_binary_dir}/kwc_export.h" DESTINATION "${KWC_INSTALL_INCLUDEDIR}")

# The default skin, for hosts as much as for the gallery.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/skins/default/" DESTINATION "${KWC_INSTALL_SKINSDIR}/default")

install(EXPORT ${KWC_PACKAGE_NAME}Targets
  NAMESPACE ${KWC_PACKAGE_NAME}::
  FILE ${KWC_PACKAGE_NAME}Targets.cmake
  DESTINATION "${KWC_INSTALL_CMAKEDIR}")

configure_package_config_file(
  "${PROJECT_SOURCE_DIR}/cmake/KWCConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/package/${KWC_PACKAGE_NAME}Config.cmake"
  INSTALL_DESTINATION "${KWC_INSTALL_CMAKEDIR}"
  PATH_VARS KWC_INSTALL_INCLUDEDIR KWC_INSTALL_TRANSLATIONSDIR KWC_INSTALL_SKINSDIR)
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/package/${KWC_PACKAGE_NAME}ConfigVersion.cmake"
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/package/${KWC_PACKAGE_NAME}Config.cmake"
  "${PROJECT_BINARY_DIR}/package/${KWC_PACKAGE_NAME}ConfigVersion.cmake"
  DESTINATION "${KWC_INSTALL_CMAKEDIR}")

# The .pc file finds its prefix from its own place (pcfiledir), so that an
# install with `cmake --install --prefix` elsewhere still describes itself.
if(IS_ABSOLUTE "${KWC_INSTALL_PKGCONFIGDIR}")
  set(KWC_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH _up "/prefix/${KWC_INSTALL_PKGCONFIGDIR}" "/prefix")
  # No trailing slash, or every ${prefix}/... would carry a double one.
  string(REGEX REPLACE "/+$" "" _up "${_up}")
  set(KWC_PC_PREFIX "\${pcfiledir}/${_up}")
endif()
foreach(_var LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${_var}}")
    set(KWC_PC_${_var} "${CMAKE_INSTALL_${_var}}")
  else()
    set(KWC_PC_${_var} "\${prefix}/${CMAKE_INSTALL_${_var}}")
  endif()
endforeach()
foreach(_var TRANSLATIONSDIR SKINSDIR)
  if(IS_ABSOLUTE "${KWC_INSTALL_${_var}}")
    set(KWC_PC_${_var} "${KWC_INSTALL_${_var}}")
  else()
    set(KWC_PC_${_var} "\${prefix}/${KWC_INSTALL_${_var}}")
  endif()
endforeach()
configure_file("${PROJECT_SOURCE_DIR}/cmake/kwc.pc.in" "${PROJECT_BINARY_DIR}/package/${KWC_OUTPUT_NAME}.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/package/${KWC_OUTPUT_NAME}.pc" DESTINATION "${KWC_INSTALL_PKGCONFIGDIR}")
