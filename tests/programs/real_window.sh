#!/usr/bin/env bash
# Installs the game, and plays its first run with the mouse in a real window. Needs an X display, such as Xvfb's.
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
game=$scratch/prefix/bin/gulpo
log=$scratch/log
cd /

logged() { grep -qF "$1" "$log"; }
saved() { sqlite3 "$scratch/gulpo/prefs.sqlite" "SELECT value FROM prefs WHERE key = '$1'"; }

# In screen points, which are two pixels each.
point_at() { xdotool mousemove --window "$window" $((270 + 2 * $1)) $((480 - 2 * $2)); }

read -r allow_x allow_y < <(printf 'step 120\nnodes\n' | "$build/gulpo-drive" --size 540x960 2>/dev/null |
    jq -r '.nodes // [] | .[] | select(.text == "Allow") | "\(.x | round) \(.y | round)"')
# The answer can take a while to be heard, and a second click would land on the menu behind and start a run.
click_allow() {
    local deadline=$((SECONDS + 5))
    point_at "$allow_x" "$allow_y" && xdotool click 1
    until logged "trackingAllowed is True"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

"$game" --size 540x960 2>"$log" &
pid=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Gulpo$')

wait_until click_allow
expect_refusal "Another copy" "$game" --size 540x960

# A finger that comes down while the popup is still leaving is the popup's, so it comes down again until a run starts.
runs_started() { grep -cF "[Menu] Close" "$log"; }
hold_finger() {
    local before deadline=$((SECONDS + 10))
    before=$(runs_started)
    point_at 0 -100 && xdotool mousedown 1
    until (($(runs_started) > before)); do
        ((SECONDS < deadline)) || { xdotool mouseup 1 && return 1; }
        sleep 0.2
    done
}
wait_until hold_finger

# A finger that holds still is bitten sooner or later.
wait_until logged "load scores: Best_Score" # which the end of a run asks for
xdotool mouseup 1

kill -TERM "$pid"
wait "$pid" || fail "the game ended with status $?: $(tail "$log")"

stats=$(saved Stats | jq -r .decryptedData)
jq -e '.gamesPlayed == 1 and .gameOverBitten == 1 and .scoreRecord > 0' <<<"$stats" >/dev/null ||
    fail "the run was not saved: $stats"
