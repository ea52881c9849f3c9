#!/bin/sh
# Lists the C++ files that differ from .clang-format and exits 1 when there
# are any; nothing is rewritten. With arguments, checks only those files.
#
#   scripts/check-format.sh                  every tracked source
#   scripts/check-format.sh src/ui/BaseUI.cpp
set -eu
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null 2>&1; then
    echo "check-format: $format not found (apt-get install clang-format)" >&2
    exit 2
fi
if [ "$#" -eq 0 ]; then
    set -- $(git ls-files 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' \
        'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp' 'tools/*.h' 'tools/*.cpp')
fi
# One clang-format run over many files at a time, in parallel; its report names
# each file that differs, once per differing spot.
report=$(printf '%s\n' "$@" | xargs -P "$(nproc)" -n 64 "$format" --dry-run --Werror 2>&1 >/dev/null || true)
drifted=$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$drifted" ]; then
    printf '%s\n' "$drifted"
    exit 1
fi
if printf '%s\n' "$report" | grep -q .; then
    # clang-format failed for another reason (a file it could not read, say).
    printf '%s\n' "$report" >&2
    exit 2
fi
