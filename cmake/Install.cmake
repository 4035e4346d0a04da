# Installing and packaging: the one install layout, which the archive and
# the Debian package both pack. `cmake --install <build> --prefix <dir>`
# gives, as Debian places a game's files:
#   <dir>/games/vantrelle                   a launcher, the command players run
#   <dir>/lib/games/vantrelle/              the game and the attract-mode demo
#   <dir>/share/games/vantrelle/            the game's 15 files
#   <dir>/share/applications/org.vantrelle.Vantrelle.desktop, its icon
#   vantrelle.png under <dir>/share/icons/hicolor/<size>x<size>/apps/ in every
#   size the build makes, what software centres show of the game in
#   <dir>/share/metainfo/org.vantrelle.Vantrelle.metainfo.xml (AppStream),
#   the manual page vantrelle(6) under <dir>/share/man/man6/, copyright and
#   changelog under <dir>/share/doc/vantrelle/
# The game reads its files from the working directory: the launcher goes
# there and starts the game from its own folder. It finds both relative to
# itself, so an unpacked archive runs from wherever it is.
#
# `cpack --config <build>/CPackConfig.cmake` packs the same tree twice:
# vantrelle-<version>-linux-<machine>.tar.gz and, installed under /usr,
# vantrelle_<version>_<machine>.deb, the machine being amd64 for a native
# build and armhf for the cross build for the handheld.
include(GNUInstallDirs)

set(VANTRELLE_INSTALL_LAUNCHER_DIR games)
set(VANTRELLE_INSTALL_PROGRAM_DIR lib/games/vantrelle)
set(VANTRELLE_INSTALL_DATA_DIR share/games/vantrelle)
set(VANTRELLE_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/vantrelle)
file(RELATIVE_PATH VANTRELLE_LAUNCHER_TO_DATA /${VANTRELLE_INSTALL_LAUNCHER_DIR} /${VANTRELLE_INSTALL_DATA_DIR})
file(RELATIVE_PATH VANTRELLE_LAUNCHER_TO_PROGRAMS /${VANTRELLE_INSTALL_LAUNCHER_DIR} /${VANTRELLE_INSTALL_PROGRAM_DIR})
set(dist ${PROJECT_SOURCE_DIR}/dist)

install(TARGETS vantrelle vantrelle-demo RUNTIME DESTINATION ${VANTRELLE_INSTALL_PROGRAM_DIR})
set(installed_data ${VANTRELLE_DATA_FILES})
list(TRANSFORM installed_data PREPEND ${VANTRELLE_DATA_DIR}/)
install(FILES ${installed_data} DESTINATION ${VANTRELLE_INSTALL_DATA_DIR})

configure_file(${dist}/vantrelle-launcher.sh.in ${CMAKE_BINARY_DIR}/dist/vantrelle @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/dist/vantrelle DESTINATION ${VANTRELLE_INSTALL_LAUNCHER_DIR})
# The game as desktops and software centres know it: the desktop entry and
# the AppStream metadata share its id (reverse DNS), its summary and the
# package's description.
set(VANTRELLE_APP_ID org.vantrelle.Vantrelle)
set(VANTRELLE_SUMMARY "Decorate the tree: throw light bulbs into its sockets")
set(VANTRELLE_DESCRIPTION "A small single-screen arcade game. A city glitters at night behind a
window, snow falls outside, and in front of the window stands a Christmas
tree with seven empty sockets. Slide the hand along the bottom of the
screen and throw light bulbs up at the sockets; fill all seven and the
music starts and your time stands still. Played with the keyboard or a
gamepad.")
# The release's date is the changelog's, as YYYY-MM-DD.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dist}/changelog)
file(STRINGS ${dist}/changelog signature REGEX "^ -- " LIMIT_COUNT 1)
if(NOT signature MATCHES " ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "no date in the first signature of ${dist}/changelog")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months_of_the_year Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months_of_the_year "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^.$" "0\\0" month ${month})
string(REGEX REPLACE "^.$" "0\\0" day ${day})
set(VANTRELLE_RELEASE_DATE ${year}-${month}-${day})
configure_file(${dist}/vantrelle.desktop.in ${CMAKE_BINARY_DIR}/dist/${VANTRELLE_APP_ID}.desktop @ONLY)
configure_file(${dist}/vantrelle.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${VANTRELLE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${VANTRELLE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${VANTRELLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size ${VANTRELLE_ICON_SIZES})
  list(FIND VANTRELLE_ICON_SIZES ${size} index)
  list(GET VANTRELLE_ICON_FILES ${index} icon)
  install(FILES ${VANTRELLE_DATA_DIR}/${icon} RENAME vantrelle.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian wants the manual page and the changelog compressed, and the same
# bytes from every build (no name or time in the gzip header).
find_program(GZIP gzip REQUIRED)
foreach(document vantrelle.6 changelog)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/dist/${document}.gz
    COMMAND ${GZIP} -9n -c ${dist}/${document} > ${CMAKE_BINARY_DIR}/dist/${document}.gz
    DEPENDS ${dist}/${document})
endforeach()
add_custom_target(vantrelle_documents ALL
  DEPENDS ${CMAKE_BINARY_DIR}/dist/vantrelle.6.gz ${CMAKE_BINARY_DIR}/dist/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/dist/vantrelle.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${dist}/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION ${VANTRELLE_INSTALL_DOC_DIR})

if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(arm|ARM)")
  set(VANTRELLE_PACKAGE_MACHINE armhf)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(VANTRELLE_PACKAGE_MACHINE amd64)
else()
  set(VANTRELLE_PACKAGE_MACHINE ${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_PACKAGE_NAME vantrelle)
set(CPACK_PACKAGE_VENDOR "Vantrelle")
set(CPACK_PACKAGE_CONTACT "Vantrelle maintainers <maintainers@users.noreply.c-seed-c524aaba.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "decorate the tree by throwing light bulbs into its sockets")
set(CPACK_PACKAGE_FILE_NAME vantrelle-${PROJECT_VERSION}-linux-${VANTRELLE_PACKAGE_MACHINE})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${VANTRELLE_PACKAGE_MACHINE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary above this as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${VANTRELLE_DESCRIPTION}")
# The dependencies are read from the binaries by dpkg-shlibdeps. A cross
# build has no armhf packages installed: the sysroot carries its packages'
# libraries and their symbols and shlibs files (scripts/debian-sysroot), and
# dpkg-shlibdeps reads those like a package being built beside ours.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(CMAKE_CROSSCOMPILING)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${VANTRELLE_TARGET_LIBRARY_DIRS})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/CrossPackaging.cmake.in
                 ${CMAKE_BINARY_DIR}/CrossPackaging.cmake @ONLY)
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CrossPackaging.cmake)
endif()
include(CPack)
