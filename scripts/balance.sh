#!/usr/bin/env bash
# Measures every story and event level with the level bot and writes the report: the table in
# docs/levels.md, the curve in docs/levels-curve.png and the expert's best attempt of each level in
# docs/replays/. Usage: scripts/balance.sh BUILD_DIR [CASUAL_ATTEMPTS] [EXPERT_ATTEMPTS]
set -euo pipefail
build_dir=${1:-build}
casual=${2:-50}
expert=${3:-3}
jobs=${JOBS:-$(nproc)}
bin=$build_dir/src/app/freekick
# The bot forks a copy of the game for every trial swipe; with the heap in huge pages a copy has far
# fewer page-table entries to duplicate.
export GLIBC_TUNABLES=glibc.malloc.hugetlb=1
assets=$build_dir/assets
out=$build_dir/balance
rm -rf "$out" docs/replays
mkdir -p "$out" docs/replays

bot() {
  "$bin" --headless --assets "$assets" --bot all --jobs "$jobs" --seed 1 "$@"
}

start=$(date +%s)
bot --player expert --attempts "$expert" --gear worn --record docs/replays > "$out/expert-worn.jsonl"
bot --player expert --attempts "$expert" --gear best > "$out/expert-best.jsonl"
# Every casual attempt is kept as a replay too: its score is what a designer tunes a first star by.
bot --player casual --attempts "$casual" --gear worn --record "$out/casual-worn" --record-every \
  > "$out/casual-worn.jsonl"
bot --player casual --attempts "$casual" --gear best > "$out/casual-best.jsonl"
seconds=$(( $(date +%s) - start ))

python3 scripts/balance_report.py "$out" docs/levels.md "$out/curve.dat" "$seconds" "$jobs" "$casual" "$expert" \
  "${BALANCE_NOTE:-}"
gnuplot -e "data='$out/curve.dat'; out='docs/levels-curve.png'" scripts/balance_curve.gp
echo "balance: $seconds s with $jobs jobs"
