#!/usr/bin/env bash
# Draws the waveform and the spectrogram (to 8 kHz) of each baked clip on one sheet. Needs sox and ImageMagick.
# Usage: tools/sound_sheet.sh sheet.png build/debug/content/sounds/kit/*/*.wav
set -euo pipefail
sheet=$1
shift
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
width=190

draw_waveform() {
  sox "$1" -t dat - | awk -v width=$width -v samples="$(soxi -s "$1")" '
    !/^;/ { x = int(n++ * width / samples); if ($2 > high[x]) high[x] = $2; if ($2 < low[x]) low[x] = $2 }
    END {
      print "P1", width, 45
      for (y = 22; y >= -22; y--) for (x = 0; x < width; x++) print (y <= high[x] * 30 && y >= low[x] * 30)
    }'
}

tiles=()
for clip in "$@"; do
  tile=$scratch/${#tiles[@]}.png
  draw_waveform "$clip" >"$scratch/wave.pbm"
  sox "$clip" -n rate 16k spectrogram -r -x $width -y 129 -z 70 -Z -15 -o "$tile"
  convert "$scratch/wave.pbm" \( "$tile" -resize "${width}x110!" \) -append "$tile"
  tiles+=(-label "$(basename "$(dirname "$clip")")/$(basename "$clip" .wav) $(printf %.2f "$(soxi -D "$clip")")" "$tile")
done
montage -font "$(fc-match -f '%{file}' sans)" -pointsize 12 "${tiles[@]}" -tile 8x -geometry +3+2 "$sheet"
