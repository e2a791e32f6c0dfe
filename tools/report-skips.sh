#!/usr/bin/env bash
# After a test run: lists, once per test program, the tests GoogleTest skipped
# and why (the reason each program printed first). Reads CTest's log of the
# last run: tools/report-skips.sh <build folder>/Testing/Temporary/LastTest.log
set -euo pipefail
log=${1:?usage: report-skips.sh LastTest.log}
[ -f "$log" ] || exit 0
awk '
  / Testing: / { program = $NF; sub(/_de$/, "", program); listing = 0; next }
  /^Note: / && !(program in reason) { reason[program] = substr($0, 7) }
  /\[  SKIPPED \] [0-9]+ tests?, listed below:/ { listing = 1; next }
  listing && /\[  SKIPPED \] / {
    name = $NF
    if (!((program, name) in seen)) { seen[program, name] = 1; names[program] = names[program] "\n    " name; count[program]++ }
    next
  }
  { listing = 0 }
  END {
    for (p in count) {
      printf "Skipped in %s (%d): %s%s\n", p, count[p], reason[p], names[p]
    }
  }
' "$log"
