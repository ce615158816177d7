# cmake -DSOURCE=<project> -DFOLDER=<scratch folder> -DGENERATOR=... -DCOMPILER=... -DCHECK=<name>
#   -P unbuilt_install.cmake
# Configures the project afresh in FOLDER, with an absolute assets folder below a prefix there, and builds nothing.
#   AnInstallBeforeTheBuildSaysToBuildFirstAndInstallsNothing: cmake --install fails with one line that says
#     to build first, and installs nothing.
#   AnAbsoluteAssetsFolderIsReadWhereItWasNamed: the programs are told to read their assets from the absolute
#     folder as it was given.
cmake_minimum_required(VERSION 3.25)

set(build ${FOLDER}/build)
set(prefix ${FOLDER}/prefix)
set(assets ${prefix}/share/games/boltfall)
file(REMOVE_RECURSE ${FOLDER})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER}
          -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_INSTALL_PREFIX=${prefix} -DBOLTFALL_INSTALL_ASSETSDIR=${assets}
          --log-level=WARNING
  RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "The project does not configure: ${said}")
endif()

if(CHECK STREQUAL "AnInstallBeforeTheBuildSaysToBuildFirstAndInstallsNothing")
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${build}
    RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
  string(REGEX MATCHALL "[^\n]*build first[^\n]*" lines "${said}")
  list(LENGTH lines count)
  if(NOT failed OR NOT count EQUAL 1)
    message(FATAL_ERROR "An install before the build did not refuse in one line (exit ${failed}): ${said}")
  endif()
  if(EXISTS ${prefix})
    file(GLOB_RECURSE installed LIST_DIRECTORIES true ${prefix}/*)
    message(FATAL_ERROR "An install before the build left ${prefix} with: ${installed}")
  endif()
elseif(CHECK STREQUAL "AnAbsoluteAssetsFolderIsReadWhereItWasNamed")
  file(READ ${build}/compile_commands.json commands)
  string(REGEX MATCH "BOLTFALL_INSTALLED_ASSETS=[\\\"]*([^\\\" ]*)" found "${commands}")
  if(NOT CMAKE_MATCH_1 STREQUAL assets)
    message(FATAL_ERROR "The programs look for their assets in \"${CMAKE_MATCH_1}\", not in ${assets}")
  endif()
else()
  message(FATAL_ERROR "No such check: ${CHECK}")
endif()
