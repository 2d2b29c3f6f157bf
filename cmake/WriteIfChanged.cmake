# write_if_changed(<path> <text>): the file written only when its text differs from what it holds, so
# that a generated header whose text stays the same rebuilds nothing (included by the generators'
# scripts, cmake/CommandIds.cmake and cmake/GenerateDialogIds.cmake).
function(write_if_changed path text)
    if(EXISTS "${path}")
        file(READ "${path}" old)
        if(old STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE "${path}" "${text}")
endfunction()
