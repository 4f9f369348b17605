#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, ASan, UBSan) in build-fuzz and runs one target for
# a while, seeded from the project's own files: the committed corpus of tests/fuzz/corpus/,
# saves and event texts the game's code writes, and the generated pictures of images/;
# tests/fuzz/dict/<target>.dict, where there is one, gives libFuzzer the format's words.
#     tools/fuzz.sh <save_file|settings_file|picture_file|score_reply|event_text> [seconds] [libFuzzer options...]
# New inputs go to build-fuzz/fuzz-corpus/<target>/, a failing input to
# build-fuzz/fuzz-artifacts/<target>/; a fault's input, once mended, belongs in the committed
# corpus (tests/fuzz/corpus/<target>/) so that every test run replays it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:?usage: tools/fuzz.sh <target> [seconds] [libFuzzer options...]}"
seconds="${2:-600}"
shift $(( $# >= 2 ? 2 : 1 ))
build="$root/build-fuzz"
[ -d "$root/tests/fuzz/corpus/$target" ] || { echo "no target named $target" >&2; exit 2; }

# KORUBI_FUZZ_NO_BUILD=1 skips the build, for runs started side by side after one build.
if [ "${KORUBI_FUZZ_NO_BUILD:-0}" != 1 ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKORUBI_FUZZ=ON -DKORUBI_BENCH=OFF >/dev/null
  cmake --build "$build" --target fuzzers
fi

work="$build/fuzz-corpus/$target"
seeds="$build/fuzz-seeds/$target"
artifacts="$build/fuzz-artifacts/$target"
mkdir -p "$work" "$seeds" "$artifacts"
case "$target" in
  save_file|event_text) "$build/tests/fuzz/fuzz_seeds" "$target" "$seeds" >/dev/null ;;
  # Every generated picture small enough to mutate quickly.
  picture_file) find -L "$root/images" -maxdepth 1 -type f -size -64k -exec cp -t "$seeds" {} + ;;
esac

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
dict=()
[ -f "$root/tests/fuzz/dict/$target.dict" ] && dict=(-dict="$root/tests/fuzz/dict/$target.dict")
cd "$build"
exec "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "${dict[@]}" "$@" \
  "$work" "$root/tests/fuzz/corpus/$target" "$seeds"
