# cmake --install: the usual layout under the prefix, and the Debian package made from it
# by CPack (scripts/package.sh).
#   bin/goopwell                                     the game and its tools
#   share/goopwell/                                  the assets (found at run time, engine/assets.h)
#   share/applications/com.tarnvick.goopwell.desktop the menu entry
#   share/icons/hicolor/NxN/apps/com.tarnvick.goopwell.png   the icon, 16 to 512 pixels
#   share/metainfo/com.tarnvick.goopwell.metainfo.xml        AppStream data for software centres
#   share/man/man6/goopwell.6.gz                     the manual
include(GNUInstallDirs)
set(GW_APP_ID com.tarnvick.goopwell)
# The icon sizes made by gw_artgen (tools/artgen/icon.h) into assets/Icons/; the window uses
# one of them (app/main.cpp), the desktop the whole set.
set(GW_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(GW_WINDOW_ICON_SIZE 128)

install(TARGETS goopwell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(GW_DESKTOP_ONLY_ICONS ${GW_ICON_SIZES})
list(REMOVE_ITEM GW_DESKTOP_ONLY_ICONS ${GW_WINDOW_ICON_SIZE})
list(JOIN GW_DESKTOP_ONLY_ICONS "|" GW_ICON_ALTERNATIVES)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/goopwell
        REGEX "/Icons/goopwell_(${GW_ICON_ALTERNATIVES})\\.png$" EXCLUDE)

foreach(size ${GW_ICON_SIZES})
  install(FILES ${CMAKE_SOURCE_DIR}/assets/Icons/goopwell_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${GW_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/dist/${GW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The metainfo and the manual carry the project version; the release's date is set here
# (change it with the version in the top CMakeLists.txt).
set(GW_RELEASE_DATE 2026-12-24)
configure_file(${CMAKE_SOURCE_DIR}/dist/${GW_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${GW_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${GW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

configure_file(${CMAKE_SOURCE_DIR}/dist/goopwell.6.in ${CMAKE_BINARY_DIR}/dist/goopwell.6 @ONLY)
find_program(GW_GZIP gzip)
if(GW_GZIP)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/goopwell.6.gz
                     COMMAND ${GW_GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/dist/goopwell.6 > ${CMAKE_BINARY_DIR}/dist/goopwell.6.gz
                     DEPENDS ${CMAKE_BINARY_DIR}/dist/goopwell.6 VERBATIM)
  add_custom_target(gw_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/dist/goopwell.6.gz)
  install(FILES ${CMAKE_BINARY_DIR}/dist/goopwell.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  install(FILES ${CMAKE_BINARY_DIR}/dist/goopwell.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

# --- the Debian package: cpack -G DEB in a build configured with CMAKE_INSTALL_PREFIX=/usr ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME goopwell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR tarnvick)
set(CPACK_PACKAGE_CONTACT "tarnvick <goopwell@tarnvick.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "slime platformer in one-screen rooms")
set(CPACK_PACKAGE_DESCRIPTION "Goop Well is a single-player 2D action platformer played in portrait.
You steer a slime through one-screen rooms: it walks, jumps, clings to floors,
walls and ceilings, rides moving blocks, takes over monsters and collects stars.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarnvick.net/goopwell")
# The shared libraries (SDL2 and its image, mixer and font libraries, the C++ runtime) are
# found by dpkg-shlibdeps; the font is read at run time from its package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-misaki")
include(CPack)
