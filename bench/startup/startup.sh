#!/usr/bin/env bash
# Start-up time: from starting the process to the end of the map's first interactive frame, as the
# median wall time of several runs, headless and in a window (under Xvfb, software GL).
#
# The boot scene reads the phrase file, starts its services and reads its advert sheets; the map is
# built at the end of the boot's sixth or seventh frame (the sheets are read on the web client's
# thread, so which frame sees them varies), so the eighth frame is the map's first or second: it
# takes input and draws. Headless, `--frames 8` stops right after it; a map frame costs about 0.1 ms
# there. A window builds the map over a few dozen frames while the boot screen keeps running, so its
# runs stop after the map's first frame once it is shown (`--until-shown Map`).
# Each run starts from a fresh data folder, as a first start on a new phone does.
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

# Seven frames really reach the map: the scenario's `scene` command runs two of them.
printf 'scene Initialize\nframes 5\nexpect scene == Map\n' > "$work/check.txt"
"$game" --headless --assets "$assets" --data-dir "$work/check" --script "$work/check.txt" > /dev/null 2>&1 ||
  { echo "the boot does not reach the map in seven frames" >&2; exit 1; }

# Milliseconds of each run of "$@", one a line.
time_runs() {
  for i in $(seq "$runs"); do
    rm -rf "$work/data"
    local start end
    start=$(date +%s%N)
    "$@" --assets "$assets" --data-dir "$work/data" > /dev/null 2>&1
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
  # A window builds the map over frames while the boot screen runs, so it is timed to the map's first
  # frame rather than to a frame count.
  time_runs "$game" --until-shown Map
  exit 0
fi
time_runs "$game" --headless --frames 8 | report headless
export LIBGL_ALWAYS_SOFTWARE=1
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
xvfb-run -a "$0" --windowed-runs "$build_dir" "$runs" | report windowed
