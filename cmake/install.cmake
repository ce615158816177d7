# cmake --install: the programs, their assets, and what a desktop needs to list the game. The installed programs
# find the assets relative to their own folder, so the whole tree may move. A distribution picks its layout with
# the usual knobs, and the games folders of Debian with
# -DCMAKE_INSTALL_BINDIR=games -DBOLTFALL_INSTALL_ASSETSDIR=share/games/boltfall, or with an absolute
# -DBOLTFALL_INSTALL_ASSETSDIR=/usr/share/games/boltfall, which the programs then read wherever they are.
include(GNUInstallDirs)

set(BOLTFALL_INSTALL_ASSETSDIR ${CMAKE_INSTALL_DATADIR}/boltfall CACHE STRING
  "Where the assets go: below the prefix, or an absolute folder")
set(data_dir ${BOLTFALL_INSTALL_ASSETSDIR})
# The package name that the game gives the reward server also names it to the desktop.
set(app_id com.example.boltfall)
if(IS_ABSOLUTE ${data_dir})
  set(assets_from_programs ${data_dir})
else()
  file(RELATIVE_PATH assets_from_programs ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${data_dir})
endif()
set_property(SOURCE src/engine/core/resources.cpp APPEND
  PROPERTY COMPILE_DEFINITIONS BOLTFALL_INSTALLED_ASSETS="${assets_from_programs}")

# A font of the system's packages is installed as a link to it, so that the package's updates reach the game;
# any other is copied.
set(font_links ${PROJECT_BINARY_DIR}/font-links)
file(MAKE_DIRECTORY ${font_links})
set(fonts)
foreach(font IN ITEMS ${MAIN_FONT} ${FALLBACK_FONT})
  get_filename_component(name ${font} NAME)
  if(font MATCHES "^/usr/share/fonts/")
    file(CREATE_LINK ${font} ${font_links}/${name} SYMBOLIC)
    list(APPEND fonts ${font_links}/${name})
  else()
    list(APPEND fonts ${font})
  endif()
endforeach()

# The icon in the sizes of the hicolor theme, drawn from the game's own art.
set(icon_svg ${PROJECT_SOURCE_DIR}/dist/${app_id}.svg)
set(icon_sizes 16 22 24 32 48 64 128 256 512)
set(icon_dir ${PROJECT_BINARY_DIR}/icons)
list(TRANSFORM icon_sizes REPLACE "(.+)" "${icon_dir}/\\1x\\1/apps/${app_id}.png" OUTPUT_VARIABLE icons)
add_custom_command(OUTPUT ${icons}
  COMMAND make_icons ${icon_svg} ${icon_dir} ${app_id} ${icon_sizes}
  DEPENDS make_icons ${icon_svg}
  COMMENT "Drawing the icons"
  VERBATIM)

# Manual pages from the programs' own --help, with the sections that it has no room for.
find_program(HELP2MAN help2man REQUIRED)
set(manuals)
set(boltfall_summary "a 3D screw puzzle")
set(reward-server_summary "Boltfall's stand-in reward server")
foreach(program boltfall reward-server)
  set(manual ${PROJECT_BINARY_DIR}/man/${program}.6)
  set(extra ${PROJECT_BINARY_DIR}/man/${program}.h2m)
  configure_file(dist/${program}.h2m ${extra} @ONLY)
  add_custom_command(OUTPUT ${manual}
    COMMAND ${HELP2MAN} --no-info --section=6 --manual=Games --version-string=${PROJECT_VERSION}
            "--name=${${program}_summary}"
            --include=${extra} --output=${manual} $<TARGET_FILE:${program}>
    DEPENDS ${program} ${extra}
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  list(APPEND manuals ${manual})
endforeach()
# A build with sanitizers is for tests alone, and is never installed.
if(BOLTFALL_SANITIZE)
  add_custom_target(desktop_files DEPENDS ${icons} ${manuals})
else()
  add_custom_target(desktop_files ALL DEPENDS ${icons} ${manuals})
endif()

configure_file(dist/${app_id}.metainfo.xml.in ${app_id}.metainfo.xml @ONLY)

# The first rule, so that an install from a folder that is not built yet installs nothing.
if(BOLTFALL_SANITIZE)
  install(CODE "message(FATAL_ERROR \"Nothing was installed: a build with sanitizers is for tests alone.\")")
endif()
install(CODE "
  foreach(made IN ITEMS $<TARGET_FILE:boltfall> $<TARGET_FILE:reward-server> ${icons} ${manuals})
    if(NOT EXISTS \${made})
      message(FATAL_ERROR \"Nothing was installed: build first, with cmake --build ${PROJECT_BINARY_DIR}\")
    endif()
  endforeach()")

install(TARGETS boltfall reward-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${data_dir})
install(FILES ${fonts} DESTINATION ${data_dir}/fonts)
install(FILES dist/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
