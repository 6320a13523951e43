# A player's settings file (keys moved off the arrows and Z/X/M, reduced motion) is written by
# the game through its key board and option board, and the stage tools play with the keys and
# motion of a new game whatever it says: a recorded solution still clears its stage.
file(REMOVE_RECURSE ${WORK})
set(DATA ${WORK}/xdg/goopwell)
file(MAKE_DIRECTORY ${DATA})

# The option board, its key board; every slot of left, right and jump gets a letter; back to
# the options, reduced motion on.
set(script "wait 3s\ntap 140 255\nwait 20\ntap 50 141\nwait 20\n")
foreach(slot "84 91 a" "142 91 s" "84 117 d" "142 117 f" "84 143 w" "142 143 e")
  string(REPLACE " " ";" parts "${slot}")
  list(GET parts 0 x)
  list(GET parts 1 y)
  list(GET parts 2 key)
  string(APPEND script "tap ${x} ${y}\nwait 3\npress ${key}\nwait 2\nrelease ${key}\nwait 3\n")
endforeach()
string(APPEND script "tap 160 37\nwait 10\ntap 50 167\nwait 10\nquit\n")
file(WRITE ${WORK}/remap.txt "${script}")
execute_process(COMMAND ${GOOPWELL} --headless --script ${WORK}/remap.txt --data-dir ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${DATA}/goopwell_settings.bytes)
  message(FATAL_ERROR "the game did not write its settings file (${rc}): ${out} ${err}")
endif()
file(READ ${DATA}/goopwell_settings.bytes bytes HEX)
# The record's values in member order: version 1, reduced motion 1, full screen 0, no window
# size yet (headless), then left's keys A and S.
if(NOT bytes MATCHES "01000000010000000000000000000000000000004100000053000000")
  message(FATAL_ERROR "the keys and reduced motion were not saved: ${bytes}")
endif()

# The tools do not read it.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/xdg ${GOOPWELL} replay Short 1
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"goal\": true")
  message(FATAL_ERROR "a replay with a player's settings beside it must still clear: ${rc} ${out} ${err}")
endif()
