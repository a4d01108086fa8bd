# Installing Roomwright: the three programs, the files the editor reads from beside itself
# (found by an installed editor in share/roomwright), and the desktop entry, icon and project
# file type that let a file manager open .rmw files in the editor. `cpack -G DEB` (the
# `package` target) makes a Debian package of the same, installed under /usr.
include(GNUInstallDirs)

install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/solid.bmp
              ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/about.jpg
              ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/readme.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/roomwright)
install(FILES data/roomwright.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/roomwright.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/roomwright-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME roomwright.xml)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME roomwright)
set(CPACK_PACKAGE_VENDOR Roomwright)
set(CPACK_PACKAGE_CONTACT "Roomwright developers <developers@roomwright.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "level editor for the classic Tomb Raider games")
# The long description; the Debian generator puts the summary above it and indents it.
set(CPACK_PACKAGE_DESCRIPTION
    "Roomwright lays out rooms as grids of sectors, textures them from an existing
game level, places static meshes, joins rooms with portals and builds the
result into a playable level file of any of the seven classic game formats.

The package holds the editor (roomyard), the trigger script compiler (cuecomp)
and a file inspector (rwinfo).")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link come from dpkg-shlibdeps; Qt's window system plugin and
# Mesa's drivers are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, shared-mime-info, desktop-file-utils")
include(CPack)
