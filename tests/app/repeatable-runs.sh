#!/usr/bin/env bash
# Two headless runs of the first level with one seed and one input script log the same game events
# byte for byte; a run with another seed logs others. Each run starts from a fresh data folder, so the
# first launch goes straight into the first level.
#   tests/app/repeatable-runs.sh GAME INPUT
set -euo pipefail
game="$1"
input="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Kills (the experience each one gives), enemies spawned, wave starts and ends, cards offered and taken,
# the level's result and its income.
events='ADDED XP|\[RUN\] \+enemy|Level-(Start|WaveStart|WaveComplete|Success|Fail)|AbilityPopUp-|ABILITY|NOW [A-Z-]+ is|ADD INCOME|LEVEL END'

run() {  # run NAME SEED
    mkdir "$work/$1"
    "$game" --headless --seed "$2" --seconds 100 --screen 1080x1920 --input "$input" \
        --data-dir "$work/$1" --log "$work/$1.log" >/dev/null 2>&1
    grep -aE "$events" "$work/$1.log" >"$work/$1.events" || true
}

run first 7
run second 7
run other 8
count=$(wc -l <"$work/first.events")
if [ "$count" -lt 20 ]; then
    echo "FAIL: the run logged only $count game events"
    exit 1
fi
grep -q 'Level-Success\|Level-Fail' "$work/first.events" || { echo "FAIL: the level did not end"; exit 1; }
if ! cmp -s "$work/first.events" "$work/second.events"; then
    echo "FAIL: two runs with seed 7 differ:"
    diff "$work/first.events" "$work/second.events" | head -20
    exit 1
fi
if cmp -s "$work/first.events" "$work/other.events"; then
    echo "FAIL: seeds 7 and 8 logged the same game events"
    exit 1
fi
echo "PASS: $count game events repeat with seed 7; seed 8 differs"
