#!/usr/bin/env bash
# Start-up time: from starting the process to the end of the map's first interactive frame, as the
# median wall time of several runs, headless and in a window (under Xvfb, software GL).
#
# The boot scene loads the phrase file on its first frame and the map is built at the end of that
# frame, so the second frame is the map's first: it takes input and draws. `--frames 2` stops right
# after it. Each run starts from a fresh data folder, as a first start on a new phone does.
#
#   bench/startup/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
# Inside the Xvfb server started below, the script runs itself again to time the windowed runs.
inner=""
if [[ ${1:-} == --windowed-runs ]]; then
  inner=1
  shift
fi
build_dir=${1:-build}
runs=${2:-11}
game="$build_dir/src/app/freekick"
assets="$build_dir/assets"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The two frames really reach the map: the scenario's `scene` command runs the same two frames.
printf 'scene Initialize\nexpect scene == Map\n' > "$work/check.txt"
"$game" --headless --assets "$assets" --data-dir "$work/check" --script "$work/check.txt" > /dev/null 2>&1 ||
  { echo "the boot does not reach the map in two frames" >&2; exit 1; }

# Milliseconds of each run of "$@", one a line.
time_runs() {
  for i in $(seq "$runs"); do
    rm -rf "$work/data"
    local start end
    start=$(date +%s%N)
    "$@" --assets "$assets" --data-dir "$work/data" --frames 2 > /dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
  done
}

report() {
  sort -n | awk -v what="$1" '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%-9s median %7.1f ms   min %7.1f ms   max %7.1f ms   (%d runs)\n", what, m / 1000, v[1] / 1000, v[NR] / 1000, NR
  }'
}

if [[ -n $inner ]]; then
  time_runs "$game"
  exit 0
fi
time_runs "$game" --headless | report headless
export LIBGL_ALWAYS_SOFTWARE=1
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
xvfb-run -a "$0" --windowed-runs "$build_dir" "$runs" | report windowed
