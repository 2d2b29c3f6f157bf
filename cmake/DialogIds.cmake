# The ids headers of the dialogs, generated at build time from the dialog templates (as a lexer's header
# comes from its grammar): resources/ids/<header>.h with each dialog's number and its controls' names,
# and dialogs/values/<header>.h with the members its controls fill (cmake/GenerateDialogIds.cmake).
# They land in the layers' second include roots (build/layers/<layer>.generated), so that
# "resources/ids/Lists.h" is found as before, and each is compiled alone in its layer.

# The "header" keys of the JSON files in folder (sorted, each once) into out, and the files into files.
function(velmark_header_keys out files folder)
    file(GLOB paths CONFIGURE_DEPENDS ${folder}/*.json)
    set(headers "")
    foreach(path ${paths})
        file(READ ${path} text)
        string(JSON header ERROR_VARIABLE error GET "${text}" header)
        if(NOT error)
            list(APPEND headers ${header})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES headers)
    list(SORT headers)
    set(${out} "${headers}" PARENT_SCOPE)
    set(${files} "${paths}" PARENT_SCOPE)
endfunction()

# The headers the templates and the fragments name, read when CMake runs; a template naming a new one
# makes the build ask for another run of CMake.
function(velmark_dialog_headers out)
    velmark_header_keys(headers templates ${CMAKE_SOURCE_DIR}/src/resources/dialogs)
    velmark_header_keys(fragment_headers fragments ${CMAKE_SOURCE_DIR}/src/resources/fragments)
    set(${out} "${headers}" PARENT_SCOPE)
    set(VELMARK_FRAGMENT_HEADERS "${fragment_headers}" PARENT_SCOPE)
    set(VELMARK_DIALOG_TEMPLATES "${templates};${fragments}" PARENT_SCOPE)
endfunction()

function(velmark_dialog_ids)
    velmark_dialog_headers(headers)
    # The layers' second roots, where the command numbers of the menu data lie too (cmake/Layers.cmake).
    set(ids_root ${CMAKE_BINARY_DIR}/layers/resources.generated)
    set(values_root ${CMAKE_BINARY_DIR}/layers/dialogs.generated)
    set(ids_dir ${ids_root}/resources/ids)
    set(values_dir ${values_root}/dialogs/values)
    file(MAKE_DIRECTORY ${ids_dir} ${values_dir})
    # The shared control numbers, whose names a template may use only as shared.
    set(common_header ${CMAKE_SOURCE_DIR}/src/resources/ids/Common.h)
    set(outputs "")
    foreach(header ${headers})
        list(APPEND outputs ${ids_dir}/${header}.h ${values_dir}/${header}.h)
    endforeach()
    foreach(header ${VELMARK_FRAGMENT_HEADERS})
        list(APPEND outputs ${values_dir}/${header}.h)
    endforeach()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -DTEMPLATES_DIR=${CMAKE_SOURCE_DIR}/src/resources/dialogs
                -DFRAGMENTS_DIR=${CMAKE_SOURCE_DIR}/src/resources/fragments -DIDS_DIR=${ids_dir}
                -DVALUES_DIR=${values_dir} -DCOMMON_HEADER=${common_header} "-DHEADERS=${headers}" "-DFRAGMENT_HEADERS=${VELMARK_FRAGMENT_HEADERS}"
                -P ${CMAKE_SOURCE_DIR}/cmake/GenerateDialogIds.cmake
        DEPENDS ${VELMARK_DIALOG_TEMPLATES} ${common_header} ${CMAKE_SOURCE_DIR}/cmake/GenerateDialogIds.cmake
                ${CMAKE_SOURCE_DIR}/cmake/WriteIfChanged.cmake
        COMMENT "Generating the dialogs' ids and values headers from their templates"
        VERBATIM)
    add_custom_target(velmark_dialog_ids DEPENDS ${outputs})

    # Each header compiled alone in its layer, as the resources layer's own headers are
    # (cmake/Layers.cmake), so that one reaching for a layer its own may not use fails.
    foreach(layer resources dialogs)
        set(names ${headers})
        set(folder resources/ids)
        if(layer STREQUAL "dialogs")
            list(APPEND names ${VELMARK_FRAGMENT_HEADERS})
            set(folder dialogs/values)
        endif()
        set(checks "")
        foreach(header ${names})
            string(MAKE_C_IDENTIFIER ${folder}/${header}.h name)
            set(unit ${CMAKE_BINARY_DIR}/layers/${layer}/check/${name}.cpp)
            file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${folder}/${header}.h\"\n")
            list(APPEND checks ${unit})
        endforeach()
        target_sources(velmark_${layer} PRIVATE ${checks})
    endforeach()
    target_include_directories(velmark_resources PUBLIC ${ids_root})
    target_include_directories(velmark_dialogs PUBLIC ${values_root})
    add_dependencies(velmark_resources velmark_dialog_ids)
    add_dependencies(velmark_dialogs velmark_dialog_ids)
endfunction()
