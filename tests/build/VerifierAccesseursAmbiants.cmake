# Fails when a file of the core folders reads the installation from the air: the data root, the
# language, the message catalogues or the installed context, which the programs' main reads and
# hands down. The files that define those accessors are left out. The calls still to be handed
# down are listed in ACCESSEURS_RESTANTS.txt beside this script ("<file under src/> <accessor>",
# one a line): a call not listed fails, and so does a listed call that is gone (take it out of the
# list), so that the list only shrinks.
# -DSOURCE_DIR=<top of the sources>
cmake_minimum_required(VERSION 3.20)
set(dossiers common geometry hazard sources exposure report)
set(accesseurs repertoireRacine langueCourante recupererMessage contexteInstalle textesInstalles
    "TContexteApplication::installe")
set(definitions common/ParametresApplication.cpp common/ParametresApplication.hpp
    common/TMessageLvx.cpp common/TMessageLvx.hpp common/TTextesApplication.cpp
    common/TTextesApplication.hpp sources/TContexteApplication.cpp
    sources/TContexteApplication.hpp)

file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/ACCESSEURS_RESTANTS.txt" restants REGEX "^[^#]")
set(trouves "")
foreach(dossier IN LISTS dossiers)
  file(GLOB_RECURSE fichiers RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/${dossier}/*.cpp"
       "${SOURCE_DIR}/src/${dossier}/*.hpp")
  foreach(fichier IN LISTS fichiers)
    if(fichier IN_LIST definitions)
      continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/src/${fichier}" lignes)
    foreach(accesseur IN LISTS accesseurs)
      string(REPLACE "::" "[ ]*::[ ]*" motif "${accesseur}")
      foreach(ligne IN LISTS lignes)
        if(ligne MATCHES "^[ ]*//")
          continue()
        endif()
        if(ligne MATCHES "(^|[^A-Za-z0-9_])${motif}[ ]*\\(")
          list(APPEND trouves "${fichier} ${accesseur}")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

set(fautes "")
# Above the core, the data root is asked for by the programs' main only: the windows and
# lumivex-cli take it from the context their program built.
foreach(dossier IN ITEMS app widgets cli editor)
  file(GLOB_RECURSE fichiers RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/${dossier}/*.cpp"
       "${SOURCE_DIR}/src/${dossier}/*.hpp")
  foreach(fichier IN LISTS fichiers)
    if(fichier MATCHES "/main\\.cpp$")
      continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/src/${fichier}" lignes)
    foreach(ligne IN LISTS lignes)
      if(NOT ligne MATCHES "^[ ]*//" AND ligne MATCHES "(^|[^A-Za-z0-9_])repertoireRacine[ ]*\\(")
        string(APPEND fautes "  ${fichier} repertoireRacine: only a program's main asks for it\n")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()
foreach(appel IN LISTS trouves)
  if(NOT appel IN_LIST restants)
    string(APPEND fautes "  ${appel}: reads the installation from the air; hand it down instead\n")
  endif()
endforeach()
foreach(appel IN LISTS restants)
  if(NOT appel IN_LIST trouves)
    string(APPEND fautes "  ${appel}: gone; take it out of tests/build/ACCESSEURS_RESTANTS.txt\n")
  endif()
endforeach()
if(NOT fautes STREQUAL "")
  message(FATAL_ERROR "ambient accessors in the core folders:\n${fautes}")
endif()
list(LENGTH trouves n)
message(STATUS "ambient accessors in the core folders: ${n} listed calls left")
