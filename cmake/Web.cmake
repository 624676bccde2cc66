# The game as WebAssembly for a web page, built with Debian's emscripten. The page's backends
# (canvas drawing, localStorage settings, Web Audio, the JavaScript host bridge) replace the
# desktop's SDL2, SDL2_ttf, SQLite and zlib ones, none of which exist for this target; the
# rest of the game is the same source. Output: build/web/index.html, spinyard.js, spinyard.wasm,
# and the deployable folder build/web/site.

# Desktop-only backends, by file name (wherever the layers put them).
set(spinyard_desktop_only
    Sdl[A-Za-z]* Sqlite[A-Za-z]* SettingsDatabase SettingsWriter SettingsJournal FolderLock FontLibrary TextTextures SpriteTextures
    Snapshot PngWriter PngReader StaticLayer FontTextMetrics AudioOutput JsonLinesUsageReports UserFolders)
list(JOIN spinyard_desktop_only "|" desktop_only_names)

file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/apps/web/*.cpp")
list(FILTER web_sources EXCLUDE REGEX "/(${desktop_only_names})\\.cpp$")
# The app helpers the page shares with the window and the script runner (object dumps, positions,
# frame signatures, the session recorder and the build id).
foreach(shared ObjectDump ObjectPosition DrawListSignature ScriptLine SessionRecorder SessionChecks PageHolds)
    list(APPEND web_sources "${CMAKE_SOURCE_DIR}/apps/spinyard/${shared}.cpp")
endforeach()
include("${CMAKE_SOURCE_DIR}/cmake/BuildId.cmake")
spinyard_build_id_source(build_id_source)
list(APPEND web_sources "${build_id_source}")

# nlohmann-json is header-only: take Debian's copy without the rest of the host's include tree.
set(web_includes "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${web_includes}")
file(CREATE_LINK /usr/include/nlohmann "${web_includes}/nlohmann" SYMBOLIC)

set(web_page "${CMAKE_SOURCE_DIR}/apps/web/page")
add_executable(spinyard ${web_sources})
target_include_directories(spinyard PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/apps)
target_include_directories(spinyard SYSTEM PRIVATE "${web_includes}")
target_link_libraries(spinyard PRIVATE spinyard_warnings)
target_compile_definitions(spinyard PRIVATE SPINYARD_CONTENT_DIR="/content")
# Its clang has coroutines only as <experimental/coroutine> (CoroutineShim.h), and says so on every use.
target_compile_options(spinyard PRIVATE -fexceptions -Wno-deprecated-experimental-coroutine)
set_target_properties(spinyard PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}"
    LINK_DEPENDS "${web_page}/spinyard-library.js")
target_link_options(spinyard PRIVATE
    -fexceptions
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8]
    -sEXPORTED_FUNCTIONS=[_main,_malloc,_free]
    --js-library "${web_page}/spinyard-library.js"
    # The text and configuration assets, as files under /content.
    --embed-file "${CMAKE_SOURCE_DIR}/src/content/assets@/content/assets")

# The page itself beside the program, copied whenever it changes, not only when the program
# is linked again.
set(page_copies "")
foreach(page_file index.html spinyard-page.js)
    add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/${page_file}"
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "${web_page}/${page_file}" "${CMAKE_BINARY_DIR}/${page_file}"
        DEPENDS "${web_page}/${page_file}")
    list(APPEND page_copies "${CMAKE_BINARY_DIR}/${page_file}")
endforeach()
add_custom_target(spinyard_page ALL DEPENDS ${page_copies})

# The deployable folder, build/web/site: hashed names, compressed copies, icons, the manifest
# and the service worker (scripts/web-site.mjs). The icons are the desktop build's, painted by
# the same art code (its target spinyard_desktop_files; `./run web` builds them first).
set(SPINYARD_ICONS_DIR "${CMAKE_SOURCE_DIR}/build/default/packaging/icons" CACHE PATH
    "The icons painted by the desktop build, for the site")
set(site_inputs
    "${web_page}/sw.js" "${web_page}/manifest.webmanifest" "${CMAKE_SOURCE_DIR}/scripts/web-site.mjs"
    "${SPINYARD_ICONS_DIR}/hicolor/512x512/apps/org.spinyard.Spinyard.png")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/site/index.html"
    COMMAND node "${CMAKE_SOURCE_DIR}/scripts/web-site.mjs" "${CMAKE_BINARY_DIR}" "${SPINYARD_ICONS_DIR}"
    DEPENDS spinyard ${page_copies} ${site_inputs}
    COMMENT "The deployable site in ${CMAKE_BINARY_DIR}/site" VERBATIM)
add_custom_target(spinyard_site ALL DEPENDS "${CMAKE_BINARY_DIR}/site/index.html")
