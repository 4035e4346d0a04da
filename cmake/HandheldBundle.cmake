# The handheld's bundle, made by the static build (VANTRELLE_HANDHELD_STATIC)
# in place of the installed layout: one folder to copy to a memory card,
# packed as packages/vantrelle-<version>-handheld-<abi>.tar.gz:
#   vantrelle/vantrelle.sh   the launcher, which starts the game from its own
#                            folder wherever the card is mounted
#   vantrelle/vantrelle      the game, static and stripped
#   vantrelle/README.txt     how to copy it to a device, which devices it fits
#   vantrelle/alsa/          the configuration of the alsa-lib built into the
#                            game (alsa.conf, cards/, pcm/), which a device
#                            without alsa-lib of its own lacks
#   vantrelle/<the game's 15 files>
# and the entries of the handhelds' front ends, each starting the launcher:
#   vantrelle/launch.sh      for front ends that start a folder's launch.sh
#   vantrelle/config.json    the folder as an app of Onion's or the Miyoo's menu
#   vantrelle/gmenu2x/vantrelle  a gmenu2x link, for its sections/games/
#   vantrelle/icon.png, icon-32.png  the game's icon at 64 and 32 pixels
set(bundle ${CMAKE_BINARY_DIR}/bundle/vantrelle)
set(bundle_archive ${CMAKE_BINARY_DIR}/packages/vantrelle-${PROJECT_VERSION}-handheld-${VANTRELLE_ARM_ABI}.tar.gz)

set(VANTRELLE_LAUNCHER_TO_DATA .)
set(VANTRELLE_LAUNCHER_TO_PROGRAMS .)
# The launcher points alsa-lib at the bundle's configuration. Where the
# kernel offers OSS too and its device opens, the game plays there (SDL
# would try ALSA first): OSS goes straight to the card with the game's two
# 128-frame fragments, where ALSA's default device is whatever the device's
# own asound.conf puts in front of the card. Without it, SDL's order.
set(VANTRELLE_LAUNCHER_SOUND [=[# The game's own alsa-lib reads its settings from here; OSS where it opens.
export ALSA_CONFIG_DIR="$here/alsa" ALSA_CONFIG_PATH="$here/alsa/alsa.conf"
if [ -z "${SDL_AUDIODRIVER:-}" ] && [ -c /dev/dsp ] && (: >/dev/dsp) 2>/dev/null; then
  export SDL_AUDIODRIVER=dsp
fi
]=])
set(alsa_configuration ${VANTRELLE_SYSROOT}/usr/local/share/alsa)
file(GLOB_RECURSE alsa_configuration_files ${alsa_configuration}/*)
if(NOT alsa_configuration_files)
  message(FATAL_ERROR "No alsa-lib configuration in ${alsa_configuration}: run scripts/handheld-libraries again")
endif()
configure_file(${PROJECT_SOURCE_DIR}/dist/vantrelle-launcher.sh.in ${bundle}/vantrelle.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(${PROJECT_SOURCE_DIR}/handheld/README.txt ${bundle}/README.txt COPYONLY)
set(frontends ${PROJECT_SOURCE_DIR}/handheld/frontends)
configure_file(${frontends}/launch.sh ${bundle}/launch.sh COPYONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(${frontends}/config.json ${bundle}/config.json COPYONLY)
configure_file(${frontends}/gmenu2x-link ${bundle}/gmenu2x/vantrelle COPYONLY)
set(bundle_entries ${bundle}/launch.sh ${bundle}/config.json ${bundle}/gmenu2x/vantrelle)

set(bundle_data ${VANTRELLE_DATA_FILES})
list(TRANSFORM bundle_data PREPEND ${VANTRELLE_DATA_DIR}/)
add_custom_command(
  OUTPUT ${bundle_archive}
  COMMAND ${CMAKE_COMMAND} -E copy ${bundle_data} ${bundle}
  COMMAND ${CMAKE_COMMAND} -E copy ${VANTRELLE_DATA_DIR}/vantrelle-64.png ${bundle}/icon.png
  COMMAND ${CMAKE_COMMAND} -E copy ${VANTRELLE_DATA_DIR}/vantrelle-32.png ${bundle}/icon-32.png
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${bundle}/alsa
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${alsa_configuration} ${bundle}/alsa
  COMMAND ${CMAKE_STRIP} -o ${bundle}/vantrelle $<TARGET_FILE:vantrelle>
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packages
  COMMAND ${CMAKE_COMMAND} -E tar czf ${bundle_archive} vantrelle
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bundle
  DEPENDS vantrelle ${bundle_data} ${VANTRELLE_DATA_DIR}/vantrelle-64.png ${VANTRELLE_DATA_DIR}/vantrelle-32.png
          ${alsa_configuration_files} ${bundle}/vantrelle.sh ${bundle}/README.txt ${bundle_entries}
  COMMENT "The handheld bundle for ${VANTRELLE_ARM_ABI}")
add_custom_target(handheld_bundle ALL DEPENDS ${bundle_archive})

