# Sprite sheets: the committed pictures under assets/Sprites/ must be exactly what the text
# art under art/ makes, and the generator's own pieces (PNG coder, source reader, the sheets'
# frame needs) are checked by gw_artgen_tests.
if(TARGET gw_artgen)
  add_test(NAME art.sheets_up_to_date
    COMMAND ${CMAKE_COMMAND} -DARTGEN=$<TARGET_FILE:gw_artgen> -DSRC=${CMAKE_SOURCE_DIR}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/art_check -P ${CMAKE_SOURCE_DIR}/tools/artgen/compare_sprites.cmake)
endif()
if(TARGET gw_artgen_tests)
  add_test(NAME art.generator COMMAND gw_artgen_tests)
endif()
