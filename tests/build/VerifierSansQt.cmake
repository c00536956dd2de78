# Fails when the link command of a probe program names a Qt library, when a Qt-free target runs
# moc, or when a compile command sees the whole of src/ (each layer sees only the include folders
# of the layers it links).
# -DBUILD_NINJA=<build.ninja> -DPROBES=<probe targets> -DQT_FREE=<Qt-free targets>
# -DSOURCE_DIR=<top of the sources>
file(READ "${BUILD_NINJA}" ninja)
if(PROBES STREQUAL "")
  message(FATAL_ERROR "no probe to check")
endif()
foreach(probe IN LISTS PROBES)
  string(REGEX MATCH "build [^\n]*/${probe}:[^\n]*\n([ ]+[^\n]*\n)*" bloc "${ninja}")
  if(bloc STREQUAL "")
    message(FATAL_ERROR "${probe}: link rule not found in ${BUILD_NINJA}")
  endif()
  if(bloc MATCHES "[Qq]t6|libQt")
    string(REGEX MATCH "LINK_LIBRARIES = [^\n]*" libs "${bloc}")
    message(FATAL_ERROR "${probe} links Qt, which its layer must not use:\n${libs}")
  endif()
  message(STATUS "${probe}: no Qt")
endforeach()
foreach(target IN LISTS QT_FREE)
  if(ninja MATCHES "[ /]${target}_autogen[ :/\n]")
    message(FATAL_ERROR "${target} runs moc (AUTOMOC belongs to the Qt layers only)")
  endif()
endforeach()
string(REGEX MATCH "INCLUDES = [^\n]*-I${SOURCE_DIR}/src/?( [^\n]*)?\n" tout "${ninja}")
if(NOT tout STREQUAL "")
  message(FATAL_ERROR "a compile command sees the whole of ${SOURCE_DIR}/src:\n${tout}"
    "expected only the folders build/<preset>/include/<layer> of the layers it links")
endif()
