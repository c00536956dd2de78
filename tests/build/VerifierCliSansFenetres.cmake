# Fails when the link command of a program names one of the windows' libraries: lumivex-cli
# draws the report's pictures with the charts (lvx_widgets) and must not carry the windows.
# -DBUILD_NINJA=<build.ninja> -DPROGRAMME=<target> -DINTERDITS=<libraries it must not link>
file(READ "${BUILD_NINJA}" ninja)
string(REGEX MATCH "build [^\n]*/${PROGRAMME}:[^\n]*\n([ ]+[^\n]*\n)*" bloc "${ninja}")
if(bloc STREQUAL "")
  message(FATAL_ERROR "${PROGRAMME}: link rule not found in ${BUILD_NINJA}")
endif()
if(INTERDITS STREQUAL "")
  message(FATAL_ERROR "no library to look for")
endif()
foreach(bibliotheque IN LISTS INTERDITS)
  if(bloc MATCHES "lib${bibliotheque}\\.(a|so)")
    message(FATAL_ERROR "${PROGRAMME} links ${bibliotheque}, the windows' library; the report's "
      "pictures come from the charts of lvx_widgets")
  endif()
  message(STATUS "${PROGRAMME}: does not link ${bibliotheque}")
endforeach()
