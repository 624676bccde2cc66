# cmake -DSOURCE_DIR=<repo> -DWORK_DIR=<scratch> -P tests/layers/LayerCheckCases.cmake
# Runs the layer check on one-file trees, each a file and what it includes, and compares its
# verdict with the expected one.
set(cases
    "pass|src/game/A.cpp|#include \"platform/engine/Engine.h\""
    "pass|src/platform/engine/A.cpp|#include \"Scheduler.h\""
    "pass|src/platform/engine/sub/A.cpp|#include \"../sub/B.h\""
    "fail|src/platform/render/A.cpp|#include \"game/GameCtrl.h\""
    "fail|src/platform/canvas/A.cpp|#include \"platform/widgets/Widget.h\""
    "fail|src/platform/engine/A.cpp|#include \"../../game/TutorialStep.h\""
    "fail|src/platform/engine/A.cpp|#include \"game/../content/Content.h\""
    "fail|src/platform/engine/sub/A.cpp|#include \"../Engine.h\""
    "fail|src/nowhere/A.cpp|#include <vector>")
set(index 0)
set(wrong 0)
foreach(entry IN LISTS cases)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 expected)
    list(GET parts 1 file)
    list(GET parts 2 line)
    math(EXPR index "${index} + 1")
    set(tree "${WORK_DIR}/layer-case-${index}")
    file(REMOVE_RECURSE "${tree}")
    file(WRITE "${tree}/${file}" "${line}\n")
    execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${tree} -P "${SOURCE_DIR}/cmake/LayerCheck.cmake"
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
        set(verdict pass)
    else()
        set(verdict fail)
    endif()
    if(NOT verdict STREQUAL expected)
        message(SEND_ERROR "${file} with '${line}': the layer check said ${verdict}, expected ${expected}")
        math(EXPR wrong "${wrong} + 1")
    endif()
    file(REMOVE_RECURSE "${tree}")
endforeach()
if(wrong GREATER 0)
    message(FATAL_ERROR "${wrong} of ${index} layer cases judged wrong")
endif()
message(STATUS "${index} layer cases judged right")
