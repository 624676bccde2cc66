# spinyard_library(NAME DIR... [EXCLUDE FILE...] [USES LIB...]): a static library of every .cpp
# below the folders, linking USES (the libraries of the layers below it).
#
# A library sees only its own folders and those of the libraries it uses: each gets an include
# tree of its own under the build folder holding links to just its folders, so
# `#include "game/GameCtrl.h"` does not compile in a library below the game.
function(spinyard_library name)
    cmake_parse_arguments(ARG "" "" "EXCLUDE;USES" ${ARGN})
    set(sources "")
    set(include_root "${CMAKE_BINARY_DIR}/layers/${name}")
    foreach(dir IN LISTS ARG_UNPARSED_ARGUMENTS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND sources ${found})
        # "src/platform/core" is included as "platform/core/...", "apps/spinyard" as "spinyard/...".
        string(REGEX REPLACE "^(src|apps)/" "" include_path "${dir}")
        get_filename_component(link_parent "${include_root}/${include_path}" DIRECTORY)
        file(MAKE_DIRECTORY "${link_parent}")
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${dir}" "${include_root}/${include_path}" SYMBOLIC)
    endforeach()
    # The web page's backends need emscripten: they build only there (cmake/Web.cmake).
    list(FILTER sources EXCLUDE REGEX "/Web[A-Z][A-Za-z]*\\.cpp$")
    foreach(skip IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "/${skip}$")
    endforeach()
    if(NOT sources)
        # A folder with nothing yet still gives a library to link against.
        set(placeholder "${CMAKE_BINARY_DIR}/empty/${name}.cpp")
        file(WRITE "${placeholder}" "// ${name} has no sources yet\n")
        set(sources "${placeholder}")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${include_root}")
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE spinyard_warnings)
endfunction()

# spinyard_test_suite(NAME DIR LIBS...): one gtest program of every .cpp below tests/DIR.
function(spinyard_test_suite name dir)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
    if(NOT found)
        return()
    endif()
    add_executable(${name} ${found})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main spinyard_warnings)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    include(GoogleTest)
    # Disabled cases are tools run by hand (art sheets); ctest need not list them.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-*.DISABLED_*" PROPERTIES TIMEOUT 300)
endfunction()
