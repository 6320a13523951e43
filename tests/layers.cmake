# Layers: each game library is compiled against build/layers/<layer>, which shows only the
# folders of that layer and the layers below (see the top CMakeLists.txt). This check compiles
# small probes with exactly a layer's include folder: an include of the layer above must fail
# with "not found", one of the layer itself and one of the layer below must compile. It also
# refuses a game source that climbs out of its folder with "../", which include folders cannot
# stop.
string(REPLACE ";" "," GW_LAYER_LIST "${GW_LAYERS}")
add_test(NAME layers.wrong_include_fails
  COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER} -DLAYER_DIR=${GW_LAYER_DIR}
          -DLAYERS=${GW_LAYER_LIST} -DSRC=${CMAKE_SOURCE_DIR}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/layer_probes
          -P ${CMAKE_CURRENT_SOURCE_DIR}/layers/check_includes.cmake)
