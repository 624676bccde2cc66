#!/usr/bin/env bash
# The window's cost on this machine, as a player's computer would see it: CPU with no input in
# every state a player idles in (the start scene, a new player, a full board, the offline-earnings
# window over a full board, the store open, the settings open, the pause panel), memory (RSS), and
# launch to the first presented frame (median of 11). Runs the real program under its own Xvfb;
# the store, the settings and the pause panel are opened by mouse clicks (xdotool) as a player
# opens them, then left alone.
#   bench/window.sh [BINARY...]   default: build/default/spinyard; give two to compare builds
#   ROUNDS=N bench/window.sh ...  N samples of each state and binary, taken in turn (default 1);
#                                 the table gives each one's median, so a loaded machine weighs
#                                 on every build alike
set -euo pipefail
cd "$(dirname "$0")/.."
binaries=("$@")
[[ ${#binaries[@]} -eq 0 ]] && binaries=(build/default/spinyard)
rounds=${ROUNDS:-1}
for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || { echo "window.sh: needs $tool (scripts/install-deps)" >&2; exit 1; }
done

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
load_now() { cut -d' ' -f1-3 /proc/loadavg; }

# A data folder prepared through the script runner (the same store the window opens).
prepare() {  # prepare DIR BINARY LINES...
    local dir=$1 binary=$2; shift 2
    rm -rf "$dir"; mkdir -p "$dir"
    { printf '%s\n' "$@"; echo quit; } | "$binary" script --data-dir "$dir" - >/dev/null
}

# Where the game's own layout puts an object, from a headless run of its scene: "X Y" in design units.
design_pos() {  # design_pos BINARY SCENE PATH
    printf 'set-int isHelp 0\nload %s\nframes 2\ndump %s\nquit\n' "$2" "$3" | "$1" script - |
        sed -n 's/.*"pos":\[\([-0-9.]*\),\([-0-9.]*\)\].*/\1 \2/p' | head -1
}

now_text() { date '+%Y-%m-%d %H:%M:%S'; }
# Left "in the future": no time away, so no offline-earnings window covers the board.
soon_text() { date -d '+10 min' '+%Y-%m-%d %H:%M:%S'; }
away_text() { date -d '-2 hours' '+%Y-%m-%d %H:%M:%S'; }

# Waits (up to SECONDS, default 20) for a line in the window's log.
wait_line() {  # wait_line LOG TEXT [SECONDS]
    for _ in $(seq $(( ${3:-20} * 20 ))); do grep -qF "$2" "$1" 2>/dev/null && return 0; sleep 0.05; done
    [[ -n ${3:-} ]] || echo "window.sh: no \"$2\" in the window's log" >&2
    return 1
}

# Clicks until the window logs its answer: on a loaded machine a click can come before the
# window takes input.
click_until() {  # click_until LOG TEXT X Y
    for _ in 1 2 3; do click "$3" "$4"; wait_line "$1" "$2" 7 && return 0; done
    wait_line "$1" "$2"
}

# A click on a design point of the window, wherever the window sits on the screen.
click() {  # click X Y
    local geometry
    geometry=$(xdotool search --sync --name Spinyard getwindowgeometry --shell)
    local X Y WIDTH HEIGHT
    eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=' <<<"$geometry")"
    read -r sx sy < <(awk -v x="$1" -v y="$2" -v L="$X" -v T="$Y" -v W="$WIDTH" -v H="$HEIGHT" 'BEGIN {
        s = W / 720 < H / 1280 ? W / 720 : H / 1280
        printf "%d %d\n", L + (W - 720 * s) / 2 + (x + 360) * s, T + (H - 1280 * s) / 2 + (640 - y) * s }')
    xdotool mousemove "$sx" "$sy" click 1 mousemove 0 0
}

declare -A cpu rss

# One sample: the window on the case's data, the case's clicks, 5 s to settle, then CPU over 15 s.
measure_case() {  # measure_case BINARY CASE
    local binary=$1 name=$2 log="$work/window.log"
    case $name in
        "start scene") prepare "$work/data" "$binary" "set-int isHelp 0"; scene=0 ;;
        "new player") prepare "$work/data" "$binary" "load 0"; scene=1 ;;
        "offline window") prepare "$work/data" "$binary" "${board[@]}" "set-str leaveTime \"$(away_text)\""; scene=1 ;;
        "pause panel") prepare "$work/data" "$binary" "${board[@]}"; scene=0 ;;
        *) prepare "$work/data" "$binary" "${board[@]}"; scene=1 ;;
    esac
    "$binary" --scene $scene --data-dir "$work/data" >"$log" 2>&1 &
    local pid=$!
    wait_line "$log" "first frame presented"
    sleep 1
    case $name in
        # The dev host's stand-in for the pause ad covers the store until it is clicked away.
        "store open") if click_until "$log" "dev host: ShowADOnPause()" $store_at; then
                          sleep 0.5; click_until "$log" "dev host: ShowADOnPause closed" 0 0 || true
                      fi ;;
        "settings open") click $settings_at ;;
        "pause panel") click_until "$log" "dev host: ShowVIVO(" $start_at || true ;;   # the loading done
    esac
    sleep 5
    local before=$(cpu_ticks $pid)
    sleep 15
    local after=$(cpu_ticks $pid)
    rss[$binary/$name]+="$(rss_mib $pid) "
    kill -TERM $pid; wait $pid 2>/dev/null || true
    cpu[$binary/$name]+="$(awk -v a="$after" -v b="$before" -v t="$ticks" 'BEGIN { printf "%.1f", (a - b) / t / 15 * 100 }') "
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
    [[ ${#runs[@]} -eq 0 ]] && { echo "n/a"; return; }
    printf '%s\n' "${runs[@]}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

median() { tr ' ' '\n' | grep . | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

board=("clock \"$(now_text)\"" "set-str leaveTime \"$(soon_text)\"" "set-int level 24" "set-int MaxID 24" "set-int isHelp 0")
for id in $(seq 24); do board+=("set-int Point_$id $id"); done
store_at=$(design_pos "${binaries[0]}" 1 GameCtrl/StoreBtn)
settings_at=$(design_pos "${binaries[0]}" 1 SettingBtn)
start_at=$(design_pos "${binaries[0]}" 0 Orv_Canvas/HomePanel/StartBtn)
states=("start scene" "new player" "full board" "offline window" "store open" "settings open" "pause panel")

echo "load average at the start: $(load_now); $(nproc) cores; $rounds round(s) of 15 s a state"
for state in "${states[@]}"; do
    for _ in $(seq "$rounds"); do
        for binary in "${binaries[@]}"; do measure_case "$binary" "$state"; done
    done
done
declare -A launch
for binary in "${binaries[@]}"; do
    prepare "$work/data" "$binary" "set-int isHelp 0"
    launch[$binary]=$(launch_ms "$binary" "$work/data")
done
echo "load average at the end: $(load_now)"

echo "CPU in % of a core (median of $rounds), RSS in MiB; launch to the first presented frame in ms (median of 11)"
printf '  %-16s' "state"; for binary in "${binaries[@]}"; do printf ' | %-26s' "$binary"; done; echo
for state in "${states[@]}"; do
    printf '  %-16s' "$state"
    for binary in "${binaries[@]}"; do
        printf ' | CPU %5s %%  RSS %4s MiB   ' "$(median <<<"${cpu[$binary/$state]}")" "$(median <<<"${rss[$binary/$state]}")"
    done
    echo
done
printf '  %-16s' "launch"; for binary in "${binaries[@]}"; do printf ' | %8s ms                ' "${launch[$binary]}"; done; echo
