#!/bin/sh
# A bot attempt written as a replay plays back to the same result and ball path, and the bot's lines do
# not depend on how many processes play them.
# Usage: replay_roundtrip.sh FREEKICK ASSETS SCRATCH
set -eu
bin=$1 assets=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch"
"$bin" --headless --assets "$assets" --bot Level003 --attempts 1 --seed 5 --record "$scratch/rec" > "$scratch/bot.txt"
grep -q '"event":"bot","level":"Level003"' "$scratch/bot.txt"
replay=$scratch/rec/Level003-expert-worn.replay
"$bin" --headless --assets "$assets" --replay "$replay" > "$scratch/replay.txt"
grep -q '"match":true' "$scratch/replay.txt"
recorded=$(sed -n 's/^result .* hash \([0-9a-f]*\)$/\1/p' "$replay")
grep -q "\"hash\":\"$recorded\"" "$scratch/replay.txt"
# A replay whose follow-through was changed by one pixel no longer lands on the recorded path.
awk '/^input / { n++ } /^input / && n == 9 { $4 = $4 + 1 } { print }' "$replay" > "$scratch/changed.replay"
if "$bin" --headless --assets "$assets" --replay "$scratch/changed.replay" > "$scratch/changed.txt"; then
  echo "a changed replay still matched" >&2
  exit 1
fi
# The casual player's lines are the same with one process and with three.
"$bin" --headless --assets "$assets" --bot Level001 --player casual --attempts 3 --seed 9 --jobs 1 > "$scratch/one.txt"
"$bin" --headless --assets "$assets" --bot Level001 --player casual --attempts 3 --seed 9 --jobs 3 > "$scratch/three.txt"
cmp "$scratch/one.txt" "$scratch/three.txt"
