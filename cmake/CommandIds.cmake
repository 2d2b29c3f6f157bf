# cmake -DDATA=<menus.json> -DOUTPUT=<header> -P CommandIds.cmake
# Writes the header of command numbers from the menu data: every item of a menu that has an "id" names
# it ("name": "ID_EDIT_TAG"), and the commands no menu shows (keys and toolbar only, the framework's
# own) and the status bar's indicators sit in its "commands" and "indicators" tables. A name must be
# ID_ and capitals, and each name has one number and each number one name, wherever they stand; any
# other case stops the build with the place of the fault. The header is rewritten only when its text
# changes, so that a new label rebuilds nothing.
cmake_minimum_required(VERSION 3.25)

file(READ "${DATA}" json)
get_filename_component(data_name "${DATA}" NAME)

function(fail where what)
    message(FATAL_ERROR "resources/${data_name}: ${where}: ${what}")
endfunction()

# Records one named number found at <where>: the name and number of each are kept as global properties,
# and the list of "<number padded to 5 digits>|<name>" for the sort by number.
function(add_command name number where)
    if(NOT name MATCHES "^ID_[A-Z0-9_]+$")
        fail("${where}" "the name \"${name}\" is not ID_ followed by capitals, digits and _")
    endif()
    if(NOT number MATCHES "^[1-9][0-9]*$" OR number GREATER 65535)
        fail("${where}" "${name} has no number from 1 to 65535 (\"${number}\")")
    endif()
    get_property(known GLOBAL PROPERTY number_of_${name})
    get_property(other GLOBAL PROPERTY name_of_${number})
    if("${known}" STREQUAL "" AND "${other}" STREQUAL "")
        set_property(GLOBAL PROPERTY number_of_${name} ${number})
        set_property(GLOBAL PROPERTY name_of_${number} ${name})
        string(LENGTH "${number}" digits)
        math(EXPR pad "5 - ${digits}")
        string(REPEAT "0" ${pad} zeros)
        set_property(GLOBAL APPEND PROPERTY entries "${zeros}${number}|${name}")
    elseif(NOT "${known}" STREQUAL "${number}")
        fail("${where}" "${name} is ${number} here and ${known} elsewhere")
    elseif(NOT "${other}" STREQUAL "${name}")
        fail("${where}" "${number} is named ${name} here and ${other} elsewhere")
    endif()
endfunction()

# Walks the list of menu items at the JSON path ARGN; <where> says where it is for a fault.
function(walk_items where)
    string(JSON count LENGTH "${json}" ${ARGN})
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON id ERROR_VARIABLE no_id GET "${json}" ${ARGN} ${i} id)
        if(NOT no_id)
            string(JSON name ERROR_VARIABLE no_name GET "${json}" ${ARGN} ${i} name)
            if(no_name)
                fail("${where} item ${i}" "command ${id} has no \"name\"")
            endif()
            add_command("${name}" "${id}" "${where} item ${i}")
        endif()
        string(JSON kind ERROR_VARIABLE no_items TYPE "${json}" ${ARGN} ${i} items)
        if(NOT no_items AND kind STREQUAL "ARRAY")
            walk_items("${where} item ${i}" ${ARGN} ${i} items)
        endif()
    endforeach()
endfunction()

string(JSON members LENGTH "${json}")
math(EXPR last "${members} - 1")
set(tables commands indicators)
foreach(i RANGE ${last})
    string(JSON member MEMBER "${json}" ${i})
    string(JSON kind TYPE "${json}" "${member}")
    # A menu identical to another names it instead ("130": "129").
    if(kind STREQUAL "ARRAY" AND NOT member IN_LIST tables)
        walk_items("menu ${member}" "${member}")
    endif()
endforeach()

# Each number is written once: a table entry that a menu names already would be a second place.
foreach(table ${tables})
    string(JSON count ERROR_VARIABLE missing LENGTH "${json}" ${table})
    if(missing OR count EQUAL 0)
        continue()
    endif()
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name GET "${json}" ${table} ${i} name)
        string(JSON id GET "${json}" ${table} ${i} id)
        get_property(known GLOBAL PROPERTY number_of_${name})
        if(NOT "${known}" STREQUAL "")
            fail("\"${table}\" item ${i}" "${name} is named in a menu already")
        endif()
        add_command("${name}" "${id}" "\"${table}\" item ${i}")
    endforeach()
endforeach()

get_property(entries GLOBAL PROPERTY entries)
list(SORT entries COMPARE NATURAL)
set(constants "")
set(table "")
foreach(entry ${entries})
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 key)
    list(GET pair 1 name)
    math(EXPR number "${key}")
    string(APPEND constants "inline constexpr UINT ${name} = ${number};\n")
    string(APPEND table "    {\"${name}\", ${number}},\n")
endforeach()

set(text "#pragma once
// Generated from resources/${data_name} by cmake/CommandIds.cmake: the number of every command of its
// menus and of its \"commands\" and \"indicators\" tables. Edit the data, not this file.
#include \"resources/ids/Types.h\"

${constants}
struct NamedCommand {
    const char* szName;
    UINT nID;
};

// Every name above with its number, in the order of the numbers: the names scripts and help pages use.
inline constexpr NamedCommand kNamedCommands[] = {
${table}};
")

include(${CMAKE_CURRENT_LIST_DIR}/WriteIfChanged.cmake)
write_if_changed("${OUTPUT}" "${text}")
