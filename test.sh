#!/usr/bin/env bash
# Builds everything under the sanitizers and runs all tests. Arguments go to ctest, as in: ./test.sh -R physics
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

packaging/install-packages.sh
tools/checks/format.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug --parallel "$(nproc)" "$@"
