#!/usr/bin/env bash
# After a test run: lists, once per test program, the tests GoogleTest skipped
# and why (the reasons they gave). Reads CTest's log of the
# last run: tools/report-skips.sh <build folder>/Testing/Temporary/LastTest.log
set -euo pipefail
log=${1:?usage: report-skips.sh LastTest.log}
[ -f "$log" ] || exit 0
awk '
  / Testing: / { program = $NF; sub(/_de$/, "", program); listing = 0; next }
  afterSkip { afterSkip = 0; if (!((program, $0) in known)) { known[program, $0] = 1; reason[program] = reason[program] (reason[program] == "" ? "" : "; ") $0 } }
  /: Skipped$/ { afterSkip = 1; next }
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
