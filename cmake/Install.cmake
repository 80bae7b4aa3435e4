# `cmake --install` puts the game under <prefix>/bin and its pictures under
# <prefix>/share/greenmoot/images, where the game looks when none sit beside it.
include(GNUInstallDirs)
install(TARGETS greenmoot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/images/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/greenmoot/images
        PATTERN "manifest.json" EXCLUDE)
