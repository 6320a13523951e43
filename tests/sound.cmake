# Sounds: the committed assets must be what the scores in sound/ render to.
if(TARGET gw_synth)
  # The sounds the game loads: the names in the game's sound table (core/sound_id.h).
  file(STRINGS ${CMAKE_SOURCE_DIR}/core/sound_id.h GW_SOUND_ROWS REGEX "^  SOUND\\([A-Z_]+, \"[a-z_]+\"")
  string(REPLACE "\\" "" GW_SOUND_ROWS "${GW_SOUND_ROWS}")  # the macro's line ends
  set(GW_SOUND_NAMES)
  foreach(row ${GW_SOUND_ROWS})
    string(REGEX REPLACE "^  SOUND\\([A-Z_]+, \"([a-z_]+)\".*" "\\1" name "${row}")
    list(APPEND GW_SOUND_NAMES ${name})
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/core/sound_id.h)
  string(REPLACE ";" "," GW_SOUND_LIST "${GW_SOUND_NAMES}")
  # Re-renders every score, compares the sample hashes and source hashes with
  # assets/Sounds/manifest.txt, and decodes every .ogg (exact length, same sound).
  add_test(NAME sound.assets_match_scores
    COMMAND gw_synth check ${CMAKE_SOURCE_DIR}/sound ${CMAKE_SOURCE_DIR}/assets/Sounds
            --expect ${GW_SOUND_LIST})
  target_link_libraries(gw_tests PRIVATE gw_synth_lib)
endif()
