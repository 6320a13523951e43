# The readability sheets come out: each kind of sheet for two colour sets, one row of pieces
# per set; bad arguments give the usage and status 2; no shots are left behind.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

foreach(kind blocks things slime)
  execute_process(COMMAND ${GOOPWELL} contact-sheet ${WORK}/${kind}.png ${kind} --scale 1 --sets 0,9
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "contact-sheet ${kind} failed (${rc}): ${out} ${err}")
  endif()
  if(NOT out MATCHES "in 2 colour sets written to")
    message(FATAL_ERROR "contact-sheet ${kind}: ${out}")
  endif()
  if(NOT EXISTS ${WORK}/${kind}.png OR EXISTS ${WORK}/${kind}.png.shots)
    message(FATAL_ERROR "contact-sheet ${kind}: no sheet, or its shots left behind")
  endif()
endforeach()

foreach(bad "--sets;12" "--scale;0" "blocks;slime")
  execute_process(COMMAND ${GOOPWELL} contact-sheet ${WORK}/bad.png ${bad}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: goopwell contact-sheet")
    message(FATAL_ERROR "contact-sheet ${bad}: status ${rc}, ${err}")
  endif()
endforeach()
