#!/usr/bin/env bash
# Starts the program where it cannot draw, and expects it to say what is missing and to fail.
set -uo pipefail
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failed=0

# Usage: expect_refusal WORDS [VARIABLE=VALUE...]
expect_refusal() {
  local words=$1
  shift
  local output status
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_CONFIG_HOME="$home" XDG_RUNTIME_DIR="$home" \
    ASAN_OPTIONS=detect_leaks=0 "$@" timeout 60 "$program" --data-dir "$home" 2>&1)
  status=$?
  if ((status == 0)) || [[ $output != *"$words"* ]]; then
    echo "With ${*:-nothing set}, expected a failure that says \"$words\"; the status was $status and it said:"
    echo "$output"
    failed=1
  fi
}

expect_refusal "There is no display" SDL_VIDEODRIVER=x11,wayland
# Left to choose, it may take the console where there is a graphics card to be had.
compgen -G "/dev/dri/card*" >/dev/null || expect_refusal "There is no display"
# A vendor list that names nothing leaves the display but takes OpenGL ES away.
expect_refusal "OpenGL ES 3 is not available" SDL_VIDEODRIVER=offscreen __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json
exit $failed
