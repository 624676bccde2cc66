#!/usr/bin/env bash
# The window's cost on this machine, as a player's computer would see it: CPU over 20 s with no
# input (start scene, a new player, a full board), memory (RSS) after 10 s, and launch to the
# first presented frame (median of 11). Runs the real program under its own Xvfb.
#   bench/window.sh [BINARY...]   default: build/default/spinyard; give two to compare builds
set -euo pipefail
cd "$(dirname "$0")/.."
binaries=("$@")
[[ ${#binaries[@]} -eq 0 ]] && binaries=(build/default/spinyard)
command -v Xvfb >/dev/null || { echo "window.sh: needs Xvfb (scripts/install-deps)" >&2; exit 1; }

display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display SDL_AUDIODRIVER=dummy
sleep 1

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_mib() { awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }

# A data folder for each case, prepared through the script runner (the same store the window opens).
prepare() {  # prepare DIR BINARY LINES...
    local dir=$1 binary=$2; shift 2
    mkdir -p "$dir"
    { printf '%s\n' "$@"; echo quit; } | "$binary" script --data-dir "$dir" - >/dev/null
}

now_text() { date '+%Y-%m-%d %H:%M:%S'; }
# Left "in the future": no time away, so no offline-earnings window covers the board.
soon_text() { date -d '+10 min' '+%Y-%m-%d %H:%M:%S'; }

measure_case() {  # measure_case BINARY NAME SCENE DIR
    local binary=$1 name=$2 scene=$3 dir=$4
    "$binary" --scene "$scene" --data-dir "$dir" >/dev/null 2>&1 &
    local pid=$!
    sleep 5
    local before=$(cpu_ticks $pid)
    sleep 5
    local rss=$(rss_mib $pid)
    sleep 15
    local after=$(cpu_ticks $pid)
    kill -TERM $pid; wait $pid 2>/dev/null || true
    awk -v n="$name" -v a="$after" -v b="$before" -v t="$ticks" -v r="$rss" \
        'BEGIN { printf "  %-12s CPU %5.1f %% of a core   RSS %4d MiB\n", n, (a - b) / t / 20 * 100, r }'
}

# Milliseconds from the exec to the "first frame presented" log line, median of 11.
launch_ms() {  # launch_ms BINARY DIR
    local binary=$1 dir=$2 runs=()
    for _ in $(seq 11); do
        local start=$(date +%s%N)
        local first=""
        coproc APP { exec "$binary" --scene 0 --data-dir "$dir" 2>&1; }
        while IFS= read -r line <&"${APP[0]}"; do
            if [[ $line == "first frame presented"* ]]; then first=$(date +%s%N); break; fi
        done
        kill -TERM "$APP_PID" 2>/dev/null; wait "$APP_PID" 2>/dev/null || true
        [[ -n $first ]] && runs+=($(( (first - start) / 1000000 )))
    done
    [[ ${#runs[@]} -eq 0 ]] && { echo "n/a (no \"first frame presented\" line)"; return; }
    printf '%s\n' "${runs[@]}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)] " ms (of " NR " runs)"}'
}

for binary in "${binaries[@]}"; do
    echo "$binary"
    board=("clock \"$(now_text)\"" "set-str leaveTime \"$(soon_text)\"" "set-int level 24" "set-int MaxID 24" "set-int isHelp 0")
    for id in $(seq 24); do board+=("set-int Point_$id $id"); done
    prepare "$work/start" "$binary" "set-int isHelp 0"
    prepare "$work/new" "$binary" "load 0"
    prepare "$work/full" "$binary" "${board[@]}"
    measure_case "$binary" "start scene" 0 "$work/start"
    measure_case "$binary" "new player" 1 "$work/new"
    measure_case "$binary" "full board" 1 "$work/full"
    echo "  launch to first presented frame: $(launch_ms "$binary" "$work/start")"
done
