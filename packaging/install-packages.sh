#!/usr/bin/env bash
# Installs whichever packages of debian-packages.txt this machine lacks.
set -euo pipefail

missing=()
for package in $(sed 's/#.*//' "$(dirname "$0")/debian-packages.txt"); do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
