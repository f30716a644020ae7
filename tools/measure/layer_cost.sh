#!/bin/bash
# What each way of drawing a window-sized layer costs software GL, measured in turns in one run beside
# bench/clear_and_present, a window that only clears and presents: bench/layer_cost in a real Xvfb window, each
# way changed from the app's own by one factor, then combined, then the cost of frames of a few small scissored
# regions, and last the driver's own switches, which only help to understand it. % of one core, whole process.
#
# Usage: tools/measure/layer_cost.sh [--size WxH] [--seconds 8] [--build build/release] [--only REGEX]
set -euo pipefail

size=1280x720
seconds=8
build=build/release
only=.
while (($#)); do
  case $1 in
    --size) size=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    *) echo "Usage: $0 [--size WxH] [--seconds N] [--build DIR] [--only REGEX]" >&2; exit 2 ;;
  esac
done
source "$(dirname "$0")/display.sh"

bare() {
  "$build/clear_and_present" "$size" &
  program=$!
  sleep 2
  local cost
  cost=$(cpu_of "$program" "$seconds")
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=
  printf '%5.1f %% of a core, bare clear_and_present\n' "$cost"
}

# A label, then environment settings and options for bench/layer_cost.
way() {
  local label=$1
  shift
  [[ $label =~ $only ]] || return 0
  local settings=() options=()
  for word in "$@"; do
    if [[ $word =~ ^[A-Z_]+= ]]; then settings+=("$word"); else options+=("$word"); fi
  done
  printf '%-28s ' "$label"
  env "${settings[@]}" "$build/layer_cost" "$size" "seconds=$seconds" "${options[@]}" 2>&1 | tail -1
}

fast=(sampler=2d format=bgra)
echo "size $size, $seconds s each, one window-sized layer a frame unless said"
bare
way "no layer" layers=0
way "the app's way" layers=1
way "two layers" layers=2
way "2D texture" sampler=2d
way "BGRA array" format=bgra
way "no tint" tint=none
way "uniform tint" tint=uniform
way "no blending" blend=off
way "straight alpha" blend=straight
way "nearest" filter=nearest
way "scaled 3:2" map=scaled
way "octagon" shape=octagon
way "octagon as rects" shape=rects
way "scissor on" scissor=on
way "30 scissored strips" pieces=30
way "desktop GL 3.3" context=gl
way "blit 1:1" way=blit
way "blit 1:1, scissor" way=blit scissor=on
way "copy window to texture" way=copytex
way "copy texture to texture" way=copyimage
way "2D BGRA" "${fast[@]}"
way "2D BGRA, two layers" "${fast[@]}" layers=2
way "2D BGRA, no tint" "${fast[@]}" tint=none
way "2D BGRA, uniform tint" "${fast[@]}" tint=uniform
way "2D BGRA, no blending" "${fast[@]}" blend=off
way "2D BGRA, no tint, no blend" "${fast[@]}" tint=none blend=off
way "2D BGRA, straight alpha" "${fast[@]}" blend=straight
way "2D BGRA, nearest" "${fast[@]}" filter=nearest
way "2D BGRA, no tint, nearest" "${fast[@]}" tint=none filter=nearest
way "2D BGRA, scaled 3:2" "${fast[@]}" map=scaled
way "2D BGRA, no tint, scaled" "${fast[@]}" tint=none map=scaled
way "2D BGRA, octagon" "${fast[@]}" shape=octagon
way "2D BGRA, no tint, octagon" "${fast[@]}" tint=none shape=octagon
way "2D BGRA, octagon as rects" "${fast[@]}" shape=rects
way "2D BGRA, no tint, rects" "${fast[@]}" tint=none shape=rects
way "2D BGRA, scissor on" "${fast[@]}" scissor=on
way "2D BGRA, 30 strips" "${fast[@]}" pieces=30
way "2D BGRA, no tint, 30 strips" "${fast[@]}" tint=none pieces=30
way "2D BGRA, desktop GL" "${fast[@]}" context=gl
way "4 regions of 32, clear only" regions=4 layers=0
way "4 regions of 32, 1 layer" regions=4
way "30 regions of 32, 1 layer" regions=30
way "30 regions of 32, 3 layers" regions=30 layers=3
way "30 regions, 3 layers, part" regions=30 layers=3 present=part
way "30 regions, 2D BGRA, part" regions=30 layers=3 present=part "${fast[@]}"
kept=(regions=30 region=128 present=part)
way "30x128, 3 layers, part" "${kept[@]}" layers=3
way "30x128, backdrop of 2 + 1" "${kept[@]}" backdrop=2 layers=1
way "30x128, backdrop, one call" "${kept[@]}" backdrop=2 layers=1 quads=one
way "30x128, 1 layer, part" "${kept[@]}" layers=1
way "backdrop, 2 + 3 drawn" "${kept[@]}" backdrop=2 layers=3
way "backdrop, 2 + 1 + overlay of 2" "${kept[@]}" backdrop=2 layers=1 overlay=2
way "backdrop, 2 + 2 drawn" "${kept[@]}" backdrop=2 layers=2
way "backdrop, 2 + 1 + overlay of 1" "${kept[@]}" backdrop=2 layers=1 overlay=1
way "backdrop, 6 drawn again" "${kept[@]}" backdrop=2 layers=1 refills=6
way "backdrop, 6 copied again" "${kept[@]}" backdrop=2 layers=1 refills=6 fill=copy
way "layer, copy part" present=part
way "LP_PERF=no_rast_linear" LP_PERF=no_rast_linear
way "2D BGRA, no_rast_linear" LP_PERF=no_rast_linear "${fast[@]}"
way "2D BGRA, no tint, no_rast_lin" LP_PERF=no_rast_linear "${fast[@]}" tint=none
way "LP_NATIVE_VECTOR_WIDTH=128" LP_NATIVE_VECTOR_WIDTH=128
way "2D BGRA, vector width 128" LP_NATIVE_VECTOR_WIDTH=128 "${fast[@]}"
way "GALLIUM_NOSSE=1" GALLIUM_NOSSE=1
way "LP_NUM_THREADS=2" LP_NUM_THREADS=2
way "LP_NUM_THREADS=0" LP_NUM_THREADS=0
way "no layer, LP_NUM_THREADS=0" LP_NUM_THREADS=0 layers=0
bare
