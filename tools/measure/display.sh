# Sourced by the measuring scripts: a scratch folder, an Xvfb display of its own at "$size" on a number that is
# free, cleaned up on exit with the program under test ($program), `cpu_of PID SECONDS`, the whole
# process's processor time over that many seconds, as % of one core, and `resident_of PID`, the memory that
# the process holds now by the kernel's record (VmRSS), in MiB.
scratch=$(mktemp -d)
server=
program=
cleanup() {
  [[ -n $program ]] && kill "$program" 2>/dev/null || true
  [[ -n $server ]] && kill "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
server=$!
for _ in $(seq 50); do [[ -s $scratch/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$scratch/display")

cpu_of() {
  local pid=$1 seconds=$2 ticks before after start end
  ticks=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  start=$(date +%s.%N)
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  end=$(date +%s.%N)
  awk -v a="$before" -v b="$after" -v s="$start" -v e="$end" -v t="$ticks" \
    'BEGIN { printf "%.1f", (b - a) / t / (e - s) * 100 }'
}

resident_of() {
  awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"
}
