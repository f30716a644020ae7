#!/usr/bin/env bash
# Fails when a layer includes a higher one, or when a wrapped library shows outside the engine and the providers.
# Each folder of src/ is a layer; the order below is the one way in which they may include each other.
set -uo pipefail
cd "$(dirname "$0")/../../src"

layers=(engine library providers services game app)
wrapped='SDL|GL|GLES[0-9]*|EGL|KHR|box2d|curl|pango|cairo|glib|fontconfig|ft2build|hb|sndfile|zstd|yaml-cpp|nlohmann'
wrapped+='|geos|geos_c|httplib|librsvg|libxml|fluidsynth'
# Any spelling the compiler accepts: spaces around the #, quotes or brackets, and the root of the checkout in front.
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]'
status=0

refuse() {
  local reason=$1 pattern=$2 folder=$3
  grep -rnE "$include$pattern" "$folder" | sed "s|\$|: $reason|" | grep . && status=1
}

for folder in */; do
  [[ " ${layers[*]} " == *" ${folder%/} "* ]] || { echo "src/$folder is in no layer: add it to tools/checks/layers.sh"; status=1; }
done
for i in "${!layers[@]}"; do
  for higher in "${layers[@]:i+1}" tools tests bench; do
    refuse "${layers[i]} may not include $higher" "(src/)?$higher/" "${layers[i]}"
  done
  refuse "includes name a file from the root of src/, not from where they stand" '\.\.?/' "${layers[i]}"
done
# fmt, glm and CLI11 (the command line of the program and the tools) need no wrapper.
for layer in library services game app; do
  refuse "only the engine and the providers may include this library" "($wrapped)[/.]" "$layer"
done
exit $status
