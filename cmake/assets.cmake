# The programs read <build>/assets: a copy of assets/ and the two fonts.
function(copy_asset source name)
  set(copy ${PROJECT_BINARY_DIR}/assets/${name})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    DEPENDS ${source}
    COMMENT "Copying ${name}")
  set(ASSET_COPIES ${ASSET_COPIES} ${copy} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
  ${PROJECT_SOURCE_DIR}/assets/*)
foreach(name IN LISTS asset_names)
  copy_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

find_file(MAIN_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
find_file(FALLBACK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
copy_asset(${MAIN_FONT} fonts/Comfortaa-Bold.ttf)
copy_asset(${FALLBACK_FONT} fonts/wqy-microhei.ttc)

add_custom_target(assets ALL DEPENDS ${ASSET_COPIES})
