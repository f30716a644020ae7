# Sourced by the measuring scripts: a scratch folder, an Xvfb display of its own at "$size" on a number that is
# free, cleaned up on exit with the program under test ($program), `cpu_of PID SECONDS`, the whole
# process's processor time over that many seconds, as % of one core, `cpu_and_main_of PID SECONDS`, that and
# then its main thread's alone, and `resident_of PID`, the memory that the process holds now by the kernel's
# record (VmRSS), in MiB.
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

# The user and system ticks of each stat file given.
ticks_of() {
  awk '{ printf "%s ", $14 + $15 }' "$@"
}

cpu_and_main_of() {
  local pid=$1 seconds=$2 ticks before after start end
  ticks=$(getconf CLK_TCK)
  before=$(ticks_of "/proc/$pid/stat" "/proc/$pid/task/$pid/stat")
  start=$(date +%s.%N)
  sleep "$seconds"
  after=$(ticks_of "/proc/$pid/stat" "/proc/$pid/task/$pid/stat")
  end=$(date +%s.%N)
  awk -v a="$before" -v b="$after" -v s="$start" -v e="$end" -v t="$ticks" 'BEGIN {
    split(a, x); split(b, y)
    printf "%.1f %.1f", (y[1] - x[1]) / t / (e - s) * 100, (y[2] - x[2]) / t / (e - s) * 100
  }'
}

cpu_of() {
  local both
  read -ra both <<<"$(cpu_and_main_of "$@")"
  echo "${both[0]}"
}

resident_of() {
  awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"
}
