# cmake -DSOURCE_DIR=<repo> -P cmake/LayerCheck.cmake
# Fails when a file includes a header of its own layer's peers or of a layer above it.
# A layer may include its own headers and those of layers with a lower rank; the libraries in
# CMakeLists.txt link the same way, so this also catches a link added to let an upward
# include build.
set(layer_ranks
    platform/core=0 bigint=0 coin=0
    platform/settings=1 platform/render=1 platform/analytics=1
    platform/engine=2
    platform/physics=3 platform/audio=3 platform/host=3
    platform/canvas=4 platform/widgets=4
    shell=5
    ads=6
    game=7
    content=8
    spinyard=9
    web=10)   # the web page's app shares a few of the desktop app's helpers
foreach(entry IN LISTS layer_ranks)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 layer)
    list(GET pair 1 rank)
    set("rank_${layer}" "${rank}")
endforeach()

# The layer an include path or a source path (relative to src/ or apps/) belongs to; empty
# for anything that is not one of ours (tests' helpers, system headers).
function(layer_of path out)
    set(layer "")
    if(path MATCHES "^platform/([a-z]+)/")
        set(layer "platform/${CMAKE_MATCH_1}")
    elseif(path MATCHES "^([a-z]+)/")
        set(layer "${CMAKE_MATCH_1}")
    endif()
    if(NOT DEFINED "rank_${layer}")
        set(layer "")
    endif()
    set(${out} "${layer}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/apps/*.h" "${SOURCE_DIR}/apps/*.cpp")
set(faults 0)
foreach(file IN LISTS files)
    string(REGEX REPLACE "^(src|apps)/" "" inside "${file}")
    layer_of("${inside}" from)
    if(from STREQUAL "")
        message(SEND_ERROR "${file}: in no layer; give its folder a rank in cmake/LayerCheck.cmake")
        math(EXPR faults "${faults} + 1")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(folder "${file}" DIRECTORY)
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
        # "../" climbs out of the including file's folder and so past the layers' include trees:
        # a header of another folder is named from the top ("game/X.h"). Inside one folder
        # "../" may still tidy a path; what it names is checked as the path it comes to.
        if(header MATCHES "^\\.\\./")
            cmake_path(SET reached NORMALIZE "${folder}/${header}")
            string(FIND "${reached}" "${folder}/" at)
            if(NOT at EQUAL 0)
                message(SEND_ERROR "${file} includes ${header}: a relative include may not leave its folder; name the header from src/ or apps/")
                math(EXPR faults "${faults} + 1")
                continue()
            endif()
        endif()
        cmake_path(SET header NORMALIZE "${header}")
        layer_of("${header}" to)
        if(to STREQUAL "" OR to STREQUAL from)
            continue()
        endif()
        if(NOT rank_${to} LESS rank_${from})
            message(SEND_ERROR "${file} includes ${header}: ${from} may only include layers below it")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()
list(LENGTH files checked)
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) point up or sideways across layers")
endif()
message(STATUS "layers hold: ${checked} files checked")
