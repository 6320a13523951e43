# The installed game: cmake --install into a scratch prefix, the files desktops need, and the
# installed binary playing with the source tree hidden (tests/install/installed_game.cmake).
add_test(NAME install.installed_game_runs_without_the_source_tree
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DSRC=${CMAKE_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
          -DICON_SIZES=${GW_ICON_SIZES} -DAPP_ID=${GW_APP_ID} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/install_check
          -P ${CMAKE_CURRENT_SOURCE_DIR}/install/installed_game.cmake)
set_tests_properties(install.installed_game_runs_without_the_source_tree PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy"
  SKIP_REGULAR_EXPRESSION "cannot hide the source tree")
