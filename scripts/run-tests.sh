#!/usr/bin/env bash
# Runs every test: unit and scenario tests directly, windowed tests under a virtual X server.
set -euo pipefail
build_dir=${1:-build}
jobs=$(nproc)
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" -LE windowed
if ctest --test-dir "$build_dir" -N -L windowed | grep -q "Total Tests: [1-9]"; then
  LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$build_dir" --output-on-failure -j 1 -L windowed
fi
