# Builds the Debian package and checks its contents: the programs, the tree, the desktop files
# under /usr, its declared dependencies, and nothing of the build folder (no build-tree file, no
# result of a run, no text naming the build folder).
# -DBINARY_DIR=<build folder> -DSORTIE=<scratch folder> -DDPKG_DEB=<program>
if(NOT DPKG_DEB)
  message(FATAL_ERROR "dpkg-deb not found")
endif()
file(REMOVE_RECURSE "${SORTIE}")
file(MAKE_DIRECTORY "${SORTIE}")
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config "${BINARY_DIR}/CPackConfig.cmake"
                        -B "${SORTIE}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB: exit ${rc}\n${sortie}")
endif()
file(GLOB paquet "${SORTIE}/*.deb")
list(LENGTH paquet n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "cpack made ${n} packages in ${SORTIE}, expected one:\n${sortie}")
endif()

execute_process(COMMAND ${DPKG_DEB} -c "${paquet}" OUTPUT_VARIABLE contenu RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c ${paquet}: exit ${rc}")
endif()
foreach(attendu ./usr/bin/lumivex4 ./usr/bin/lumivex-cli ./usr/lib/lumivex/EXE/Lumivex4
        ./usr/lib/lumivex/EXE/Lumivex.ini ./usr/lib/lumivex/Projets/Atelier_exemple.QZ3
        ./usr/share/applications/org.lumivex.Lumivex4.desktop
        ./usr/share/metainfo/org.lumivex.Lumivex4.metainfo.xml
        ./usr/share/icons/hicolor/scalable/apps/org.lumivex.Lumivex4.svg
        ./usr/share/mime/packages/lumivex-mime.xml)
  string(FIND "${contenu}" " ${attendu}" trouve)
  if(trouve EQUAL -1)
    message(FATAL_ERROR "${attendu}: not in the package:\n${contenu}")
  endif()
endforeach()
string(REGEX MATCHALL "[^ \n]*(CMakeFiles|_CPack_Packages|CMakeCache|/Report_|screenshots|\\.o\n|/bin/test_|/tests?/)[^\n]*"
       fuites "${contenu}")
if(fuites)
  message(FATAL_ERROR "build files in the package: ${fuites}")
endif()

execute_process(COMMAND ${DPKG_DEB} -f "${paquet}" Depends OUTPUT_VARIABLE dependances)
foreach(attendu libqt6widgets6 libqt6charts6 libqt6pdfwidgets6 qt6-qpa-plugins)
  if(NOT dependances MATCHES "${attendu}")
    message(FATAL_ERROR "Depends lacks ${attendu}: ${dependances}")
  endif()
endforeach()

# No text file of the package names the build folder.
set(extrait "${SORTIE}/extrait")
execute_process(COMMAND ${DPKG_DEB} -x "${paquet}" "${extrait}" RESULT_VARIABLE rc)
file(GLOB_RECURSE fichiers "${extrait}/*.txt" "${extrait}/*.ini" "${extrait}/*.desktop"
     "${extrait}/*.xml" "${extrait}/*.QZ3" "${extrait}/*.DAT")
foreach(f IN LISTS fichiers)
  file(READ "${f}" texte)
  string(FIND "${texte}" "${BINARY_DIR}" trouve)
  if(NOT trouve EQUAL -1)
    message(FATAL_ERROR "${f} names the build folder ${BINARY_DIR}")
  endif()
endforeach()
file(REMOVE_RECURSE "${SORTIE}")
message(STATUS "package ${paquet}: contents and dependencies checked; depends: ${dependances}")
