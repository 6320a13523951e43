# Run by tests/layers.cmake. Inputs: CXX, LAYER_DIR, LAYERS (bottom to top, comma-separated),
# SRC, WORK.
cmake_minimum_required(VERSION 3.22)
string(REPLACE "," ";" LAYERS "${LAYERS}")
# Each row: the probing layer, a header it must see, a header of the layer above that it must
# not see. Headers are ones with no outside dependency (SDL is the engine's own).
set(probes
  "engine|engine/math.h|core/game_const.h"
  "core|core/game_const.h|ads/ad_client.h"
  "ads|ads/ad_client.h|progress/global.h"
  "progress|progress/global.h|present/audio_manager.h"
  "present|present/audio_manager.h|stage/room_code.h"
  "stage|stage/room_code.h|objects/block.h"
  "objects|objects/block.h|world/world_manager.h"
  "world|world/world_manager.h|ui/menu_panel.h"
  "ui|ui/menu_panel.h|scenes/play_layout.h"
  "scenes|scenes/play_layout.h|tools/game/stage_tool.h")
file(MAKE_DIRECTORY ${WORK})
set(failures 0)
set(checked 0)

function(probe layer header expect_ok)
  string(MAKE_C_IDENTIFIER "${layer}_${header}" name)
  set(src ${WORK}/${name}.cpp)
  file(WRITE ${src} "#include \"${header}\"\nint main() { return 0; }\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${LAYER_DIR}/${layer} ${src}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect_ok AND NOT rc EQUAL 0)
    message(SEND_ERROR "${layer} must see ${header}, but:\n${err}")
  elseif(NOT expect_ok AND rc EQUAL 0)
    message(SEND_ERROR "${layer} sees ${header} of a higher layer: the include was not refused")
  elseif(NOT expect_ok AND NOT err MATCHES "${header}: No such file or directory")
    message(SEND_ERROR "${layer} including ${header} failed for another reason:\n${err}")
  endif()
endfunction()

foreach(row ${probes})
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 layer)
  list(GET row 1 own)
  list(GET row 2 above)
  if(NOT layer IN_LIST LAYERS)
    continue()
  endif()
  probe(${layer} ${own} TRUE)
  probe(${layer} ${above} FALSE)
  math(EXPR checked "${checked} + 2")
endforeach()
# The layer below is seen too (core from objects, stage from world).
probe(objects core/game_const.h TRUE)
probe(world stage/room_code.h TRUE)

# No game source climbs out of its folder.
set(game_folders)
foreach(layer ${LAYERS})
  if(layer STREQUAL "tools")
    list(APPEND game_folders tools/game)
  else()
    list(APPEND game_folders ${layer})
  endif()
endforeach()
list(APPEND game_folders app)
foreach(folder ${game_folders})
  file(GLOB_RECURSE sources ${SRC}/${folder}/*.h ${SRC}/${folder}/*.cpp)
  foreach(f ${sources})
    file(STRINGS ${f} climbs REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][.][.]/")
    if(climbs)
      message(SEND_ERROR "${f}: ${climbs} (include from the top of the tree instead)")
    endif()
  endforeach()
endforeach()
message(STATUS "layers: ${checked} probes of ${LAYER_DIR}")
