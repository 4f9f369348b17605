#!/usr/bin/env bash
# Builds Korubi and runs it (installs what is missing and generates the data files first).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/generate-data.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORUBI_TESTS=OFF -DKORUBI_BENCH=OFF
cmake --build "$root/build" --target korubi
exec "$root/build/korubi"
