# Installing and packaging. `cmake --install <build> --prefix <dir>` gives:
#   <dir>/lib/vantrelle/      the game, the attract-mode demo and their 15 files
#   <dir>/bin/vantrelle       a launcher that starts the game in that folder
#   <dir>/share/applications/vantrelle.desktop, and the icon under
#   <dir>/share/icons/hicolor/48x48/apps/
# The game reads its files from the working directory, so the executables
# and the files stay together in one private folder, the place a packager
# gives a program's own files that are not meant to be run by hand (as
# /usr/lib/<program>/); only the launcher goes on the PATH. The launcher
# finds that folder relative to itself, so an unpacked archive runs from
# wherever it is.
#
# `cpack --config <build>/CPackConfig.cmake` packs the same tree as one
# .tar.gz, named for the machine: linux-amd64 from a native build,
# linux-armhf from the cross build for the handheld.
include(GNUInstallDirs)

set(VANTRELLE_INSTALL_GAME_DIR lib/vantrelle)
file(RELATIVE_PATH VANTRELLE_LAUNCHER_TO_GAME /${CMAKE_INSTALL_BINDIR} /${VANTRELLE_INSTALL_GAME_DIR})

install(TARGETS vantrelle vantrelle-demo RUNTIME DESTINATION ${VANTRELLE_INSTALL_GAME_DIR})
set(installed_data ${VANTRELLE_DATA_FILES})
list(TRANSFORM installed_data PREPEND ${VANTRELLE_DATA_DIR}/)
install(FILES ${installed_data} DESTINATION ${VANTRELLE_INSTALL_GAME_DIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/vantrelle-launcher.sh.in ${CMAKE_BINARY_DIR}/launcher/vantrelle @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/vantrelle DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vantrelle.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VANTRELLE_DATA_DIR}/vantrelle.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(arm|ARM)")
  set(VANTRELLE_PACKAGE_MACHINE armhf)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(VANTRELLE_PACKAGE_MACHINE amd64)
else()
  set(VANTRELLE_PACKAGE_MACHINE ${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME vantrelle)
set(CPACK_PACKAGE_VENDOR "Vantrelle")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Decorate the tree: throw light bulbs into its sockets")
set(CPACK_PACKAGE_FILE_NAME vantrelle-${PROJECT_VERSION}-linux-${VANTRELLE_PACKAGE_MACHINE})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
include(CPack)
