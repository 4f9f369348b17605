#!/usr/bin/env bash
# Takes the X server away from the running game and shows what the game does then. The
# built game is started beside a village in progress on an Xvfb of its own, left in the
# village view for a while, then the Xvfb process is ended. Prints how long the game took to
# end after that, the processor time it used from then on, its exit status and its last log
# lines, and the saved village before and after as the game's own loader reads it; ends
# nonzero when the game did not end within 2 s, used a busy loop, ended with status 0 or did
# not save the village in play.
# Usage: tools/display-lost.sh [display] [build folder] [seconds in the game]
#   (defaults :134, build, 25 s). Needs Xvfb (xvfb) and the tests of that build; with
#   ImageMagick's import the village view is kept as display-lost-view.png in the build folder.
#   XVFB_ARGS adds arguments to Xvfb: XVFB_ARGS="-extension MIT-SHM" takes away the shared
#   memory, so that each frame goes through the connection as to a remote X server.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
display="${1:-:134}"
build="$(cd "${2:-$root/build}" && pwd)"
seconds="${3:-25}"
number="${display#:}"
folder="$(mktemp -d)"
xvfb=""
game=""
cleanup() {
    [ -n "$game" ] && kill -KILL "$game" 2>/dev/null || true
    [ -n "$xvfb" ] && kill -KILL "$xvfb" 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT

# The saved village of the folder, read by the game's own loader.
describe() {
    KORUBI_VILLAGE_FOLDER="$folder" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        "$build/tests/tests_app" --gtest_also_run_disabled_tests \
        --gtest_filter='SessionEndTest.DISABLED_DescribeTheSavedVillage' |
        grep -E '^(player|play seconds|game started|food|villager) ' || echo "(the village does not load)"
}
# Processor time (user + system) of a process in clock ticks, and its state letter.
cpu_of() { awk '{ print $14 + $15, $3 }' "/proc/$1/stat" 2>/dev/null; }

KORUBI_VILLAGE_FOLDER="$folder" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$build/tests/tests_app" --gtest_also_run_disabled_tests \
    --gtest_filter='ProgramTest.DISABLED_WriteAVillageInProgress' >/dev/null
describe >"$folder/before.txt"
backup_before="$(sha256sum <"$folder/Ondara21.brc")"
cp "$build/korubi" "$folder/korubi"
ln -s "$root/images" "$folder/images"
ln -s "$root/sounds" "$folder/sounds"

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp ${XVFB_ARGS:-} >"$folder/xvfb.txt" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -S "/tmp/.X11-unix/X$number" ] && break
    sleep 0.1
done
DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$folder/korubi" >"$folder/output.txt" 2>&1 &
game=$!
sleep "$seconds"
if command -v import >/dev/null; then
    DISPLAY="$display" import -window root "$build/display-lost-view.png" || true
fi
ticks="$(getconf CLK_TCK)"
read -r cpu_before _ < <(cpu_of "$game")

start="$(date +%s%N)"
kill -TERM "$xvfb"
cpu_last="$cpu_before"
xvfb_ended=""
ended=""
while :; do
    now="$(date +%s%N)"
    if [ -z "$xvfb_ended" ]; then
        read -r _ xstate < <(cpu_of "$xvfb") || xstate=Z
        [ "$xstate" = "Z" ] && xvfb_ended="$now"
    fi
    if read -r cpu state < <(cpu_of "$game"); then
        cpu_last="$cpu"
        # An ended game stays a zombie (its times final) until it is waited for.
        if [ "$state" = "Z" ]; then ended="$now"; break; fi
    else
        ended="$now"; break
    fi
    if [ $(((now - start) / 1000000)) -gt 10000 ]; then break; fi
    sleep 0.01
done
status="still running"
if [ -n "$ended" ]; then
    set +e
    wait "$game"
    status=$?
    set -e
    game=""
fi
wait "$xvfb" 2>/dev/null || true
xvfb=""

ms() { echo $((($1 - start) / 1000000)); }
echo "Xvfb ended (SIGTERM) after: $([ -n "$xvfb_ended" ] && echo "$(ms "$xvfb_ended") ms" || echo "more than 10 s")"
echo "game ended after:           $([ -n "$ended" ] && echo "$(ms "$ended") ms" || echo "more than 10 s")"
echo "game exit status:           $status"
awk -v b="$cpu_before" -v a="$cpu_last" -v t="$ticks" \
    'BEGIN { printf "processor time: %.2f s in the game, %.2f s after the display was lost\n", b / t, (a - b) / t }'
echo "--- game output"
cat "$folder/output.txt"
echo "--- last log lines"
# The loader of the village below starts a log of its own: this run's is kept first.
cp "$folder/brcLog.txt" "$folder/game-log.txt"
tail -n 3 "$folder/game-log.txt"
describe >"$folder/after.txt"
echo "--- saved village before | after"
paste -d'|' "$folder/before.txt" "$folder/after.txt" | column -t -s'|'

failed=0
check() { if eval "$2"; then echo "ok:     $1"; else echo "FAILED: $1"; failed=1; fi; }
echo "---"
check "ended within 2 s" '[ -n "$ended" ] && [ "$(ms "$ended")" -lt 2000 ]'
check "no busy loop (under 0.5 s of processor time after the loss)" \
    "awk -v b=$cpu_before -v a=$cpu_last -v t=$ticks 'BEGIN { exit !((a - b) / t < 0.5) }'"
check "nonzero exit status" '[ "$status" != "0" ] && [ "$status" != "still running" ]'
check "the loss is logged" 'grep -q "The display was lost" "$folder/game-log.txt"'
played_before="$(sed -n 's/^play seconds //p' "$folder/before.txt")"
played_after="$(sed -n 's/^play seconds //p' "$folder/after.txt")"
check "the village in play was saved (play seconds $played_before -> $played_after)" \
    '[ -n "$played_after" ] && [ "$played_after" -gt "$played_before" ]'
check "the same people" 'diff <(grep "^villager" "$folder/before.txt") <(grep "^villager" "$folder/after.txt") >/dev/null'
check "the backup untouched (a quit writes none)" '[ "$(sha256sum <"$folder/Ondara21.brc")" = "$backup_before" ]'
exit "$failed"
