#!/usr/bin/env bash
# gulpo-drive answers every line with one line of JSON, and repeats itself exactly.
source "$(dirname "$0")/common.sh"

drive() {
    "$build/gulpo-drive" --size 540x960 --seed 7 2>/dev/null <<END
step 200
state
nodes
layout 8 42 0.5 0 1.25
shot $scratch/layout.png
step many
dance
END
}

answers=$(drive)
[[ $answers == "$(drive)" ]] || fail "the same seed gave other answers"
[[ -s $scratch/layout.png ]] || fail "there is no picture"

expect() { jq --slurp --exit-status "$1" <<<"$answers" >/dev/null || fail "$1"; }
expect 'length == 7 and .[0] == {} and .[4] == {}'
expect '.[1] | .page == "Idle" and .dialog == null and .monsters == []'
expect '.[2].nodes | any(.element == "Menu_Monsters/Logo") and any(has("text"))'
expect '.[3].monsters | length == 6 and all(.kind == "Saw") and .[0].x == 0 and .[0].y == 440'
expect '.[5:] | all(has("error"))'
