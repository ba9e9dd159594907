#!/usr/bin/env bash
# Rebuilds the reference files with mono (mono-complete): compiles the records
# into the library WallWatch and runs the generator into data/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mcs -nologo -target:library -out:"$work/WallWatch.dll" "$here/Records.cs"
mcs -nologo -r:"$work/WallWatch.dll" -out:"$work/NrbfReference.exe" "$here/Generator.cs"
mono "$work/NrbfReference.exe" "$here/data"
