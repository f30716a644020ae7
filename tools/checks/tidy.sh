#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over src/ and tools/, and fails on any finding. It takes a while,
# so it is not part of the build. Usage: tools/checks/tidy.sh [file regex]; it reads the debug build's compile
# database, so build that first. It needs Debian's clang-tidy-16: older ones cannot read all of our C++20.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/debug
[[ -f $build/compile_commands.json ]] || { echo "build the debug preset first" >&2; exit 2; }
command -v run-clang-tidy-16 >/dev/null || { echo "install clang-tidy-16" >&2; exit 2; }

# The database names GCC's precompiled header, which clang cannot read: it gets the header's text instead. GCC's
# warnings stay warnings. Two of clang's own are left out: its wish for `override` on the Reflect() that DECLARE_TYPE
# writes into classes with and without a base, and its fear of `typeid(*pointer)`, where a smart pointer's operator*
# is a call that does nothing but read.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$build/CMakeFiles/precompiled.dir/cmake_pch.hxx" "$scratch/precompiled.h"
sed -e 's/ -fpch-preprocess//g' -e 's/ -Winvalid-pch//g' -e 's/ -Werror//g' \
  -e "s|-include [^ ]*/cmake_pch.hxx|-include $scratch/precompiled.h|g" \
  "$build/compile_commands.json" >"$scratch/compile_commands.json"

run-clang-tidy-16 -quiet -j "${JOBS:-3}" -p "$scratch" -extra-arg=-Wno-inconsistent-missing-override \
  -extra-arg=-Wno-potentially-evaluated-expression \
  "${1:-^$root/(src|tools)/.*\.cpp$}" | sed 's/\x1b\[[0-9;]*m//g'
