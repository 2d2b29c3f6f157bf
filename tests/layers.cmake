# cmake -DRULES=<layer=used,used|...> -DSOURCE_DIR=<repository> -P layers.cmake
# The include roots make an upward include by path below src/ fail to build; a relative path ("../")
# would get round them, so none may leave its folder, and neither would a quoted include without the
# folder, found beside the includer. Inside a library no include may go round in a
# cycle, and every file of src/platform is in one of its libraries. The layer table of
# docs/ARCHITECTURE.md must name, for every layer, the layers its library links (words of the "may use"
# column that are no layer, such as Qt, are passed over).
cmake_minimum_required(VERSION 3.25)
set(problems "")
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/Layers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/LayerCycles.cmake)
include(${SOURCE_DIR}/src/platform/Libraries.cmake)

file(GLOB_RECURSE files ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
file(GLOB folders RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*)
foreach(file ${files})
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
    foreach(line ${includes})
        string(APPEND problems "${name}: ${line}\n")
    endforeach()
    # A quoted include is found beside the includer before any root: "RecentFileList.h" in a platform
    # file would name its neighbour whatever the library links. A file of src/ is named by its folder.
    get_filename_component(dir ${file} DIRECTORY)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
        string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" included "${line}")
        string(REGEX REPLACE "/.*" "" first "${included}")
        if(NOT (included MATCHES "/" AND first IN_LIST folders) AND EXISTS ${dir}/${included})
            string(APPEND problems "${name}: ${line} names a file of src/ without its folder\n")
        endif()
    endforeach()
endforeach()

velmark_check_libraries(problems)

string(REPLACE "|" ";" rules "${RULES}")
set(layers "")
foreach(rule ${rules})
    string(REGEX REPLACE "=.*" "" layer "${rule}")
    list(APPEND layers ${layer})
endforeach()

# A folder's row begins "| `src/<folder>/` |", that of one of the platform's libraries
# "| `src/platform/` <library> |".
file(STRINGS ${SOURCE_DIR}/docs/ARCHITECTURE.md rows REGEX "^\\| `src/[a-z]+/`( [a-z]+)? \\|")
foreach(rule ${rules})
    string(REGEX REPLACE "=.*" "" layer "${rule}")
    string(REGEX REPLACE ".*=" "" linked "${rule}")
    string(REPLACE "," ";" linked "${linked}")
    list(SORT linked)
    set(head "`src/${layer}/`")
    if(layer IN_LIST VELMARK_PLATFORM_LIBRARIES)
        set(head "`src/platform/` ${layer}")
    endif()
    set(row "")
    foreach(candidate ${rows})
        string(FIND "${candidate}" "| ${head} |" at)
        if(at EQUAL 0)
            set(row "${candidate}")
        endif()
    endforeach()
    if(row STREQUAL "")
        string(APPEND problems "docs/ARCHITECTURE.md: no row for ${head}\n")
        continue()
    endif()
    string(REGEX REPLACE ".*\\|([^|]*)\\|[ \t]*$" "\\1" column "${row}")
    string(REGEX MATCHALL "[a-z]+" words "${column}")
    set(documented "")
    foreach(word ${words})
        if(word IN_LIST layers)
            list(APPEND documented ${word})
        endif()
    endforeach()
    list(SORT documented)
    if(NOT documented STREQUAL linked)
        string(APPEND problems
               "docs/ARCHITECTURE.md: ${head} may use \"${documented}\", its library links \"${linked}\"\n")
    endif()
endforeach()

# One problem a line, as written (a fatal error's text would be wrapped).
if(NOT problems STREQUAL "")
    message(NOTICE "${problems}")
    message(FATAL_ERROR "The layers are not as they should be (above).")
endif()
