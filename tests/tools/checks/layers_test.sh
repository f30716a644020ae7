#!/usr/bin/env bash
# The layer check passes the tree as it is, and fails on each kind of wrong include planted in a copy of it.
set -uo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/tools/checks"
cp -r "$root/src" "$copy/"
cp "$root/tools/checks/layers.sh" "$copy/tools/checks/"
check() { "$copy/tools/checks/layers.sh" >/dev/null; }

check || { echo "the tree itself fails"; exit 1; }
failures=0
while IFS='|' read -r file line; do
  mkdir -p "$(dirname "$copy/src/$file")"
  echo "$line" >"$copy/src/$file"
  check && { echo "not caught: $line in src/$file"; failures=1; }
  rm "$copy/src/$file"
  rmdir --ignore-fail-on-non-empty "$(dirname "$copy/src/$file")"
done <<'CASES'
engine/probe.cpp|#include "library/util/general/misc.h"
library/probe.h|  #  include "services/services.h"
providers/probe.cpp|#include <game/game.h>
services/probe.cpp|#include "src/game/game.h"
game/probe.cpp|#include "app/start_up.h"
game/world/probe.cpp|#include "../props/clinic/dentist/teeth.h"
app/probe.cpp|#include "tests/support/scene_test.h"
game/probe.cpp|#include <SDL.h>
services/probe.cpp|#include <zstd.h>
library/probe.cpp|#include <GLES3/gl3.h>
newlayer/probe.cpp|#include "engine/engine.h"
CASES
exit $failures
