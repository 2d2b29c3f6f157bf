# cmake -DGENERATOR=<GenerateDialogIds.cmake> -DWORK_DIR=<scratch folder> -P dialog-ids.cmake
# The generator of the dialogs' ids and values headers, on small templates: what a good template gives,
# and that a template which would write something other than a name into C++, or contradict itself,
# stops the build with the template's file and the fault.
cmake_minimum_required(VERSION 3.25)
set(failures "")

# Runs the generator over the templates in WORK_DIR/dialogs, for the families headers; sets code and
# output in the caller.
macro(run_generator headers)
    execute_process(COMMAND ${CMAKE_COMMAND} -DTEMPLATES_DIR=${WORK_DIR}/dialogs -DFRAGMENTS_DIR=${WORK_DIR}/fragments
                            -DIDS_DIR=${WORK_DIR}/ids -DVALUES_DIR=${WORK_DIR}/values
                            -DCOMMON_HEADER=${WORK_DIR}/Common.h -DHEADERS=${headers} -DFRAGMENT_HEADERS=Group
                            -P ${GENERATOR}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
endmacro()

# Runs the generator over the template text given (and a second one, 151.json, when given); sets
# result, output and the two headers' texts.
function(generate template)
    file(REMOVE_RECURSE ${WORK_DIR})
    file(MAKE_DIRECTORY ${WORK_DIR}/dialogs ${WORK_DIR}/fragments ${WORK_DIR}/ids ${WORK_DIR}/values)
    # The shared numbers the templates below use, and one they may not name as their own.
    file(WRITE ${WORK_DIR}/Common.h "inline constexpr UINT IDC_OK = 1;\ninline constexpr UINT IDC_SRC = 1002; // a URL\ninline constexpr UINT IDC_BROWSE = 1003;\n")
    file(WRITE ${WORK_DIR}/dialogs/150.json "${template}")
    if(ARGC GREATER 1)
        file(WRITE ${WORK_DIR}/dialogs/151.json "${ARGV1}")
    endif()
    # A fragment with a struct of its members, under two numberings.
    file(WRITE ${WORK_DIR}/fragments/group.json [=[{"struct": "CGroupFields", "header": "Group",
      "numberings": {"a": {"units": 1020}},
      "controls": [{"id": 1010, "member": "m_strAmount", "kind": "edit"},
                   {"id": "$units", "member": "m_nUnits", "default": -1, "kind": "combo"}]}]=])
    run_generator(Family)
    set(ids "")
    set(values "")
    set(group "")
    if(EXISTS ${WORK_DIR}/ids/Family.h)
        file(READ ${WORK_DIR}/ids/Family.h ids)
        file(READ ${WORK_DIR}/values/Family.h values)
        file(READ ${WORK_DIR}/values/Group.h group)
    endif()
    set(result ${code} PARENT_SCOPE)
    set(output "${out}${err}" PARENT_SCOPE)
    set(ids "${ids}" PARENT_SCOPE)
    set(values "${values}" PARENT_SCOPE)
    set(group "${group}" PARENT_SCOPE)
endfunction()

function(expect_in text wanted what)
    string(FIND "${text}" "${wanted}" at)
    if(at EQUAL -1)
        set(failures "${failures}${what}: no \"${wanted}\" in:\n${text}\n" PARENT_SCOPE)
    endif()
endfunction()

# A template with a shared Browse button, a labelled field with a member, a radio group's member with
# its first value and comment, a check box, the fragment's group, and its own buttons.
generate([=[{"id": 150, "name": "IDD_SAMPLE", "header": "Family", "caption": "Sample",
  "buttons": [{"id": 1, "name": "IDC_DONE", "text": "Done"}],
  "controls": [
    {"id": 1002, "name": "IDC_SRC", "shared": true, "member": "m_strSrc", "kind": "combo"},
    {"id": 1003, "name": "IDC_BROWSE", "shared": true, "kind": "button", "text": "&Browse"},
    {"id": 1011, "name": "IDC_WIDTH", "member": "m_strWidth", "kind": "edit", "labelId": 1115, "labelName": "IDC_WIDTH_LABEL"},
    {"kind": "group", "label": "Type:", "controls": [
      {"id": 1005, "name": "IDC_FIRST", "member": "m_nType", "default": -1, "comment": "0 first, -1 none", "kind": "radio"},
      {"id": 1006, "name": "IDC_SECOND", "kind": "radio"}]},
    {"id": 1030, "name": "IDC_NOWRAP", "member": "m_bNoWrap", "kind": "check"},
    {"id": 1031, "name": "IDC_COUNT", "member": "m_count", "type": "int", "kind": "edit"},
    {"id": 1032, "name": "IDC_PATTERN", "member": "m_strPattern", "default": "*.htm \\\"a\\\\b\\\"", "kind": "edit"},
    {"id": 1033, "name": "IDC_ON", "member": "m_bOn", "default": "TRUE", "kind": "check"},
    {"include": "fragments/group.json", "numbering": "a"}
  ]}]=])
if(NOT result EQUAL 0)
    string(APPEND failures "a good template refused: ${output}\n")
endif()
foreach(line
        "#include \"resources/ids/Commands.h\"\n#include \"resources/ids/Common.h\"\n"
        "// dialogs/150.json\nnamespace IDD_SAMPLE {\ninline constexpr UINT ID = 150;\n"
        "inline constexpr UINT IDC_DONE = 1;\nusing ::IDC_SRC;\nstatic_assert(IDC_SRC == 1002,"
        "using ::IDC_BROWSE;\nstatic_assert(IDC_BROWSE == 1003,"
        "inline constexpr UINT IDC_WIDTH = 1011;\ninline constexpr UINT IDC_WIDTH_LABEL = 1115;\n"
        "inline constexpr UINT IDC_FIRST = 1005;\ninline constexpr UINT IDC_SECOND = 1006;\n")
    expect_in("${ids}" "${line}" "ids header")
endforeach()
string(FIND "${ids}" "IDC_OK" at)
if(NOT at EQUAL -1)
    string(APPEND failures "a template with its own buttons got the default row's names:\n${ids}\n")
endif()
expect_in("${group}" "struct CGroupFields {\n    CString m_strAmount;\n    int m_nUnits = -1;\n};" "fragment")
expect_in("${values}" "#include \"dialogs/values/Group.h\"" "values header")
expect_in("${values}"
          "struct Values : CGroupFields {\n    CString m_strSrc;\n    CString m_strWidth;\n    int m_nType = -1; // 0 first, -1 none\n    BOOL m_bNoWrap = FALSE;\n    int m_count = 0;\n    CString m_strPattern = \"*.htm \\\"a\\\\b\\\"\";\n    BOOL m_bOn = TRUE;\n};"
          "values header")

# Without buttons of its own, the dialog has the default top row, and the toggle of the layouts when it
# has an HTML 3 area.
generate([=[{"id": 150, "name": "IDD_SAMPLE", "header": "Family", "controls": []}]=])
expect_in("${ids}" "using ::IDC_OK, ::IDC_CANCEL, ::IDC_HELP;\n}" "default buttons")
generate([=[{"id": 150, "name": "IDD_SAMPLE", "header": "Family", "controls": [{"id": 1015, "kind": "marker"}]}]=])
expect_in("${ids}" "using ::IDC_OK, ::IDC_CANCEL, ::IDC_HELP;\nusing ::IDC_HTML3_TOGGLE;\n" "the toggle")

# Templates the generator refuses, and what it says.
function(expect_refusal template message)
    generate("${template}" ${ARGN})
    if(result EQUAL 0)
        string(APPEND failures "accepted: ${template}\n")
    endif()
    expect_in("${output}" "${message}" "refusal")
    set(failures "${failures}" PARENT_SCOPE)
endfunction()
# A template whose controls are those given.
function(expect_controls_refused controls message)
    expect_refusal("{\"id\": 150, \"name\": \"IDD_SAMPLE\", \"header\": \"Family\", \"controls\": [${controls}]}"
                   "${message}")
    set(failures "${failures}" PARENT_SCOPE)
endfunction()
expect_controls_refused([=[{"id": 1011, "name": "IDC_X = 1; int y", "kind": "edit"}]=]
                        "dialogs/150.json: \"IDC_X = 1; int y\" is no name")
expect_controls_refused([=[{"id": 1011, "name": "IDC_X", "kind": "edit"}, {"id": 1012, "name": "IDC_X", "kind": "edit"}]=]
                        "dialogs/150.json: IDC_X is both 1011 and 1012")
expect_controls_refused([=[{"id": 1011, "name": "IDC_X", "member": "m_width", "kind": "edit"}]=]
                        "dialogs/150.json: member m_width needs a \"type\"")
expect_controls_refused([=[{"id": 1011, "member": "m_strWidth", "kind": "edit"}]=]
                        "dialogs/150.json: control 1011 has a member but no name")
# A first value of the wrong type would compile (CString s = 0) and fail at run time, or be code.
foreach(wrong
        "m_nX|\"f()\"|the default of m_nX is no whole number"
        "m_nX|1.5|the default of m_nX is no whole number"
        "m_strX|0|the default of m_strX is no string of one line"
        "m_strX|\"a\\nb\"|the default of m_strX is no string of one line"
        "m_bX|1|the default of m_bX is no \"TRUE\" or \"FALSE\""
        "m_bX|true|the default of m_bX is no \"TRUE\" or \"FALSE\""
        "m_bX|\"f()\"|the default of m_bX is no \"TRUE\" or \"FALSE\"")
    string(REPLACE "|" ";" parts "${wrong}")
    list(GET parts 0 member)
    list(GET parts 1 default)
    list(GET parts 2 message)
    expect_controls_refused("{\"id\": 1011, \"name\": \"IDC_X\", \"member\": \"${member}\", \"default\": ${default}, \"kind\": \"edit\"}"
                            "dialogs/150.json: ${message}")
endforeach()
expect_controls_refused([=[{"id": 1011, "name": "IDC_X", "member": "m_x", "type": "CRect", "default": 0, "kind": "edit"}]=]
                        "dialogs/150.json: CRect m_x takes no default")
expect_controls_refused([=[{"id": 1011, "name": "IDC_X", "kind": "edit"}, {"id": 1011, "name": "IDC_Y", "kind": "edit"}]=]
                        "dialogs/150.json: 1011 is both IDC_X and IDC_Y")
expect_controls_refused([=[{"id": 1002, "name": "IDC_SRC", "kind": "combo"}]=]
                        "dialogs/150.json: IDC_SRC is a name of resources/ids/Common.h")
expect_controls_refused([=[{"include": "fragments/none.json"}]=] "dialogs/150.json: no fragment fragments/none.json")
expect_controls_refused([=[{"id": 1011, "name": "IDC_X", "member": "m_strX", "comment": "one\nint y;", "kind": "edit"}]=]
                        "dialogs/150.json: the comment of m_strX is more than one line")
expect_refusal([=[{"id": 150, "name": "IDD_SAMPLE;", "header": "Family", "controls": []}]=]
               "dialogs/150.json: \"IDD_SAMPLE;\" is no name")
expect_refusal([=[{"id": "150; int y", "name": "IDD_SAMPLE", "header": "Family", "controls": []}]=]
               "dialogs/150.json: no dialog number")
expect_refusal([=[{"id": 150, "name": "IDD_SAMPLE", "header": "Family", "controls": []}]=]
               "dialogs/151.json: IDD_SAMPLE is another template's name too"
               [=[{"id": 151, "name": "IDD_SAMPLE", "header": "Family", "controls": []}]=])
expect_refusal([=[{"id": 150, "name": "IDD_SAMPLE", "header": "Other", "controls": []}]=]
               "dialogs/150.json: a header \"Other\" the build does not know yet")

# A template moved to another family takes its namespace out of the old family's headers: the old
# headers go, another generator's header in the same folder stays.
generate([=[{"id": 150, "name": "IDD_SAMPLE", "header": "Family", "controls": []}]=])
file(WRITE ${WORK_DIR}/ids/Commands.h "// the command numbers\n")
file(WRITE ${WORK_DIR}/dialogs/150.json [=[{"id": 150, "name": "IDD_SAMPLE", "header": "Moved", "controls": []}]=])
run_generator(Moved)
foreach(path ids/Family.h values/Family.h)
    if(EXISTS ${WORK_DIR}/${path})
        string(APPEND failures "a family no template names kept its header ${path}\n")
    endif()
endforeach()
foreach(path ids/Moved.h values/Moved.h values/Group.h ids/Commands.h)
    if(NOT EXISTS ${WORK_DIR}/${path})
        string(APPEND failures "after the move, no ${path}: ${out}${err}\n")
    endif()
endforeach()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${failures}")
endif()
