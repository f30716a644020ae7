#!/usr/bin/env bash
# Fails when a layer includes a higher one, or when a wrapped library shows outside the engine and the providers.
set -uo pipefail
cd "$(dirname "$0")/../../src"

layers=(engine library providers services game app)
wrapped='SDL|GLES|EGL|box2d|curl|pango|cairo|AL/|sndfile|yaml-cpp|nlohmann|geos'
status=0

refuse() {
  local reason=$1 pattern=$2 folder=$3
  [[ -d $folder ]] && grep -rnE "^#include $pattern" "$folder" | sed "s|\$|: $reason|" | grep . && status=1
}

for i in "${!layers[@]}"; do
  for higher in "${layers[@]:i+1}" tools tests; do
    refuse "${layers[i]} may not include $higher" "\"$higher/" "${layers[i]}"
  done
done
for layer in library services game app; do
  refuse "only the engine and the providers may include this library" "<($wrapped)" "$layer"
done
exit $status
