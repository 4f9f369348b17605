#!/usr/bin/env bash
# Starts the built game beside a village in progress on $DISPLAY, lets it pass the splash and
# loading screens into the village view and prints its peak and present resident memory.
# Usage: tools/peak-memory.sh [build folder] [seconds]   (build folder default: build, 25 s)
# Needs an X display (for instance Xvfb :95 and DISPLAY=:95) and the tests of that build;
# SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null counts the sounds as a sound card would.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
seconds="${2:-25}"
: "${DISPLAY:?no X display: start Xvfb and set DISPLAY}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
KORUBI_VILLAGE_FOLDER="$folder" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$build/tests/tests_app" --gtest_also_run_disabled_tests \
    --gtest_filter='ProgramTest.DISABLED_WriteAVillageInProgress' >/dev/null
cp "$build/korubi" "$folder/korubi"
ln -s "$root/images" "$folder/images"
ln -s "$root/sounds" "$folder/sounds"
"$folder/korubi" >"$folder/output.txt" 2>&1 &
pid=$!
sleep "$seconds"
grep -E '^(VmHWM|VmRSS|Threads):' "/proc/$pid/status"
kill -TERM "$pid"
wait "$pid"
