# Runs one lumivex-cli command on a copy of the installation tree in which one file is replaced
# (a damaged table, filter or measurement file), and prints what the command wrote, for the
# test's expected expression. The command is expected to fail: a success is reported as one.
# -DPROGRAMME=lumivex-cli -DRACINE=<installation tree> -DCOPIE=<folder of the copy>
# -DFICHIER=<path of the replaced file in the tree> -DREMPLACANT=<the file put there>
# -DARGUMENTS=<arguments separated by '|'>
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${COPIE}")
file(COPY "${RACINE}/" DESTINATION "${COPIE}")
file(COPY_FILE "${REMPLACANT}" "${COPIE}/${FICHIER}")

string(REPLACE "|" ";" liste "${ARGUMENTS}")
execute_process(COMMAND "${PROGRAMME}" --root "${COPIE}" ${liste}
                OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE code)
message("${sortie}${erreurs}")
if(code EQUAL 0)
  message("lumivex-cli ${liste} succeeded on a damaged ${FICHIER}")
endif()
