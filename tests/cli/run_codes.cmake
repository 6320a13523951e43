# A run code from the command line: `watch --headless` prints what `replay` prints for the same
# run; a code it refuses prints nothing on stdout, says why, and exits 1.
execute_process(COMMAND ${GOOPWELL} --assets ${SRC}/assets run-code Short 3 RESULT_VARIABLE rc OUTPUT_VARIABLE code
                ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT code MATCHES "^[A-Za-z0-9_-]+$")
  message(FATAL_ERROR "run-code Short 3: status ${rc}, '${code}', ${err}")
endif()
execute_process(COMMAND ${GOOPWELL} --assets ${SRC}/assets replay Short 3 --stages ${SRC}/stages OUTPUT_VARIABLE replayed)
execute_process(COMMAND ${GOOPWELL} --assets ${SRC}/assets watch ${code} --headless RESULT_VARIABLE rc OUTPUT_VARIABLE watched)
if(NOT rc EQUAL 0 OR NOT watched STREQUAL replayed)
  message(FATAL_ERROR "watch --headless must print replay's line: status ${rc}\n${watched}\n${replayed}")
endif()
string(SUBSTRING "${code}" 0 12 cut)
foreach(bad "${cut}" "x${code}" "not a code")
  execute_process(COMMAND ${GOOPWELL} --assets ${SRC}/assets watch ${bad} --headless
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "run code")
    message(FATAL_ERROR "watch '${bad}' must be refused: status ${rc}, '${out}', '${err}'")
  endif()
endforeach()
