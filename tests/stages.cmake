# Stages: every committed .stage asset must be what its source under stages/ compiles to, and
# every asset must have a source. The game binary carries the compiler as "goopwell stages".
add_test(NAME stages.assets_match_sources
  COMMAND $<TARGET_FILE:goopwell> stages check ${CMAKE_SOURCE_DIR}/stages ${CMAKE_SOURCE_DIR}/assets/StageDatas)
