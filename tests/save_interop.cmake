# Save files against the .NET runtime: mono's BinaryFormatter writes and reads the sample records
# of tests/interop/ next to the game's own loader and writer.
find_program(GW_MCS mcs)
find_program(GW_MONO mono)
if(NOT GW_MCS OR NOT GW_MONO)
  message(WARNING "mcs or mono not found (Debian: mono-mcs, mono-runtime): the save interop test is not registered")
else()
  set(GW_INTEROP_DIR ${CMAKE_BINARY_DIR}/save_interop)
  set(GW_INTEROP_CS ${CMAKE_SOURCE_DIR}/tests/interop/SaveInterop.cs)
  # The assembly is named Assembly-CSharp: the library name our writer puts in the files.
  add_custom_command(
    OUTPUT ${GW_INTEROP_DIR}/Assembly-CSharp.exe
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GW_INTEROP_DIR}
    COMMAND ${GW_MCS} -nologo -warnaserror -out:${GW_INTEROP_DIR}/Assembly-CSharp.exe ${GW_INTEROP_CS}
    DEPENDS ${GW_INTEROP_CS}
    COMMENT "Compiling the save interop program with mcs")
  add_custom_target(save_interop_cs ALL DEPENDS ${GW_INTEROP_DIR}/Assembly-CSharp.exe)

  add_executable(save_interop_check ${CMAKE_SOURCE_DIR}/tests/interop/save_interop_check.cpp)
  target_compile_options(save_interop_check PRIVATE ${GW_WARNINGS})
  target_link_libraries(save_interop_check PRIVATE gw_game)
  add_dependencies(save_interop_check save_interop_cs)

  add_test(NAME save_interop
    COMMAND ${CMAKE_COMMAND} -DMONO=${GW_MONO} -DCS_EXE=${GW_INTEROP_DIR}/Assembly-CSharp.exe
            -DCHECK=$<TARGET_FILE:save_interop_check> -DWORK=${GW_INTEROP_DIR}/run
            -P ${CMAKE_SOURCE_DIR}/tests/interop/save_interop_run.cmake)
  set_tests_properties(save_interop PROPERTIES TIMEOUT 60)
endif()
