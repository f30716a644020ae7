#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/packaging/install-packages.sh"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target hospital)
exec "$root/build/release/hospital" "$@"
