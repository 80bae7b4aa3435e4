#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (60 unless given), one after another, over its seed
# inputs in tests/fuzz/corpus/<name>/. Fails on the first crash, sanitizer report, hang or
# runaway allocation; libFuzzer leaves the input that did it as crash-*, timeout-* or oom-*
# in build-fuzz/fuzz-findings/<name>/, to be fixed and then kept in the corpus.
# FUZZ_BUILD names another build folder; FUZZERS picks some targets ("fuzz_png fuzz_bmp").
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD:-$root/build-fuzz}"
targets="${FUZZERS:-$(cd "$root/tests/fuzz/corpus" && ls)}"

for name in $targets; do
  binary="$build/bin/$name"
  [ -x "$binary" ] || { echo "missing fuzz target $binary (run make fuzz)" >&2; exit 1; }
  findings="$build/fuzz-findings/$name"
  work="$build/fuzz-corpus/$name"  # new inputs found on the way, kept out of the source tree
  mkdir -p "$findings" "$work"
  echo "== $name: ${seconds}s"
  # One job so the machine stays usable; a second per input is a hang, 2 GB a runaway.
  if ! (cd "$build" && "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$work" "$root/tests/fuzz/corpus/$name" 2>"$findings/log.txt"); then
    tail -n 40 "$findings/log.txt" >&2
    echo "FAILED: $name (inputs in $findings)" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done ' "$findings/log.txt" || true
done
echo "all fuzz targets ran clean"
