# `cmake --install` puts the game under <prefix>/bin and its data under <prefix>/share/greenmoot.
include(GNUInstallDirs)
install(TARGETS greenmoot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
