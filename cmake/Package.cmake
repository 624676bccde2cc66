# `./run package`: a Debian package of what `cmake --install` puts in /usr, made by CPack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spinyard)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "${SPINYARD_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SPINYARD_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual idle merge game")
# The extended description below the summary; CPack indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Spinners sit on a board, turn and pay coins. Dragging one onto another of
the same level merges the two into a spinner of the next level. Coins buy
new spinners in the store, and new spinners arrive in boxes that drop onto
free places on the board.")
# The libraries from the program itself (dpkg-shlibdeps); the font it looks for by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
include(CPack)
