#!/usr/bin/env bash
# The long form of the kill test of `./run test`: KILLS (default 200) SIGKILLs of the real game
# while a scripted player merges, moves, throws away, buys and opens boxes; each store must open,
# the game must load, and the board must be that of the last completed action or the one under way.
#   bench/kill_campaign.sh [KILLS]      (after a build of the default preset)
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
SPINYARD_KILLS="${1:-200}" build/default/tests/test_scenarios \
    --gtest_filter='KillScenario.*' --gtest_output="xml:build/default/kill_campaign.xml"
killed=$(grep -o 'killedInPlay" value="[0-9]*' build/default/kill_campaign.xml | grep -o '[0-9]*$')
echo "kills: ${1:-200}, of them during play: $killed, seconds: $(( $(date +%s) - start ))"
