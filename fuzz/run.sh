#!/usr/bin/env bash
# Fuzzes the file readers for longer than CI does.
#
#   fuzz/run.sh [seconds per target] [target ...]
#
# Builds every target with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each named target (all
# when none is named) for the given time (default 600) on a fresh corpus made of
# its seeds (fuzz/seeds.txt) and its kept crash inputs. Work happens in a
# temporary folder; a finding is left in build-fuzz/findings/<target>/ to be
# named and moved into fuzz/crashes/<target>/ with its fix. The last lines of
# each run (executions, coverage) go to build-fuzz/findings/<target>.log,
# its summary lines first.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
seconds=${1:-600}
shift || true

bash tools/setup.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=build-fuzz
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVANE_FUZZ=ON
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/targets/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

# The GEF files made by others: the folder the tests use (TARVANE_SAMPLES_DIR,
# else ../shared/samples beside the sources). Without it the targets start from
# our own seeds only.
samples=${TARVANE_SAMPLES_DIR:-$(cd "$source_dir/.." && pwd)/shared/samples}
if [ ! -d "$samples" ]; then
  echo "Note: third-party samples not found in $samples; set TARVANE_SAMPLES_DIR. Seeding from our own fixtures only." >&2
fi
findings="$build/findings"
mkdir -p "$findings"

for target in "${targets[@]}"; do
  work=$(mktemp -d)
  corpus="$work/corpus"
  mkdir -p "$corpus" "$findings/$target"
  while read -r name pattern; do
    [ "$name" = "$target" ] || continue
    pattern=${pattern//\$SAMPLES/$samples}
    case "$pattern" in /*) ;; *) pattern="$source_dir/$pattern" ;; esac
    for seed in $pattern; do [ -f "$seed" ] && cp "$seed" "$corpus/"; done
  done < <(grep -v '^#' fuzz/seeds.txt)
  if [ -d "fuzz/crashes/$target" ]; then cp "fuzz/crashes/$target"/* "$corpus/" 2>/dev/null || true; fi

  echo "== $target: $seconds s"
  # Each input has 5 seconds: longer counts as a hang. Run inside the work folder
  # so nothing a reader makes lands beside the sources.
  (cd "$work" && "$source_dir/$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=5 \
      -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$source_dir/$findings/$target/" "$corpus") 2>&1 \
    | tee "$work/log" | grep -E '^#[0-9]+[[:space:]]+(DONE|pulse)|ERROR|SUMMARY' || true
  # The summary first: libFuzzer's recommended dictionary can fill the tail.
  { grep -E '^#[0-9]+[[:space:]]+DONE|^stat::|^Done ' "$work/log" || true; tail -n 30 "$work/log"; } \
    > "$findings/$target.log"
  rm -rf "$work"
done
