# Warnings and sanitizers shared by every target of the project.
add_library(kwc_build_settings INTERFACE)
target_compile_options(kwc_build_settings INTERFACE -Wall -Wextra)

if(KWC_SANITIZE)
  string(REPLACE "," ";" _kwc_sanitizers "${KWC_SANITIZE}")
  foreach(_san IN LISTS _kwc_sanitizers)
    target_compile_options(kwc_build_settings INTERFACE -fsanitize=${_san})
    target_link_options(kwc_build_settings INTERFACE -fsanitize=${_san})
  endforeach()
  target_compile_options(kwc_build_settings INTERFACE -fno-omit-frame-pointer -fno-sanitize-recover=all)
endif()

# Applies the project's settings to a target without exporting them to hosts.
function(kwc_use_build_settings target)
  target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:kwc_build_settings>)
endfunction()
