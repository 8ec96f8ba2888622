#!/usr/bin/env bash
# Runs every benchmark executable of the build.
set -euo pipefail
build_dir=${1:-build}
for b in $(find "$build_dir/bench" -type f -executable -name 'bench_*' | sort); do
  echo "== $b"
  "$b" --benchmark_min_time=0.2
done
