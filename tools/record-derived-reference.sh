#!/bin/sh
# Records anew the reference table of derived signals (tests/data/derived_values_three_soundings.txt)
# from the samples folder, after a change that is meant to move derived values. Run from
# anywhere; the build folder defaults to build beside the sources, the samples folder to
# $TARVANE_SAMPLES_DIR or ../shared/samples. Review the difference before committing it.
set -e
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$source_dir/build"}
samples_dir=${TARVANE_SAMPLES_DIR:-"$source_dir/../shared/samples"}
cmake --build "$build_dir" --target derived_reference
QT_QPA_PLATFORM=offscreen "$build_dir/tools/derived_reference/derived_reference" "$samples_dir" \
    "$source_dir/tests/data/derived_values_three_soundings.txt"
