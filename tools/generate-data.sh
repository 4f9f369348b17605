#!/usr/bin/env bash
# Draws the pictures and synthesises the sounds into images/ and sounds/ at the repository
# root, when they are missing or older than the generator.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
gen="$root/tools/data/generate.py"
[ -f "$gen" ] || { echo "No data generator yet; skipping data files."; exit 0; }
stamp="$root/images/.generated"
if [ -f "$stamp" ] && [ -d "$root/sounds" ] && [ -z "$(find "$root/tools/data" -newer "$stamp" -type f -print -quit)" ]; then
  exit 0
fi
echo "Generating data files..."
/usr/bin/python3 "$gen" --out "$root"
touch "$stamp"
