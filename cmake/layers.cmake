# Makes src/<name> a library on top of the layer added before it. Further arguments are passed on to
# target_link_libraries. Files that end in main.cpp belong to programs, not to the library.
function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  if(NOT sources)
    file(CONFIGURE OUTPUT ${name}_empty.cpp CONTENT "")
    set(sources ${PROJECT_BINARY_DIR}/${name}_empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(LAYERS)
    list(GET LAYERS -1 below)
  endif()
  target_link_libraries(${name} PUBLIC ${below} ${ARGN})
  set(LAYERS ${LAYERS} ${name} PARENT_SCOPE)
endfunction()

# Fails the build when a file includes a layer added after its own.
function(enforce_layers)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
  set(script ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake)
  list(JOIN LAYERS "," order)
  add_custom_command(OUTPUT layers.checked
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src -DORDER=${order} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch layers.checked
    DEPENDS ${files} ${script}
    COMMENT "Checking the layering")
  add_custom_target(layering ALL DEPENDS layers.checked)
endfunction()

# A program in build/bin, with the assets in place beside it.
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${program_SOURCES})
  target_link_libraries(${name} PRIVATE ${program_LIBRARIES})
  add_dependencies(${name} assets)
endfunction()
