#!/usr/bin/env bash
# Runs the pak archive reader under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer
# for 30 seconds, starting from the seed archives in tests/fixtures/pak-corpus. Exits non-zero
# when the fuzzer finds a crash, a read outside the archive or a malformed listing.
#
#   ./scripts/fuzz.sh           build the fuzzer in build-fuzz and run it
#   ./scripts/fuzz.sh --seeds   first write the seed archives again from packlib/fuzz/make_seeds.cpp
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DKESTRUNE_FUZZ=ON -DKESTRUNE_BENCH=OFF >/dev/null
cmake --build build-fuzz --parallel 4 --target pak_fuzz pak_seeds

seeds=tests/fixtures/pak-corpus
if [ "${1:-}" = "--seeds" ]; then
    mkdir -p "$seeds"
    build-fuzz/fuzz/pak_seeds "$seeds"
fi

# New inputs that the fuzzer finds go to a corpus of its own, never into the seeds.
corpus=build-fuzz/fuzz/corpus
mkdir -p "$corpus"
echo "== Fuzzing the pak reader for 30 seconds"
build-fuzz/fuzz/pak_fuzz "$corpus" "$seeds" -max_total_time=30 -timeout=10 \
    -artifact_prefix=build-fuzz/fuzz/ -print_final_stats=1
