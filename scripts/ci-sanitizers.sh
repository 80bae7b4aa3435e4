#!/usr/bin/env bash
# The whole test suite, then the long random-input runs, in a build with AddressSanitizer
# and UndefinedBehaviorSanitizer (its own folder, build-asan). Any report fails the step.
# MONKEY_SEEDS and MONKEY_FRAMES set how many runs and how long (CI shortens them).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${SANITIZE_BUILD_DIR:-build-asan}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0

# Warnings are errors in the normal build only: the sanitizers' instrumentation makes GCC
# warn about library code it has rewritten (std::regex "may be used uninitialized").
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DGREENMOOT_SANITIZE=ON \
      -DGREENMOOT_BENCHMARKS=OFF -DGREENMOOT_WERROR=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"
"$BUILD_DIR/bin/monkey_run" --binary "$BUILD_DIR/bin/greenmoot" \
    --seeds "${MONKEY_SEEDS:-10}" --frames "${MONKEY_FRAMES:-20000}" --jobs "$JOBS" --timeout 1200
