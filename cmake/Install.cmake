# `cmake --install`: the program, its content, and what a desktop needs to show it.
# Debian keeps games in <prefix>/games; the program finds its content relative to itself
# (<prefix>/share/spinyard), wherever the prefix is moved.
include(GNUInstallDirs)
set(SPINYARD_GAMES_DIR "games" CACHE STRING "Folder of the installed program, below the prefix")

install(TARGETS spinyard RUNTIME DESTINATION "${SPINYARD_GAMES_DIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/src/content/assets" DESTINATION "${CMAKE_INSTALL_DATADIR}/spinyard")
install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
