# Included by ctest after a test program's tests are discovered, with PROGRAM, PREFIX (of the test names) and
# BUILD (the folder that the program was compiled in). Labels "threads" every test whose file starts threads,
# so that a new test is picked for ThreadSanitizer by what it uses, not by its name. A file starts threads when
# it includes one of the pieces below or runs one of the programs.
set(threaded_pieces
  # Threads of its own.
  "^#include <(thread|future)>"
  # The pool and the loom.
  "^#include \"foundation/threads/"
  # The background worker, which decodes the pictures of downloads.
  "^#include \"(engine/async/background|engine/web/web|foundation/downloads/)"
  # Servers, which answer on threads of their own.
  "^#include \"(support/raw_server|support/server/|standin/reward_server/)"
  # The ad plug-in, which calls back on its own thread.
  "^#include \"standin/ad_plugin/"
  # A context of the software GL driver, which draws on threads of its own.
  "^#include \"(support/drawing|engine/platform/window)\\.h\""
  # The whole game, with all of the above.
  "^#include \"(flows/|playtest/|app/session)"
  # A program of the game, in a process of its own.
  "bin/(boltfall|reward-server|playtest)")
list(JOIN threaded_pieces "|" threaded_pattern)

if(NOT EXISTS "${PROGRAM}")
  return()
endif()
# The program is linked again whenever one of its files changes, so the labels of its last build still hold.
set(known_labels "${PROGRAM}.threads.cmake")
if(EXISTS "${known_labels}" AND "${known_labels}" IS_NEWER_THAN "${PROGRAM}"
   AND "${known_labels}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
  include("${known_labels}")
  return()
endif()

set(listing "${PROGRAM}.tests.json")
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests "--gtest_output=json:${listing}"
  OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE failed)
if(failed)
  return()
endif()
file(READ "${listing}" tests)

set(threaded)
string(JSON suites LENGTH "${tests}" testsuites)
math(EXPR last_suite "${suites} - 1")
foreach(index RANGE ${last_suite})
  string(JSON suite GET "${tests}" testsuites ${index})
  string(JSON suite_name GET "${suite}" name)
  string(JSON count LENGTH "${suite}" testsuite)
  math(EXPR last "${count} - 1")
  foreach(test RANGE ${last})
    string(JSON name GET "${suite}" testsuite ${test} name)
    string(JSON file GET "${suite}" testsuite ${test} file)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${BUILD}")
    string(MAKE_C_IDENTIFIER "${file}" known)
    if(NOT DEFINED ${known})
      file(STRINGS "${file}" lines REGEX "${threaded_pattern}")
      if(lines)
        set(${known} TRUE)
      else()
        set(${known} FALSE)
      endif()
    endif()
    if(${known})
      list(APPEND threaded "[==[${PREFIX}${suite_name}.${name}]==]")
    endif()
  endforeach()
endforeach()
if(threaded)
  list(JOIN threaded "\n  " threaded)
  file(WRITE "${known_labels}" "set_tests_properties(\n  ${threaded}\n  PROPERTIES LABELS threads)\n")
else()
  file(WRITE "${known_labels}" "")
endif()
include("${known_labels}")
