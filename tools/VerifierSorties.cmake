cmake_minimum_required(VERSION 3.25)
# Run after a generator: every file it wrote in its folders must be among its declared outputs
# (so that the build regenerates a deleted one and `clean` removes it), and every declared
# output must exist. A file of those folders older than this run and not declared is the output
# of an entry since removed from the generator's table: it is deleted.
# -DGENERATEUR=<name> -DDEBUT=<file touched just before the run> -DLISTE=<declared outputs,
#  one a line> -DDOSSIERS=<folders the generator alone writes> -DDONNEES=<data/> -DRACINE=<root/>
file(STRINGS "${LISTE}" declares)
foreach(f IN LISTS declares)
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "${GENERATEUR}: ${f} is declared among its outputs but was not written")
  endif()
endforeach()
string(REPLACE "|" ";" DOSSIERS "${DOSSIERS}")
foreach(dossier IN LISTS DOSSIERS)
  file(GLOB_RECURSE presents LIST_DIRECTORIES false "${dossier}/*")
  foreach(f IN LISTS presents)
    if(f IN_LIST declares)
      continue()
    endif()
    file(RELATIVE_PATH relatif "${RACINE}" "${f}")
    if(EXISTS "${DONNEES}/${relatif}")
      continue() # shipped in data/, copied by the data target
    endif()
    if("${f}" IS_NEWER_THAN "${DEBUT}")
      message(FATAL_ERROR "${GENERATEUR} wrote ${f}, which tools/CMakeLists.txt does not "
        "declare among its outputs: declare it (derive it from the generator's table)")
    endif()
    message(STATUS "${GENERATEUR}: removing ${relatif}, no longer generated")
    file(REMOVE "${f}")
  endforeach()
endforeach()
