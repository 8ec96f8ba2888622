#!/bin/sh
# Every replay kept in docs/replays still plays back to the result and the ball path it was recorded with:
# a change that moves what the ball meets (a collider, a pose, a step of the rules) shows here, and the
# balance report that those replays come from has to be measured again.
# Usage: committed_replays.sh FREEKICK ASSETS REPLAYS
set -u
bin=$1 assets=$2 replays=$3
played=0 failed=0
for replay in "$replays"/*.replay; do
  [ -f "$replay" ] || continue
  played=$((played + 1))
  if ! out=$("$bin" --headless --assets "$assets" --replay "$replay" 2>/dev/null); then
    echo "$(basename "$replay"): $(printf '%s\n' "$out" | tail -n 1)" >&2
    echo "  recorded: $(sed -n 's/^result //p' "$replay")" >&2
    failed=$((failed + 1))
  fi
done
echo "$played replays played, $failed off their recorded result"
[ "$played" -gt 0 ] && [ "$failed" -eq 0 ]
