# `cmake --install`: the program, its content, and what a desktop needs to show it.
# Debian keeps games in <prefix>/games; the program finds its content relative to itself
# (<prefix>/share/spinyard), wherever the prefix is moved.
include(GNUInstallDirs)
set(SPINYARD_GAMES_DIR "games" CACHE STRING "Folder of the installed program, below the prefix")
set(SPINYARD_APP_ID "org.spinyard.Spinyard")
set(SPINYARD_HOMEPAGE "https://spinyard.example.org" CACHE STRING "The project's home page (metainfo, package)")
set(SPINYARD_MAINTAINER "The Spinyard developers <maintainers@spinyard.example.org>" CACHE STRING
    "The package's maintainer")
set(packaging "${CMAKE_SOURCE_DIR}/packaging")
set(packaged "${CMAKE_BINARY_DIR}/packaging")
set(doc_dir "${CMAKE_INSTALL_DATADIR}/doc/spinyard")

# Icons, painted by the game's own art code at build time.
add_executable(spinyard_icons apps/spinyard/icons_main.cpp)
target_link_libraries(spinyard_icons PRIVATE spinyard_app)
add_custom_command(OUTPUT "${packaged}/icons/stamp"
    COMMAND spinyard_icons "${packaged}/icons" ${SPINYARD_APP_ID}
    COMMAND ${CMAKE_COMMAND} -E touch "${packaged}/icons/stamp"
    DEPENDS spinyard_icons VERBATIM)
# The metainfo and the man page carry the version; the man page and the changelog go in
# compressed, as Debian wants them.
configure_file("${packaging}/${SPINYARD_APP_ID}.metainfo.xml.in" "${packaged}/${SPINYARD_APP_ID}.metainfo.xml" @ONLY)
configure_file("${packaging}/spinyard.6" "${packaged}/spinyard.6" @ONLY)
set(changelog_date "Mon, 04 Jan 2027 12:00:00 +0000")   # the release of the metainfo
# Written only when it changes, so the compressed copy is not made again at every configure.
file(CONFIGURE OUTPUT "${packaged}/changelog" CONTENT
    "spinyard (${PROJECT_VERSION}) unstable; urgency=medium\n\n  * Release ${PROJECT_VERSION}.\n\n -- ${SPINYARD_MAINTAINER}  ${changelog_date}\n")
add_custom_command(OUTPUT "${packaged}/spinyard.6.gz" "${packaged}/changelog.gz"
    COMMAND gzip -9nkf "${packaged}/spinyard.6" "${packaged}/changelog"
    DEPENDS "${packaged}/spinyard.6" "${packaged}/changelog" VERBATIM)
# The metainfo's screenshot, for the home page to publish: the game's own picture of a board.
add_custom_command(OUTPUT "${packaged}/screenshots/board.png"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${packaged}/screenshots"
    COMMAND sh -c "\"$1\" script \"$2\" >/dev/null" screenshot $<TARGET_FILE:spinyard> "${packaging}/screenshot.script"
    WORKING_DIRECTORY "${packaged}/screenshots"
    DEPENDS spinyard "${packaging}/screenshot.script" VERBATIM)
add_custom_target(spinyard_desktop_files ALL
    DEPENDS "${packaged}/icons/stamp" "${packaged}/spinyard.6.gz" "${packaged}/changelog.gz"
        "${packaged}/screenshots/board.png")

install(TARGETS spinyard RUNTIME DESTINATION "${SPINYARD_GAMES_DIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/src/content/assets" DESTINATION "${CMAKE_INSTALL_DATADIR}/spinyard")
install(FILES "${packaging}/${SPINYARD_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${packaged}/${SPINYARD_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${packaged}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${packaged}/spinyard.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" DESTINATION "${doc_dir}")
# Debian's name for the licence, and the changelog of a native package.
install(FILES "${packaging}/copyright" DESTINATION "${doc_dir}")
install(FILES "${packaged}/changelog.gz" DESTINATION "${doc_dir}")

include(cmake/Package.cmake)
