#!/usr/bin/env bash
# Usage: prepare-data.sh store|common
# Creates the database directory of that program group with its table files
# and demo rows when the directory does not exist yet. An existing directory
# is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:?store or common}"
dbtool=build/tools/dbtool/dbtool
dir="$("$dbtool" where "$kind")"
if [ ! -d "$dir" ]; then
    "$dbtool" init "$dir" "$kind"
    "$dbtool" demo "$dir" "$kind"
fi
echo "Database directory ($kind): $dir"
