#!/bin/sh
# The expert plays every story and event level once with the starting gear; the pass fails when a level
# is not won or not won with three stars.
# Usage: quick_pass.sh FREEKICK ASSETS
set -eu
bin=$1 assets=$2
jobs=$(nproc)
# Huge pages for the heap make the forked copies of the game cheaper (docs/performance.md).
export GLIBC_TUNABLES=glibc.malloc.hugetlb=1
out=$("$bin" --headless --assets "$assets" --bot all --player expert --attempts 1 --jobs "$jobs" --seed 1)
echo "$out"
count=$(echo "$out" | grep -c '"event":"bot"')
[ "$count" -ge 73 ] || { echo "only $count levels were played" >&2; exit 1; }
bad=$(echo "$out" | grep -v '"stars":\[0,0,0,1\]' || true)
if [ -n "$bad" ]; then
  echo "levels the expert cannot win with three stars using the starting gear:" >&2
  echo "$bad" >&2
  exit 1
fi
