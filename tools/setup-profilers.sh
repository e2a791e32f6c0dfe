#!/usr/bin/env bash
# Installs, only when missing, the profilers used to find where a benchmark's
# time goes (perf and callgrind). The benchmark command runs it; CI needs neither.
set -euo pipefail

missing=()
command -v perf >/dev/null 2>&1 || missing+=(linux-perf)
command -v valgrind >/dev/null 2>&1 || missing+=(valgrind)
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo_cmd=()
if [ "$(id -u)" != 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || \
  echo "The profilers could not be installed; the benchmarks run without them." >&2
