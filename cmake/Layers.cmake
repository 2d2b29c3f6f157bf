# The layers of src/ as libraries. Every header is included by its path below src/ ("platform/Dialog.h"),
# but no library gets src/ itself as an include root: a layer's root (build/layers/<layer>) holds a link
# to its own folder only, and a library sees its own root and those of the layers it links. An include
# of a layer above therefore names no file and fails to build.

set_property(GLOBAL PROPERTY VELMARK_LAYERS "")

# velmark_layer(<folder> [USES <layer>...]): the library velmark_<folder> of the files in src/<folder>,
# linked to the layers it may use. The resources layer is data: its library holds the compiled-in files
# (added by the caller) and one translation unit per header, so that a header of its own that reaches
# for another layer fails too.
function(velmark_layer layer)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES")
    set(root ${CMAKE_BINARY_DIR}/layers/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)

    if(layer STREQUAL "resources")
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src src/resources/*.h)
        set(sources "")
        foreach(header ${headers})
            string(MAKE_C_IDENTIFIER ${header} name)
            set(unit ${root}/check/${name}.cpp)
            file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
            list(APPEND sources ${unit})
        endforeach()
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${layer}/*.cpp src/${layer}/*.h)
        list(FILTER sources EXCLUDE REGEX "src/app/main\\.cpp$")
    endif()

    add_library(velmark_${layer} STATIC ${sources})
    target_include_directories(velmark_${layer} PUBLIC ${root})
    foreach(used ${ARG_USES})
        target_link_libraries(velmark_${layer} PUBLIC velmark_${used})
    endforeach()
    target_compile_options(velmark_${layer} PRIVATE ${VELMARK_WARNINGS})
    string(REPLACE ";" "," uses "${ARG_USES}")
    set_property(GLOBAL APPEND PROPERTY VELMARK_LAYERS "${layer}=${uses}")
endfunction()

# The link rules as declared, "layer=used,used|layer=...", for the check of tests/layers.cmake.
function(velmark_layer_rules out)
    get_property(layers GLOBAL PROPERTY VELMARK_LAYERS)
    string(REPLACE ";" "|" rules "${layers}")
    set(${out} "${rules}" PARENT_SCOPE)
endfunction()

# velmark_generated_header(<header> SCRIPT <script> DEPENDS <file>... [DEFINES <name=value>...]): a
# header of the resources layer ("resources/ids/Commands.h") made at build time by
# `cmake -D<name=value>... -DOUTPUT=<path> -P <script>`, and made again when the script or a file it
# depends on changes (a script that leaves an unchanged text alone rebuilds nothing). It lies below the
# layer's second root, build/layers/resources.generated, so that it is included by its path like the
# written headers, and it is compiled alone like them.
function(velmark_generated_header header)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SCRIPT" "DEPENDS;DEFINES")
    set(root ${CMAKE_BINARY_DIR}/layers/resources.generated)
    set(output ${root}/${header})
    get_filename_component(folder ${output} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    set(defines "")
    foreach(define ${ARG_DEFINES})
        list(APPEND defines "-D${define}")
    endforeach()
    add_custom_command(OUTPUT ${output}
                       COMMAND ${CMAKE_COMMAND} ${defines} -DOUTPUT=${output} -P ${ARG_SCRIPT}
                       DEPENDS ${ARG_SCRIPT} ${ARG_DEPENDS}
                       COMMENT "Generating ${header}"
                       VERBATIM)
    string(MAKE_C_IDENTIFIER ${header} name)
    set(unit ${CMAKE_BINARY_DIR}/layers/resources/check/${name}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
    target_sources(velmark_resources PRIVATE ${output} ${unit})
    target_include_directories(velmark_resources PUBLIC ${root})
endfunction()
