#!/usr/bin/env bash
# Runs every benchmark executable of the build.
set -euo pipefail
build_dir=${1:-build}
for b in $(find "$build_dir/bench" -type f -executable -name 'bench_*' | sort); do
  echo "== $b"
  "$b" --benchmark_min_time=0.2
done
# The crash test at full strength: a thousand kills of a writer of saves and preferences.
echo "== save store under 1000 kills"
FREEKICK_KILL_ROUNDS=1000 "$build_dir/tests/core/test_core" --gtest_filter='SaveStoreCrashTest.*' --gtest_brief=1
