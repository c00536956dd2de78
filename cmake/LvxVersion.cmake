# The installed version lives in data/EXE/Lumivex.ini (key VERSION=); it must be the project's.
file(STRINGS "${CMAKE_SOURCE_DIR}/data/EXE/Lumivex.ini" lvx_version_line REGEX "^VERSION=")
string(REGEX REPLACE "^VERSION=" "" lvx_ini_version "${lvx_version_line}")
string(STRIP "${lvx_ini_version}" lvx_ini_version)
if(NOT lvx_ini_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/EXE/Lumivex.ini: VERSION=${lvx_ini_version}, "
    "expected VERSION=${PROJECT_VERSION} (the project version of CMakeLists.txt)")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/data/EXE/Lumivex.ini")
# The day this version was released, for the desktop metadata.
set(LVX_DATE_VERSION "2026-12-13")
