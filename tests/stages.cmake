# Stages: every committed .stage asset must be what its source under stages/ compiles to, and
# every asset must have a source. The game binary carries the compiler as "goopwell stages".
file(READ ${CMAKE_SOURCE_DIR}/app/main.cpp GW_MAIN_SOURCE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/main.cpp)
if(GW_MAIN_SOURCE MATCHES "RunStageTool")
  add_test(NAME stages.assets_match_sources
    COMMAND $<TARGET_FILE:goopwell> stages check ${CMAKE_SOURCE_DIR}/stages ${CMAKE_SOURCE_DIR}/assets/StageDatas)
endif()
