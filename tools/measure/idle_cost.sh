#!/bin/bash
# The processor time of the app at rest in a real window, on the menu, the floor picker and each floor, beside
# that of bench/clear_and_present, a window that only clears and presents, measured in turns in one run.
# Software GL under Xvfb, as % of one core for the whole process and then for its main thread alone, and then
# the resident memory (VmRSS, MiB) of each at the end of its measurement, the app's after the floors before it
# as a player would have seen them. After floor 3 it goes home to the floor picker and back to the menu again
# ("picker2", "menu2").
#
# Usage: tools/measure/idle_cost.sh [--size WxH] [--seconds 15] [--rounds 1] [--build build/release]
#        [--shots DIR] [--maps DIR]
# --maps keeps the process's /proc/PID/smaps on each screen, as DIR/SCREEN.smaps, for map_summary.sh.
# Needs Xvfb, xdotool and, for --shots, ImageMagick's import. It taps its way through the screens by their
# places in the window, which hold from 16:9 to 21:9.
set -euo pipefail

size=1280x720
seconds=15
rounds=1
build=build/release
shots=
maps=
while (($#)); do
  case $1 in
    --size) size=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --shots) shots=$2; shift 2 ;;
    --maps) maps=$2; shift 2 ;;
    *) echo "Usage: $0 [--size WxH] [--seconds N] [--rounds N] [--build DIR] [--shots DIR] [--maps DIR]" >&2
       exit 2 ;;
  esac
done
width=${size%x*}
height=${size#*x}
source "$(dirname "$0")/display.sh"

# Taps a place given in pixels of a 1280x720 window: from the middle, from the lower right (with "corner") or
# from the upper left (with "origin").
tap() {
  local window=$1 from=$2 x=$3 y=$4
  local scale px py
  scale=$(awk -v h="$height" 'BEGIN { print h / 720 }')
  if [[ $from == origin ]]; then
    px=$(awk -v s="$scale" -v x="$x" 'BEGIN { printf "%d", x * s }')
    py=$(awk -v s="$scale" -v y="$y" 'BEGIN { printf "%d", y * s }')
  elif [[ $from == corner ]]; then
    px=$(awk -v w="$width" -v s="$scale" -v x="$x" 'BEGIN { printf "%d", w + x * s }')
    py=$(awk -v h="$height" -v s="$scale" -v y="$y" 'BEGIN { printf "%d", h + y * s }')
  else
    px=$(awk -v w="$width" -v s="$scale" -v x="$x" 'BEGIN { printf "%d", w / 2 + x * s }')
    py=$(awk -v h="$height" -v s="$scale" -v y="$y" 'BEGIN { printf "%d", h / 2 + y * s }')
  fi
  xdotool mousemove --window "$window" "$px" "$py" click 1
  sleep 0.2
  # The pointer leaves the window, so that nothing hovers.
  xdotool mousemove "$((width - 1))" 0
}

look() {
  [[ -n $shots ]] && mkdir -p "$shots" && import -window root "$shots/$1.png"
  return 0
}

keep_map() {
  [[ -n $maps ]] && mkdir -p "$maps" && cp "/proc/$1/smaps" "$maps/$2.smaps"
  return 0
}

bare() {
  "$build/clear_and_present" "$size" &
  program=$!
  sleep 3
  echo "$(cpu_and_main_of "$program" "$seconds") $(resident_of "$program")"
  keep_map "$program" bare
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=
}

# The menu and the floor picker zoom to fit the window, and the GUI scales with its height, so that from 16:9 to
# 21:9 these stay where they are, measured from the middle.
play=(0 262)
first_floor=(-159 150)

app() {
  mkdir -p "$scratch/data" "$scratch/config"
  rm -rf "$scratch/data/"* "$scratch/config/"*
  SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$scratch/config" \
    "$build/hospital" --data-dir "$scratch/data" --size "$size" >"$scratch/log" 2>&1 &
  program=$!
  local window=
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$program" 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.1
  done
  sleep 6
  tap "$window" middle 408 -215 # the privacy notice's close button
  sleep 5
  tap "$window" middle 368 -244 # the promotion's close button
  sleep 3
  look menu
  local costs=() mains=() memory=() both
  measure() {
    read -ra both <<<"$(cpu_and_main_of "$program" "$seconds")"
    costs+=("${both[0]}")
    mains+=("${both[1]}")
    memory+=("$(resident_of "$program")")
    keep_map "$program" "$1"
  }
  measure menu
  tap "$window" middle "${play[@]}"
  sleep 4
  look floor_picker
  measure floor_picker
  tap "$window" middle "${first_floor[@]}"
  sleep 6
  look floor_0
  measure floor_0
  for floor in 1 2 3; do
    tap "$window" corner -62 -160 # up
    sleep 6
    look "floor_$floor"
    measure "floor_$floor"
  done
  tap "$window" origin 60 60 # home
  sleep 4
  look floor_picker_again
  measure floor_picker_again
  tap "$window" origin 60 60 # back
  sleep 4
  look menu_again
  measure menu_again
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=
  echo "${costs[*]} ${memory[*]} ${mains[*]}"
}

columns=(bare bare menu picker floor0 floor1 floor2 floor3 picker2 menu2)
screens=$((${#columns[@]} - 2))
row() { printf '%8s' "$@"; echo; }
costs=() mains=() memory=()
for _ in $(seq "$rounds"); do
  read -r first_cost first_main first_memory <<<"$(bare)"
  read -ra app_figures <<<"$(app)"
  read -r second_cost second_main second_memory <<<"$(bare)"
  costs+=("$(row "$first_cost" "$second_cost" "${app_figures[@]:0:screens}")")
  mains+=("$(row "$first_main" "$second_main" "${app_figures[@]:2*screens:screens}")")
  memory+=("$(row "$first_memory" "$second_memory" "${app_figures[@]:screens:screens}")")
done
echo "size $size, $seconds s a screen: % of one core"
row "${columns[@]}"
printf '%s\n' "${costs[@]}"
echo "the main thread alone, % of one core"
row "${columns[@]}"
printf '%s\n' "${mains[@]}"
echo "resident memory at the end of each, MiB"
row "${columns[@]}"
printf '%s\n' "${memory[@]}"
