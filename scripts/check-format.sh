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
status=0
for file in "$@"; do
    if ! "$format" --dry-run --Werror "$file" >/dev/null 2>&1; then
        echo "$file"
        status=1
    fi
done
exit $status
