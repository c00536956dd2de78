# Installation on a Linux desktop and the Debian package.
#
# The installation tree (programs in EXE/ beside Lumivex.ini, data folders beside EXE/) stays
# whole under <prefix>/${LVX_INSTALL_TREE}, because the programs find their data as the parent
# of their own folder. Around it, the FHS places of a desktop application: launchers in
# <prefix>/bin (links to the programs), desktop entries, icons, MIME types and AppStream
# metadata under <prefix>/share. The default prefix is /usr/local; the package uses /usr.

set(lvx_bureau "${CMAKE_SOURCE_DIR}/packaging/linux")
set(lvx_lanceurs_dir "${CMAKE_BINARY_DIR}/lanceurs")
file(MAKE_DIRECTORY "${lvx_lanceurs_dir}")

# lvx_install_desktop(program launcher id): the launcher link and the desktop files of one
# program, installed only when the program is built.
function(lvx_install_desktop programme lanceur id)
  if(NOT TARGET ${programme})
    return()
  endif()
  file(RELATIVE_PATH vers_arbre "/prefix/bin" "/prefix/${LVX_INSTALL_TREE}/EXE/${programme}")
  file(CREATE_LINK "${vers_arbre}" "${lvx_lanceurs_dir}/${lanceur}" SYMBOLIC)
  install(FILES "${lvx_lanceurs_dir}/${lanceur}" DESTINATION bin)
  install(FILES "${lvx_bureau}/${id}.desktop" DESTINATION share/applications)
  install(FILES "${lvx_bureau}/${id}.svg" DESTINATION share/icons/hicolor/scalable/apps)
  configure_file("${lvx_bureau}/${id}.metainfo.xml.in" "${CMAKE_BINARY_DIR}/${id}.metainfo.xml"
                 @ONLY)
  install(FILES "${CMAKE_BINARY_DIR}/${id}.metainfo.xml" DESTINATION share/metainfo)
endfunction()

lvx_install_desktop(Lumivex4 lumivex4 org.lumivex.Lumivex4)
lvx_install_desktop(KelvaneLumivex kelvanelumivex org.lumivex.KelvaneLumivex)
if(TARGET lumivex-cli)
  file(RELATIVE_PATH vers_arbre "/prefix/bin" "/prefix/${LVX_INSTALL_TREE}/EXE/lumivex-cli")
  file(CREATE_LINK "${vers_arbre}" "${lvx_lanceurs_dir}/lumivex-cli" SYMBOLIC)
  install(FILES "${lvx_lanceurs_dir}/lumivex-cli" DESTINATION bin)
endif()
install(FILES "${lvx_bureau}/lumivex-mime.xml" DESTINATION share/mime/packages)

# ---- The Debian package: cpack -G DEB in the build folder ----
set(CPACK_PACKAGE_NAME "lumivex")
set(CPACK_PACKAGE_VENDOR "The Lumivex developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Assessment of workers' exposure to artificial optical radiation")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumivex 4 computes, for eleven hazard domains, the effective irradiance and radiance of \
lamps, welding arcs and furnaces at workstations and on work-area grids, the risk indices \
against the regulation or the ICNIRP 2013 guidelines, proposes protective filters and writes an \
assessment report. The source catalogue holds modelled samples, not measurements.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Lumivex developers <>")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs link come from dpkg-shlibdeps; Qt's platform and picture plugins
# are loaded at run time and named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libreoffice-writer-nogui")
# Debug information stays out of the package.
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
include(CPack)
