# Assembles the installation tree under root/: the data folders as shipped, plus whatever the
# tools generate (they add their outputs to the lvx_generated_data target).
file(GLOB_RECURSE lvx_data_files CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/data"
  "${CMAKE_SOURCE_DIR}/data/*")
# data/sources holds the readable sources of generated files (tools/ reads them): not shipped.
list(FILTER lvx_data_files EXCLUDE REGEX "^sources/")
set(lvx_data_outputs "")
foreach(f IN LISTS lvx_data_files)
  add_custom_command(OUTPUT "${LVX_ROOT_DIR}/${f}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/data/${f}"
            "${LVX_ROOT_DIR}/${f}"
    DEPENDS "${CMAKE_SOURCE_DIR}/data/${f}"
    COMMENT "" VERBATIM)
  list(APPEND lvx_data_outputs "${LVX_ROOT_DIR}/${f}")
endforeach()
add_custom_target(lvx_data ALL DEPENDS ${lvx_data_outputs})
if(NOT TARGET lvx_generated_data)
  add_custom_target(lvx_generated_data ALL)
endif()
add_custom_target(lvx_root ALL DEPENDS lvx_data lvx_generated_data)

install(DIRECTORY "${CMAKE_SOURCE_DIR}/data/" DESTINATION "${LVX_INSTALL_TREE}"
  PATTERN "sources" EXCLUDE)
