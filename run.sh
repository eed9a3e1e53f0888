#!/usr/bin/env bash
# Builds Kestrune and starts it from its program folder, build/kestrune.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kestrune
exec ./build/kestrune/kestrune "$@"
