# The layers of src/ as libraries. Every header is included by its path below src/ ("platform/Dialog.h"),
# but no library gets src/ itself as an include root: a layer's root (build/layers/<layer>) holds a link
# to its own folder only, and a library sees its own root and those of the layers it links. An include
# of a layer above therefore names no file and fails to build.

set_property(GLOBAL PROPERTY VELMARK_LAYERS "")

# The files of platform library lib (src/platform/Libraries.cmake, read by the caller), as paths below
# src/.
function(velmark_platform_files source_dir lib out)
    set(files "")
    foreach(name ${VELMARK_PLATFORM_${lib}})
        foreach(extension h cpp)
            if(EXISTS ${source_dir}/src/platform/${name}.${extension})
                list(APPEND files platform/${name}.${extension})
            endif()
        endforeach()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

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

# The platform's libraries (src/platform/Libraries.cmake), velmark_platform_<lib> each, and velmark_platform
# the whole of them for the layers above. A library's root (build/layers/platform-<lib>/platform) holds
# links to its own headers only, so that "platform/EditView.h" names no file for a library that does not
# link the one holding it.
function(velmark_platform_layer)
    include(${CMAKE_SOURCE_DIR}/src/platform/Libraries.cmake)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/Libraries.cmake)
    set(libraries "")
    foreach(lib ${VELMARK_PLATFORM_LIBRARIES})
        set(root ${CMAKE_BINARY_DIR}/layers/platform-${lib})
        file(REMOVE_RECURSE ${root})
        file(MAKE_DIRECTORY ${root}/platform)
        velmark_platform_files(${CMAKE_SOURCE_DIR} ${lib} files)
        set(sources "")
        foreach(file ${files})
            list(APPEND sources ${CMAKE_SOURCE_DIR}/src/${file})
            if(file MATCHES "\\.h$")
                file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${file} ${root}/${file} SYMBOLIC)
            endif()
        endforeach()
        add_library(velmark_platform_${lib} STATIC ${sources})
        target_include_directories(velmark_platform_${lib} PUBLIC ${root})
        foreach(used ${VELMARK_PLATFORM_${lib}_USES})
            if(used IN_LIST VELMARK_PLATFORM_LIBRARIES)
                target_link_libraries(velmark_platform_${lib} PUBLIC velmark_platform_${used})
            else()
                target_link_libraries(velmark_platform_${lib} PUBLIC velmark_${used})
            endif()
        endforeach()
        target_compile_options(velmark_platform_${lib} PRIVATE ${VELMARK_WARNINGS})
        string(REPLACE ";" "," uses "${VELMARK_PLATFORM_${lib}_USES}")
        set_property(GLOBAL APPEND PROPERTY VELMARK_LAYERS "${lib}=${uses}")
        list(APPEND libraries ${lib})
    endforeach()
    # A file in no library is built nowhere: said here rather than as a missing symbol at link time.
    file(GLOB all RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS src/platform/*.h src/platform/*.cpp)
    foreach(lib ${libraries})
        velmark_platform_files(${CMAKE_SOURCE_DIR} ${lib} files)
        list(REMOVE_ITEM all ${files})
    endforeach()
    if(all)
        message(FATAL_ERROR "src/platform/Libraries.cmake puts these files in no library: ${all}")
    endif()
    add_library(velmark_platform INTERFACE)
    foreach(lib ${libraries})
        target_link_libraries(velmark_platform INTERFACE velmark_platform_${lib})
    endforeach()
    string(REPLACE ";" "," uses "${libraries}")
    set_property(GLOBAL APPEND PROPERTY VELMARK_LAYERS "platform=${uses}")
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
