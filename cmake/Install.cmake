# `cmake --install` puts the game under <prefix>/bin and its pictures and sounds under
# <prefix>/share/greenmoot/images and .../sounds, where the game looks when none sit
# beside it, and hooks it into the desktop: its menu entry, icons and software-centre data.
include(GNUInstallDirs)
install(TARGETS greenmoot greenmoot-scores RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/images/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/greenmoot/images
        PATTERN "manifest.json" EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/sounds/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/greenmoot/sounds
        PATTERN "manifest.json" EXCLUDE)

# The desktop icon is painted by artgen into its own folder, build/icons/hicolor, away from
# build/images: it belongs to the icon theme, and the game never loads it.
# An artgen built with only some painters (ARTGEN_PAINTERS) may not have the icon's.
if(NOT ARTGEN_PAINTERS OR "AppIcon" IN_LIST ARTGEN_PAINTERS)
  set(GREENMOOT_ICON_SIZES 16 24 32 48 64 128 256)
  set(GREENMOOT_ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
  set(greenmoot_icon_files ${GREENMOOT_ICONS_DIR}/hicolor/scalable/apps/greenmoot.svg)
  foreach(size IN LISTS GREENMOOT_ICON_SIZES)
    list(APPEND greenmoot_icon_files ${GREENMOOT_ICONS_DIR}/hicolor/${size}x${size}/apps/greenmoot.png)
  endforeach()
  add_custom_command(
    OUTPUT ${greenmoot_icon_files}
    COMMAND artgen --icons ${GREENMOOT_ICONS_DIR}
    DEPENDS artgen
    COMMENT "Painting the desktop icon"
    VERBATIM)
  add_custom_target(icons ALL DEPENDS ${greenmoot_icon_files})
  install(DIRECTORY ${GREENMOOT_ICONS_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

set(GREENMOOT_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${GREENMOOT_PACKAGING_DIR}/greenmoot.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GREENMOOT_PACKAGING_DIR}/io.github.vrk.greenmoot.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# An example, not a running service: the administrator copies and adjusts it.
install(FILES ${GREENMOOT_PACKAGING_DIR}/greenmoot-scores.service
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/greenmoot/examples)
