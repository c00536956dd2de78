# Runs one lumivex-cli command and compares its output with a stored golden file.
# -DPROGRAMME=lumivex-cli -DRACINE=<data root> -DARGUMENTS=<arguments separated by '|'>
# -DATTENDU=<golden file> -DACTUEL=<where the output goes on a mismatch>
# -DMODE=refresh writes the output to the golden file instead of comparing.
# -DCATALOGUE_DE=<code> first builds a user catalogue holding a copy of that built-in source as
#   its source 00000001, in the folder -DCATALOGUE (its list file is Atelier.Lst).
cmake_minimum_required(VERSION 3.25)

if(DEFINED CATALOGUE_DE AND NOT CATALOGUE_DE STREQUAL "")
  file(REMOVE_RECURSE "${CATALOGUE}")
  file(MAKE_DIRECTORY "${CATALOGUE}/Source32" "${CATALOGUE}/Courbes" "${CATALOGUE}/CaractGen"
       "${CATALOGUE}/JPG")
  file(COPY_FILE "${RACINE}/Source32/${CATALOGUE_DE}.res" "${CATALOGUE}/Source32/00000001.res")
  file(COPY_FILE "${RACINE}/Source32/${CATALOGUE_DE}.QZS" "${CATALOGUE}/Source32/00000001.QZS")
  file(COPY_FILE "${RACINE}/Courbes/${CATALOGUE_DE}.CG" "${CATALOGUE}/Courbes/00000001.CG")
  file(COPY_FILE "${RACINE}/CaractGen/${CATALOGUE_DE}.QZG" "${CATALOGUE}/CaractGen/00000001.QZG")
  file(WRITE "${CATALOGUE}/Atelier.Lst" "00000001 Copie du ${CATALOGUE_DE}\r\n")
endif()

string(REPLACE "|" ";" liste "${ARGUMENTS}")
execute_process(COMMAND "${PROGRAMME}" --root "${RACINE}" ${liste}
                OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "lumivex-cli ${liste} failed (${code}):\n${erreurs}")
endif()

if(MODE STREQUAL "refresh")
  file(WRITE "${ATTENDU}" "${sortie}")
  message(STATUS "golden file written: ${ATTENDU}")
  return()
endif()

if(NOT EXISTS "${ATTENDU}")
  file(WRITE "${ACTUEL}" "${sortie}")
  message(FATAL_ERROR "no golden file ${ATTENDU}; the output is in ${ACTUEL}")
endif()
file(READ "${ATTENDU}" attendu)
if(attendu STREQUAL sortie)
  file(REMOVE "${ACTUEL}")
  return()
endif()
file(WRITE "${ACTUEL}" "${sortie}")
find_program(DIFF diff)
if(DIFF)
  execute_process(COMMAND "${DIFF}" -u "${ATTENDU}" "${ACTUEL}" OUTPUT_VARIABLE difference)
else()
  set(difference "(no diff program)")
endif()
message(FATAL_ERROR "output differs from ${ATTENDU}; actual output in ${ACTUEL}\n${difference}"
        "If the change is intended, refresh the golden files: "
        "cmake --build --preset <preset> --target lvx_golden_refresh")
