# Runs the save interop check: files written by the .NET BinaryFormatter load in the game, files
# the game writes load in the runtime, and both write the same bytes for the same records.
# Variables: MONO, CS_EXE (the compiled SaveInterop.cs), CHECK (save_interop_check), WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}${err}")
  endif()
endfunction()

run_step("runtime writes" ${MONO} ${CS_EXE} write ${WORK}/runtime)
run_step("game reads the runtime's files" ${CHECK} check ${WORK}/runtime)
run_step("game writes" ${CHECK} write ${WORK}/game)
run_step("runtime reads the game's files" ${MONO} ${CS_EXE} check ${WORK}/game)

foreach(n 0 1 2)
  foreach(kind system play score)
    set(name case${n}/goopwell_${kind}.bytes)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/runtime/${name} ${WORK}/game/${name}
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
      message(FATAL_ERROR "the game and the runtime write different bytes for ${name}")
    endif()
  endforeach()
endforeach()
message(STATUS "save interop: 3 cases checked both ways")
