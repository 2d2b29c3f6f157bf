# cmake -DRULES=<rules> -DSOURCE_DIR=<made-up tree> -DEXPECTED=<file> -P layers-check-fails.cmake
# Runs the layer check (layers.cmake) on a made-up tree and passes only when the check fails (a non-zero
# result) and its output holds every line of the file EXPECTED, as written: a check that printed the
# right lines but let the build go on would otherwise pass.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DRULES=${RULES} -DSOURCE_DIR=${SOURCE_DIR}
                        -P ${CMAKE_CURRENT_LIST_DIR}/layers.cmake
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(output "${out}${err}")
set(problems "")
if(code EQUAL 0)
    string(APPEND problems "the check passed\n")
endif()
file(STRINGS ${EXPECTED} lines)
foreach(line ${lines})
    string(FIND "${output}" "${line}\n" at)
    if(at EQUAL -1)
        string(APPEND problems "no line \"${line}\"\n")
    endif()
endforeach()
if(NOT problems STREQUAL "")
    message(FATAL_ERROR "${problems}The check's output:\n${output}")
endif()
