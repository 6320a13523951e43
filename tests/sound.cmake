# Sounds: the committed assets must be what the scores in sound/ render to.
if(TARGET gw_synth)
  set(GW_SOUND_NAMES
    se_btn_ok se_btn_kati se_gate se_start se_jump se_parasite se_bazooka se_star se_flag
    se_death se_restart se_clear se_pause se_wisp_move se_bom
    bgm_default bgm_aqua bgm_fire bgm_gameboy bgm_fancy bgm_white bgm_thunder bgm_ice
    bgm_death bgm_wood bgm_castle)
  string(REPLACE ";" "," GW_SOUND_LIST "${GW_SOUND_NAMES}")
  # Re-renders every score, compares the sample hashes and source hashes with
  # assets/Sounds/manifest.txt, and decodes every .ogg (exact length, same sound).
  add_test(NAME sound.assets_match_scores
    COMMAND gw_synth check ${CMAKE_SOURCE_DIR}/sound ${CMAKE_SOURCE_DIR}/assets/Sounds
            --expect ${GW_SOUND_LIST})
  target_link_libraries(gw_tests PRIVATE gw_synth_lib)
endif()
