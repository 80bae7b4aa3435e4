# The version is written once, in project() at the top: the programs' --version and the
# packages read it from here. Targets link greenmoot_version and include "GreenmootVersion.h".
configure_file(${CMAKE_CURRENT_LIST_DIR}/GreenmootVersion.h.in
               ${CMAKE_BINARY_DIR}/generated/GreenmootVersion.h @ONLY)
add_library(greenmoot_version INTERFACE)
target_include_directories(greenmoot_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
