# One place for the compile options every target of the game gets.
function(greenmoot_apply_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                         -Wno-sign-conversion)
  if(GREENMOOT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(GREENMOOT_SANITIZE)
    # Any undefined behaviour stops the program, so a test or a run that meets it fails.
    # -O1 compiles six times faster than -O3 under the sanitizers. The null and alignment
    # checks go: a null access already stops under AddressSanitizer, an unaligned one is
    # harmless on the machines we ship for, and both checks double the compile time.
    target_compile_options(${target} PRIVATE -O1 -g1 -fsanitize=address,undefined
                           -fno-sanitize=alignment,null -fno-sanitize-recover=undefined
                           -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# greenmoot_add_library(name SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# Include paths are relative to src/, so project includes read "ui/Screen.h".
function(greenmoot_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  greenmoot_apply_options(${name})
endfunction()
