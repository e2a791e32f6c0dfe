#!/bin/sh
# The shared library exports exactly the functions its C header declares, the
# header compiles as C, and the library needs nothing but the C and C++ run
# time. Arguments: the library, the folder of sonvel.h, the C compiler.
set -eu
lib=$1
header_dir=$2
cc=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '#include "sonvel.h"\nint main(void) { return 0; }\n' >"$work/use.c"
"$cc" -std=c99 -Wall -Wextra -pedantic -Werror -I"$header_dir" -c "$work/use.c" -o "$work/use.o"

# Declarations, one per line, reduced to the function name.
"$cc" -E -P -I"$header_dir" "$work/use.c" | tr '\n' ' ' | tr ';' '\n' |
    grep -E '^[[:space:]]*extern[^(]*\(' |
    sed -E 's/\(.*//; s/.*[^A-Za-z0-9_]([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*$/\1/' | sort >"$work/declared"
nm -D --defined-only "$lib" | awk '{ print $3 }' | sort >"$work/exported"
nm -D --defined-only "$lib" | awk '$2 != "T" { print "not a function: " $0; bad = 1 } END { exit bad }'

if ! diff -u "$work/declared" "$work/exported"; then
    echo "exports differ from the declarations of sonvel.h (- declared only, + exported only)"
    exit 1
fi
echo "$(wc -l <"$work/exported") functions exported, all declared"

readelf -d "$lib" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' >"$work/needed"
if grep -v -E '^(libc|libm|libstdc\+\+|libgcc_s)\.so\.[0-9]+$|^ld-linux' "$work/needed"; then
    echo "the library needs more than the C and C++ run time (above)"
    exit 1
fi
echo "needs only: $(tr '\n' ' ' <"$work/needed")"
