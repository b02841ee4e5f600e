#!/bin/sh
# The committed level maps and scene files are exactly what their layouts make.
set -u
game="$1"
levelgen="$(dirname "$game")/levelgen"
"$levelgen" --check || { echo "a committed map or scene differs from its layout: run make levelgen"; exit 1; }
echo ok
