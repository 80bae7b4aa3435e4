# `cmake --install` puts the game under <prefix>/bin and its pictures and sounds under
# <prefix>/share/greenmoot/images and .../sounds, where the game looks when none sit
# beside it.
include(GNUInstallDirs)
install(TARGETS greenmoot greenmoot-scores RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/images/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/greenmoot/images
        PATTERN "manifest.json" EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/sounds/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/greenmoot/sounds
        PATTERN "manifest.json" EXCLUDE)
