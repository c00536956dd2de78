# Compiler flags shared by every target of the suite.
# Bounds-checked standard containers and iterators: operator[] of std::vector and std::array
# asserts its index, which the address sanitizer cannot do for an index that stays within the
# vector's capacity (our 1-based tables keep a spare element 0). Set by the dev preset.
if(LVX_ASSERTIONS)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
add_library(lvx_options INTERFACE)
target_compile_options(lvx_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wconversion
  -Wno-sign-conversion)
if(LVX_WERROR)
  target_compile_options(lvx_options INTERFACE -Werror)
endif()
if(LVX_SANITIZE AND LVX_TSAN)
  message(FATAL_ERROR "LVX_SANITIZE and LVX_TSAN cannot be combined: choose one preset")
endif()
if(LVX_TSAN)
  target_compile_options(lvx_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(lvx_options INTERFACE -fsanitize=thread)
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

# Include folders follow the layering. Each source folder src/<folder> is published as
# build/<preset>/include/<folder>/<folder> (a link to the source folder), and only the layer
# targets of that folder carry that include folder, PUBLIC: a file sees "<folder>/X.hpp" when its
# target is of that folder or links (directly or through another layer) a layer of it. Nothing
# sees src/ whole, so a header of a layer not declared in DEPENDS does not compile.
function(lvx_publish_folder target folder)
  set(dir "${CMAKE_BINARY_DIR}/include/${folder}")
  if(NOT IS_SYMLINK "${dir}/${folder}")
    file(MAKE_DIRECTORY "${dir}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${folder}" "${dir}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${dir}")
endfunction()

# lvx_add_layer(name [FOLDER folder] SOURCES ... DEPENDS ...): one static library lvx_<name> of
# the sources of src/<folder> (folder defaults to name; the editor's windows, say, are
# lvx_add_layer(editor_windows FOLDER editor ...)). AUTOMOC is on when DEPENDS names a Qt target.
function(lvx_add_layer name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${name})
  endif()
  add_library(lvx_${name} STATIC ${ARG_SOURCES})
  lvx_publish_folder(lvx_${name} ${ARG_FOLDER})
  target_link_libraries(lvx_${name} PUBLIC ${ARG_DEPENDS} PRIVATE lvx_options)
  if(ARG_DEPENDS MATCHES "Qt6::")
    set_target_properties(lvx_${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# For a layer target made without lvx_add_layer: replaces the whole of src/ among its include
# folders by its own published folder, and turns AUTOMOC on when it links Qt.
function(lvx_restrict_layer_includes layer)
  if(NOT TARGET lvx_${layer})
    return()
  endif()
  foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(dirs lvx_${layer} ${property})
    if(dirs)
      list(REMOVE_ITEM dirs "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/src/")
      set_target_properties(lvx_${layer} PROPERTIES ${property} "${dirs}")
    endif()
  endforeach()
  lvx_publish_folder(lvx_${layer} ${layer})
  get_target_property(libs lvx_${layer} LINK_LIBRARIES)
  if(libs MATCHES "Qt6::")
    set_target_properties(lvx_${layer} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# lvx_add_program(name SOURCES ... DEPENDS ...): a program placed in root/EXE.
function(lvx_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} lvx_options)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${LVX_EXE_DIR}")
  if(ARG_DEPENDS MATCHES "Qt6::")
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION "${LVX_INSTALL_TREE}/EXE")
endfunction()
