#!/usr/bin/env bash
# Runs every test: unit and scenario tests directly, windowed tests under a virtual X server.
set -euo pipefail
build_dir=${1:-build}
jobs=${JOBS:-$(nproc)}
# Read only by a sanitizer build: every report fails its test; leaks count only outside system libraries.
repo=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$repo/scripts/lsan.supp:print_suppressions=0}
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" -LE windowed
if ctest --test-dir "$build_dir" -N -L windowed | grep -q "Total Tests: [1-9]"; then
  # Mesa unloads its driver before the leak check runs, and LeakSanitizer cannot name (so cannot
  # suppress) what an unloaded library leaked; loaded from the start, the driver stays.
  preload=${LD_PRELOAD:-}
  driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)
  if grep -q "FREEKICK_SANITIZE:BOOL=ON" "$build_dir/CMakeCache.txt" 2>/dev/null && [ -n "$driver" ]; then
    preload="$driver${preload:+ $preload}"
    export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
  fi
  LD_PRELOAD=$preload LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$build_dir" --output-on-failure -j 1 -L windowed
fi
