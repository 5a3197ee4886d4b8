#!/bin/bash
# Builds the program alone and starts it. The first configuration leaves
# the tests and benchmarks out (./test.sh puts them in).
set -euo pipefail
. "$(dirname -- "$0")/scripts/dipendenze.sh" programma "$@"
cd "$(dirname -- "$0")"
if [[ -f build/CMakeCache.txt ]]; then
    cmake -S . -B build -G Ninja
else
    cmake -S . -B build -G Ninja -DVK_TEST=OFF
fi
# The program and what an install adds to it (its icon files, the Debian
# changelog), nothing else: Ninja's own parallelism, or
# CMAKE_BUILD_PARALLEL_LEVEL when set.
cmake --build build --target velmorakov file_icone changelog_debian
exec build/bin/velmorakov "$@"
