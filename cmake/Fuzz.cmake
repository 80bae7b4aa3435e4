# libFuzzer targets for every reader of outside input (tests/fuzz), built with clang only:
# `make fuzz` configures build-fuzz with it. Every library of the game is then built with
# coverage counters and the address and undefined-behaviour sanitizers, so a fault found
# anywhere below a reader stops the fuzzer.
option(GREENMOOT_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(GREENMOOT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "GREENMOOT_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # -O1 with line tables only: the sanitizers' usual setting, and quick to compile.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -O1 -gline-tables-only)
  add_link_options(-fsanitize=address,undefined)
endif()
