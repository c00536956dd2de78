# Configures the project with LVX_BUILD_GUI=OFF and Qt out of reach, then checks what the build
# would make: the Qt-free layers, the editor's model, lumivex-cli, the generators and the tests of
# the core, and no Qt target (no widgets, app, window test or moc step).
# -DSOURCE_DIR=<top of the sources> -DBINARY_DIR=<scratch build folder> -DGENERATOR=<generator>
file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${BINARY_DIR}" -G "${GENERATOR}"
          -DCMAKE_BUILD_TYPE=Debug -DLVX_BUILD_GUI=OFF -DLVX_BUILD_BENCH=OFF
          -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON --no-warn-unused-cli
  RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "configuring with LVX_BUILD_GUI=OFF failed (exit ${code}):\n${erreurs}")
endif()
file(READ "${BINARY_DIR}/build.ninja" ninja)
foreach(attendu lvx_common lvx_exposure lvx_report lvx_editor lumivex-cli test_editor
        test_exposure lvx-catalogue-modele lvx-filtres-modeles)
  if(NOT ninja MATCHES "[ /]${attendu}[:\n ]")
    message(FATAL_ERROR "LVX_BUILD_GUI=OFF: ${attendu} is missing from ${BINARY_DIR}/build.ninja")
  endif()
endforeach()
foreach(absent lvx_widgets lvx_app Lumivex4 KelvaneLumivex _autogen libQt6 Qt6::)
  if(ninja MATCHES "${absent}")
    message(FATAL_ERROR "LVX_BUILD_GUI=OFF: ${absent} appears in ${BINARY_DIR}/build.ninja")
  endif()
endforeach()
file(REMOVE_RECURSE "${BINARY_DIR}")
