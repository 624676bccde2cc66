#!/usr/bin/env bash
# The long form of the kill tests of `./run test`: KILLS (default 200) SIGKILLs of the real game
# while a scripted player merges, moves, throws away, buys and opens boxes; each store must open,
# the game must load, and the board must be that of the last completed action or the one under way.
# Then as many kills of the window (under its own Xvfb) in the middle of a mouse merge, and of the
# page's renderer in Chromium in the middle of a pointer merge: the board before or after, whole.
#   bench/kill_campaign.sh [KILLS]      (after a build of the default preset and of the web page)
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-200}"
start=$(date +%s)
SPINYARD_KILLS="$kills" build/default/tests/test_scenarios \
    --gtest_filter='KillScenario.*' --gtest_output="xml:build/default/kill_campaign.xml"
killed=$(grep -o 'killedInPlay" value="[0-9]*' build/default/kill_campaign.xml | grep -o '[0-9]*$')
echo "runner kills: $kills, of them during play: $killed, seconds: $(( $(date +%s) - start ))"

start=$(date +%s)
SPINYARD_WINDOW_KILLS="$kills" build/default/tests/test_scenarios \
    --gtest_filter='Window.AKillAtAnyMoment*' --gtest_output="xml:build/default/kill_campaign_window.xml"
after=$(grep -o 'afterTheMerge" value="[0-9]*' build/default/kill_campaign_window.xml | grep -o '[0-9]*$' || echo "?")
echo "window kills: $kills, of them after the merge: $after, seconds: $(( $(date +%s) - start ))"

start=$(date +%s)
SPINYARD_PAGE_KILLS="$kills" SPINYARD_APP=build/default/spinyard \
    SPINYARD_WEB_TEST="a renderer killed at any moment of a merge leaves the board before or after it" \
    NODE_PATH=/usr/share/nodejs node --test --test-reporter=spec tests/web/page.test.mjs | grep -E 'page kills|✔|✖'
echo "page seconds: $(( $(date +%s) - start ))"
