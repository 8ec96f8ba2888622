#!/usr/bin/env bash
# Hostile data folders: for each case the folder is planted with garbage, huge, deeply nested or
# wrongly typed files, links in and out, folders in place of files, unreadable files. The game must
# boot to the map and play a level on its defaults, write nothing outside its folder and destroy
# nothing it did not write (what it cannot use it sets aside as NAME.corrupt).
#   run.sh BINARY ASSETS WORK_FOLDER
set -uo pipefail
binary=$1 assets=$2 work=$3
script="$(cd "$(dirname "$0")" && pwd)/play.txt"
failures=0

nested() { yes '{"a":' | head -n "$1" | tr -d '\n'; printf 1; yes '}' | head -n "$1" | tr -d '\n'; }

plant_garbage() { head -c 4096 /dev/urandom >"$1/coins.dat"; head -c 300 /dev/urandom >"$1/preferences.json"
                  printf '\xff\xfe\x00' >"$1/questSlot0.dat"; printf 'abc' >"$1/lives.dat"; }
plant_huge() { head -c 3000000 /dev/zero | tr '\0' '7' >"$1/coins.dat"
               { printf '{"strings":{"x":"'; head -c 2000000 /dev/zero | tr '\0' 'y'; printf '"}}'; } >"$1/preferences.json"; }
plant_nested() { nested 100000 >"$1/preferences.json"; nested 300000 >"$1/config.json"; nested 50000 >"$1/gameservices.json"; }
plant_types() { echo '{"ints":[1,2],"floats":"x","strings":{"a":{"b":1}}}' >"$1/preferences.json"
                echo '[1,2,3]' >"$1/config.json"; echo '-5' >"$1/lives.dat"; echo '2147483647' >"$1/coins.dat"
                echo 'no_such_quest' >"$1/questSlot1.dat"; echo '99999999999' >"$1/hardCoins.dat"; }
plant_links_out() { for f in coins.dat lives.dat preferences.json analytics.jsonl config.json; do ln -s "$2/victim" "$1/$f"; done
                    for n in 0 1 2 3; do ln -s "$2/victim" "$1/.coins.dat.tmp$$-$n"; done; }
plant_links_in() { mkdir -p "$1/inner"; echo 5 >"$1/inner/real"; ln -s "$1/inner/real" "$1/lives.dat"
                   ln -s "$1/missing" "$1/coins.dat"; ln -s /dev/zero "$1/tickets.dat"; ln -s "$1" "$1/hardCoins.dat"; }
plant_folders() { for f in coins.dat lives.dat preferences.json analytics.jsonl questSlot0.dat; do mkdir -p "$1/$f"; done; }
plant_unreadable() { echo 3 >"$1/lives.dat"; echo '{}' >"$1/preferences.json"; chmod 000 "$1/lives.dat" "$1/preferences.json"; }
plant_fifo() { mkfifo "$1/coins.dat" "$1/preferences.json"; }

snapshot() { (cd "$1" && find . -printf '%p %y %s %m\n' | sort && find . -type f -readable -exec sha1sum {} + | sort); }

for case in garbage huge nested types links_out links_in folders unreadable fifo; do
  data="$work/$case/data" outside="$work/$case/outside"
  rm -rf "$work/$case"; mkdir -p "$data" "$outside"
  echo "not the game's" >"$outside/victim"
  echo "the player's own" >"$data/notes.txt"
  "plant_$case" "$data" "$outside"
  before=$(snapshot "$outside")
  if ! timeout 120 "$binary" --headless --assets "$assets" --data-dir "$data" --script "$script" \
      >"$work/$case/out.jsonl" 2>"$work/$case/err.txt"; then
    echo "FAIL $case: the game did not boot and play (see $work/$case/err.txt)"; tail -3 "$work/$case/err.txt"
    failures=$((failures + 1))
  fi
  if [ "$(snapshot "$outside")" != "$before" ]; then
    echo "FAIL $case: something outside the data folder changed"; failures=$((failures + 1))
  fi
  if [ "$(cat "$data/notes.txt")" != "the player's own" ]; then
    echo "FAIL $case: a file the game did not write was changed"; failures=$((failures + 1))
  fi
  chmod -R u+rwX "$work/$case" 2>/dev/null
done
[ "$failures" -eq 0 ] && echo "every hostile data folder booted and played"
exit "$failures"
