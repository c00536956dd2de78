# Installs the build into a fresh prefix and checks what a desktop gets: the launchers, the
# installation tree, the desktop entries, icons, MIME types and AppStream metadata (validated by
# the desktop's own tools, offline), then runs lumivex-cli from the installed tree on a copy of
# the example project, from a folder outside the tree. Last, an installation whose data root is
# incomplete must name what is missing, with the path of the file in it.
# -DBINARY_DIR=<build folder> -DSOURCE_DIR=<sources> -DPREFIX=<scratch prefix>
#   -DDESKTOP_FILE_VALIDATE=<program> -DAPPSTREAMCLI=<program> -DARBRE=<tree, relative to PREFIX>
foreach(outil DESKTOP_FILE_VALIDATE APPSTREAMCLI)
  if(NOT ${outil})
    message(FATAL_ERROR "${outil} not found: scripts/install-deps installs it")
  endif()
endforeach()

function(executer)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE sortie
                  ERROR_VARIABLE sortie)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " commande)
    message(FATAL_ERROR "${commande}: exit ${rc}\n${sortie}")
  endif()
  set(sortie "${sortie}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
executer(${CMAKE_COMMAND} --install "${BINARY_DIR}" --prefix "${PREFIX}")

# The launchers lead into the tree; the tree is whole.
foreach(lanceur lumivex4 lumivex-cli)
  if(NOT IS_SYMLINK "${PREFIX}/bin/${lanceur}")
    message(FATAL_ERROR "bin/${lanceur}: not installed as a link to the program")
  endif()
  file(REAL_PATH "${PREFIX}/bin/${lanceur}" cible)
  if(NOT cible MATCHES "^${PREFIX}/${ARBRE}/EXE/")
    message(FATAL_ERROR "bin/${lanceur} leads to ${cible}, expected into ${PREFIX}/${ARBRE}/EXE/")
  endif()
endforeach()
foreach(f EXE/Lumivex4 EXE/lumivex-cli EXE/Lumivex.ini EXE/TableSBRV.DAT Messages/IntituleFR.txt
          Filtres/TFILTRE_Ind.QZF ListeSources/SOUDAGE.txt Projets/Atelier_exemple.QZ3
          Projets/Data_Atelier_exemple/Local.DAT Images/filtre.ico)
  if(NOT EXISTS "${PREFIX}/${ARBRE}/${f}")
    message(FATAL_ERROR "${ARBRE}/${f}: missing from the installed tree")
  endif()
endforeach()
file(GLOB_RECURSE parasites RELATIVE "${PREFIX}" "${PREFIX}/${ARBRE}/Projets/Report_*"
     "${PREFIX}/${ARBRE}/*.DBK" "${PREFIX}/${ARBRE}/sources/*")
if(parasites)
  message(FATAL_ERROR "files of a run or of the build in the installed tree: ${parasites}")
endif()

# The desktop's files, checked by its tools (the editor's entry from the sources when the editor
# is not built, so that it is valid the day it lands).
set(entrees "${PREFIX}/share/applications/org.lumivex.Lumivex4.desktop")
if(EXISTS "${PREFIX}/share/applications/org.lumivex.KelvaneLumivex.desktop")
  list(APPEND entrees "${PREFIX}/share/applications/org.lumivex.KelvaneLumivex.desktop")
else()
  list(APPEND entrees "${SOURCE_DIR}/packaging/linux/org.lumivex.KelvaneLumivex.desktop")
endif()
foreach(f IN LISTS entrees)
  executer(${DESKTOP_FILE_VALIDATE} "${f}")
  if(NOT sortie STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${f}:\n${sortie}")
  endif()
endforeach()
file(GLOB metadonnees "${PREFIX}/share/metainfo/*.metainfo.xml")
if(NOT metadonnees)
  message(FATAL_ERROR "share/metainfo: no AppStream metadata installed")
endif()
foreach(f IN LISTS metadonnees)
  executer(${APPSTREAMCLI} validate --no-net "${f}")
endforeach()
foreach(f share/icons/hicolor/scalable/apps/org.lumivex.Lumivex4.svg
          share/mime/packages/lumivex-mime.xml)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "${f}: not installed")
  endif()
endforeach()
file(READ "${PREFIX}/share/mime/packages/lumivex-mime.xml" mime)
if(NOT mime MATCHES "application/x-lumivex-project" OR NOT mime MATCHES "\\*\\.qz3")
  message(FATAL_ERROR "lumivex-mime.xml: no project type for *.qz3")
endif()

# The installed command line finds its tree from its own place, not from the working folder.
set(travail "${PREFIX}/travail")
file(MAKE_DIRECTORY "${travail}")
file(COPY "${PREFIX}/${ARBRE}/Projets/" DESTINATION "${travail}")
execute_process(COMMAND "${PREFIX}/bin/lumivex-cli" --threads 1 projet Atelier_exemple.QZ3 --quiet
                WORKING_DIRECTORY "${travail}" RESULT_VARIABLE rc OUTPUT_VARIABLE sortie
                ERROR_VARIABLE sortie)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "installed lumivex-cli on the example project: exit ${rc}\n${sortie}")
endif()
if(NOT EXISTS "${travail}/Data_Atelier_exemple/PWF1.txt")
  message(FATAL_ERROR "installed lumivex-cli wrote no result of workstation 1:\n${sortie}")
endif()

# An incomplete tree: a message that names the missing file, not a crash.
file(REMOVE "${PREFIX}/${ARBRE}/EXE/TableSBRRV.DAT")
execute_process(COMMAND "${PREFIX}/bin/lumivex-cli" --threads 1 projet Atelier_exemple.QZ3 --quiet
                WORKING_DIRECTORY "${travail}" RESULT_VARIABLE rc OUTPUT_VARIABLE sortie
                ERROR_VARIABLE sortie)
if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$" OR NOT sortie MATCHES "${ARBRE}/EXE/TableSBRRV.DAT" OR
   sortie MATCHES "Sanitizer|Segmentation|terminate called")
  message(FATAL_ERROR "installed tree without EXE/TableSBRRV.DAT: exit ${rc}, expected a failure "
                      "naming the file:\n${sortie}")
endif()
file(REMOVE "${PREFIX}/${ARBRE}/EXE/Lumivex.ini")
execute_process(COMMAND "${PREFIX}/bin/lumivex-cli" --version
                WORKING_DIRECTORY "${travail}" RESULT_VARIABLE rc OUTPUT_VARIABLE sortie
                ERROR_VARIABLE sortie)
if(rc EQUAL 0 OR NOT sortie MATCHES "${PREFIX}/${ARBRE}/EXE/Lumivex.ini")
  message(FATAL_ERROR "installed tree without EXE/Lumivex.ini: exit ${rc}, expected a failure "
                      "naming ${PREFIX}/${ARBRE}/EXE/Lumivex.ini:\n${sortie}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "installed, validated and run from ${PREFIX}")
