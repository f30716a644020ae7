#!/bin/bash
# What a process holds, from a copy of its /proc/PID/smaps (as idle_cost.sh --maps keeps them): the resident
# memory (Rss, MiB) of each file mapped, the heap and the stacks, and each anonymous or shared-memory mapping of
# 1 MiB or more on a line of its own, by its size, largest first; smaller ones summed. With two files, each line
# gives both and the difference.
#
# Usage: tools/measure/map_summary.sh FILE [OTHER]
set -euo pipefail

(($# == 1 || $# == 2)) || { echo "Usage: $0 FILE [OTHER]" >&2; exit 2; }

# One "name kib" line for each group of mappings.
groups() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / {
      name = $6
      for (i = 7; i <= NF; i++) name = name " " $i
      if (name == "") name = "anonymous"
      next
    }
    /^Size:/ { size = $2 }
    /^Rss:/ {
      key = name
      if ((name == "anonymous" || name ~ /^\/SYSV/ || name ~ /^\/memfd:/ || name ~ /^\/dev\/dri/) ) {
        key = (size >= 1024) ? sprintf("%s of %.1f MiB", name ~ /^\/SYSV/ ? "shared" : name, size / 1024) \
                             : "small " (name == "anonymous" ? "anonymous" : name)
      }
      if (key ~ /^\/.*\.so/) sub(/.*\//, "", key)
      rss[key] += $2
      total += $2
    }
    END {
      for (key in rss) printf "%s\t%d\n", key, rss[key]
      printf "total\t%d\n", total
    }' "$1"
}

if (($# == 1)); then
  groups "$1" | sort -t$'\t' -k2,2nr | awk -F'\t' '$2 >= 256 { printf "%8.1f  %s\n", $2 / 1024, $1 }'
else
  join -t$'\t' -a1 -a2 -e0 -o 0,1.2,2.2 <(groups "$1" | sort) <(groups "$2" | sort) |
    awk -F'\t' '{ printf "%8.1f %8.1f %+8.1f  %s\n", $2 / 1024, $3 / 1024, ($3 - $2) / 1024, $1 }' |
    sort -k3,3gr | awk '$3 >= 0.25 || $3 <= -0.25 || $4 == "total"'
fi
