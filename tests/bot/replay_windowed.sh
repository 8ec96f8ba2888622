#!/bin/sh
# A replay recorded headless plays back in a window to the same result and ball path.
# Usage: replay_windowed.sh FREEKICK ASSETS SCRATCH
set -eu
bin=$1 assets=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch"
# Its own data folder: the user's saved progress must not reach the test, nor the test write there.
"$bin" --headless --assets "$assets" --data-dir "$scratch/data" --bot Level000 --attempts 1 --seed 3 --record "$scratch/rec" > /dev/null
LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "$bin" --assets "$assets" --data-dir "$scratch/data" \
  --replay "$scratch/rec/Level000-expert-worn.replay" --screenshot "$scratch/result.png" --after 0 > "$scratch/replay.txt"
grep -q '"match":true' "$scratch/replay.txt"
test -s "$scratch/result.png"
