# `make deb` (cpack -G DEB) packs what `cmake --install` installs into greenmoot_<version>_<arch>.deb
# for /usr, with its library dependencies worked out by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
# cpack installs what `make deb` built; without this it would first build every test and
# benchmark (the preinstall step depends on `all`).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME greenmoot)
set(CPACK_PACKAGE_VENDOR VRK)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Greenmoot developers <dev@greenmoot.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "grow, breed and sell plants in your own greenhouse")
set(CPACK_PACKAGE_DESCRIPTION
    "Greenmoot is a casual game about growing, breeding and selling plants. Keep a\n"
    "greenhouse of fifteen pots, water and feed the plants, catch the bugs that visit and\n"
    "cross-pollinate mature plants to discover new species. Plants grow in real time,\n"
    "even while the game is closed.\n"
    "\n"
    "The package also holds greenmoot-scores, the score service the game sends its\n"
    "statistics to.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped binaries keep the package small; the build tree keeps the symbols.
set(CPACK_STRIP_FILES ON)
include(CPack)
