# Writes OUTPUT, a header with the project's version and the git commit of SOURCE_DIR, each
# build; the file changes (and main.cpp is compiled again) only when the text does.
# -DVERSION=... -DSOURCE_DIR=... -DOUTPUT=...
set(commit "unknown")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --short=12 HEAD
        WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND head)
        set(commit "${head}")
        execute_process(COMMAND "${GIT_EXECUTABLE}" diff --quiet HEAD --
            WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE dirty ERROR_QUIET)
        if(dirty)
            string(APPEND commit "-dirty")
        endif()
    endif()
endif()
set(text "#pragma once\n// Written at build time by cmake/BuildVersion.cmake.\nnamespace app {\ninline constexpr const char* kBuildVersion = \"${VERSION} (commit ${commit})\";\n}\n")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
