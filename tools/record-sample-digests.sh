#!/bin/sh
# Records anew what every GEF sounding we have opens with (tests/data/sample_digests.txt),
# after a change that is meant to move signals, lengths, depths or values. Run from the
# source folder after building gefio_tests; the build folder defaults to build.
set -e
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$source_dir/build"}
TARVANE_RECORD_DIGESTS="$source_dir/tests/data/sample_digests.txt" QT_QPA_PLATFORM=offscreen \
    "$build_dir/tests/gefio_tests" --gtest_filter='SampleDigest.*'
echo "recorded $source_dir/tests/data/sample_digests.txt"
