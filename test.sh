#!/bin/bash
# Builds the program, the tests and the benchmarks, and runs every test; at
# the end it says which stage failed.
set -euo pipefail
. "$(dirname -- "$0")/scripts/dipendenze.sh" test "$@"
cd "$(dirname -- "$0")"
. scripts/fasi.sh
lavori=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
fase configure cmake -S . -B build -G Ninja -DVK_TEST=ON || { saltate build tests; riassunto; }
# Ninja's own parallelism, or CMAKE_BUILD_PARALLEL_LEVEL when set.
fase build cmake --build build || { saltate tests; riassunto; }
# No test depends on how busy the machine is, so they all run at once.
fase tests ctest --test-dir build --output-on-failure -j"$lavori" || true
riassunto
