#!/usr/bin/env bash
# Checks the formatting of all C++ files; with --fix, rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/../.."

mode=(--dry-run --Werror)
[[ ${1:-} == --fix ]] && mode=(-i)
find src tools tests bench -name '*.cpp' -o -name '*.h' | xargs -P "$(nproc)" -n 40 clang-format "${mode[@]}"
