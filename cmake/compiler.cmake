# The flags below are Clang's, and GCC 12 miscompiles the coroutines that the game is written in.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Boltfall builds with Clang 19 or later, not with ${CMAKE_CXX_COMPILER_ID} "
    "${CMAKE_CXX_COMPILER_VERSION}: run ./play, or cmake --preset default.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers that leave the other options at their defaults are the house style.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -gline-tables-only)
# False alarms: libstdc++ 12's own stable_sort calls a deprecated function, and GLM's vectors are cheap to copy.
add_compile_options(-Wno-deprecated-declarations -Wno-range-loop-construct)
add_link_options(-fuse-ld=lld LINKER:--as-needed)

set(BOLTFALL_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize= takes them")
if(BOLTFALL_SANITIZE)
  add_compile_options(-O1 -fsanitize=${BOLTFALL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${BOLTFALL_SANITIZE})
elseif(NOT CMAKE_BUILD_TYPE)
  add_compile_options(-O2)
endif()

# Relative paths let checkouts in different folders share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
