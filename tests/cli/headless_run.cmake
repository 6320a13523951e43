# The headless game passes from the pre-title scene to the game scene, takes screenshots from
# a script, and rejects bad scripts with the line number and a non-zero status.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${GOOPWELL} --headless --frames 240 --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "headless run failed (${rc}): ${out} ${err}")
endif()
if(NOT out MATCHES "scene GameScene")
  message(FATAL_ERROR "did not reach the game scene: ${out}")
endif()

file(WRITE ${WORK}/shots.txt "wait 30\nscreenshot ${WORK}/splash.png\nwait 60\nscreenshot ${WORK}/fade.png\nwait 60\nscreenshot ${WORK}/game.png\nquit\n")
execute_process(COMMAND ${GOOPWELL} --headless --script ${WORK}/shots.txt --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scripted run failed (${rc}): ${out} ${err}")
endif()
foreach(f splash fade game)
  if(NOT EXISTS ${WORK}/${f}.png)
    message(FATAL_ERROR "no screenshot ${f}.png")
  endif()
endforeach()

file(WRITE ${WORK}/bad.txt "wait 1\ntap 500 10\n")
execute_process(COMMAND ${GOOPWELL} --headless --script ${WORK}/bad.txt --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "bad.txt:2: ")
  message(FATAL_ERROR "a bad script must fail with its line: rc=${rc} ${err}")
endif()
execute_process(COMMAND ${GOOPWELL} --headless --script ${WORK}/missing.txt
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "cannot read script")
  message(FATAL_ERROR "a missing script must fail: rc=${rc} ${err}")
endif()
