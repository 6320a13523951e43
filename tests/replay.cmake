# Stages proved by replay: every shipped stage played headless from its start with its recorded
# solution must reach the goal with every star trap held (the title stage: an idle slime
# survives 60 s), and, unless stages/gate-waivers.list waives it, meet its course's player gates
# (the slack of its solution) with no unacknowledged static-check warning (docs/stages.md). The
# game binary carries the check as "goopwell check-stages"; until the command line offers it,
# nothing is registered.
file(READ ${CMAKE_SOURCE_DIR}/app/main.cpp GW_MAIN_SOURCE_FOR_REPLAY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/main.cpp)
if(GW_MAIN_SOURCE_FOR_REPLAY MATCHES "RunCheckStages")
  add_test(NAME replay.shipped_stages_are_solved
    COMMAND $<TARGET_FILE:goopwell> check-stages ${CMAKE_SOURCE_DIR}/stages ${CMAKE_SOURCE_DIR}/assets/StageDatas)
  set_tests_properties(replay.shipped_stages_are_solved PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endif()
