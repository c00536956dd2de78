# Compiler flags shared by every target of the suite.
add_library(lvx_options INTERFACE)
target_compile_options(lvx_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wconversion
  -Wno-sign-conversion)
if(LVX_WERROR)
  target_compile_options(lvx_options INTERFACE -Werror)
endif()
if(LVX_FUZZ)
  # Coverage for libFuzzer in every library; only the fuzz targets link its main.
  target_compile_options(lvx_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(lvx_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(LVX_SANITIZE)
  target_compile_options(lvx_options INTERFACE -fsanitize=address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(lvx_options INTERFACE -fsanitize=address,undefined)
endif()

# Qt hygiene for the Qt layers.
add_library(lvx_qt_options INTERFACE)
target_compile_definitions(lvx_qt_options INTERFACE QT_NO_FOREACH
  QT_DISABLE_DEPRECATED_UP_TO=0x060400 QT_RESTRICTED_CAST_FROM_ASCII QT_NO_KEYWORDS)

# lvx_add_layer(name SOURCES ... DEPENDS ...): one static library per layer.
function(lvx_add_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(lvx_${name} STATIC ${ARG_SOURCES})
  target_include_directories(lvx_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(lvx_${name} PUBLIC ${ARG_DEPENDS} PRIVATE lvx_options)
endfunction()

# lvx_add_program(name SOURCES ... DEPENDS ...): a program placed in root/EXE.
function(lvx_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} lvx_options)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${LVX_EXE_DIR}")
  install(TARGETS ${name} RUNTIME DESTINATION EXE)
endfunction()
