# The build's identity: a digest of every file under src/ and apps/, so the desktop program and
# the web page made from one tree share it. Recordings name the build they came from; a replay
# by another build says so.
#
# Included from a CMakeLists: spinyard_build_id_source(VAR) sets VAR to the generated source
# that defines app::buildId(), written again whenever one of those files changes.
# Run with -P (SOURCE_DIR, OUTPUT): writes that source.

if(CMAKE_SCRIPT_MODE_FILE)
    file(GLOB_RECURSE inputs RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*" "${SOURCE_DIR}/apps/*")
    list(SORT inputs)
    set(listing "")
    foreach(input IN LISTS inputs)
        file(SHA256 "${SOURCE_DIR}/${input}" digest)
        string(APPEND listing "${input} ${digest}\n")
    endforeach()
    string(SHA256 id "${listing}")
    string(SUBSTRING "${id}" 0 16 id)
    set(text "// Made by cmake/BuildId.cmake from the files under src/ and apps/.\n")
    string(APPEND text "#include \"spinyard/BuildId.h\"\n\nnamespace app {\n\n")
    string(APPEND text "std::string_view buildId() { return \"${id}\"; }\n\n} // namespace app\n")
    file(WRITE "${OUTPUT}.new" "${text}")
    # Left alone when the same, so nothing that includes it builds again.
    file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
    file(REMOVE "${OUTPUT}.new")
    return()
endif()

function(spinyard_build_id_source out_var)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*" "${CMAKE_SOURCE_DIR}/apps/*")
    set(output "${CMAKE_BINARY_DIR}/generated/BuildId.cpp")
    add_custom_command(OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT=${output}
                -P ${CMAKE_SOURCE_DIR}/cmake/BuildId.cmake
        DEPENDS ${inputs} "${CMAKE_SOURCE_DIR}/cmake/BuildId.cmake"
        COMMENT "Digest of the sources for the build id"
        VERBATIM)
    set(${out_var} "${output}" PARENT_SCOPE)
endfunction()
