#!/usr/bin/env bash
# The installed game plays on its own: installed into a prefix, the prefix copied elsewhere
# (so nothing can point back at the install folder or the build tree), a scripted minute from
# the copy prints exactly what the build tree's program prints. Without its content the copy
# says in one line where it looked, and exits 1.
# usage: moved_prefix.sh BUILD_DIR BUILT_PROGRAM MINUTE_SCRIPT
set -euo pipefail
build=$1 built=$2 minute=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/installed" >/dev/null
cp -a "$work/installed" "$work/moved"
rm -rf "$work/installed"
program="$work/moved/games/spinyard"
[[ -x $program ]] || fail "no program at games/spinyard"
# Only the copy's own share/ may serve: no system-wide install, no override.
export XDG_DATA_DIRS="$work/no-such-share"
unset SPINYARD_CONTENT_DIR

"$built" script "$minute" >"$work/built.out" || fail "the build tree's program failed"
"$program" script "$minute" >"$work/moved.out" || fail "the moved program failed"
grep -q 'asset missing' "$work/moved.out" && fail "the moved program misses assets: $(grep 'asset missing' "$work/moved.out")"
grep -q '"host":"ShowADOnPause"' "$work/moved.out" || fail "the store's pause ad never asked: the button lists were not read"
diff -u "$work/built.out" "$work/moved.out" >&2 || fail "the moved program plays differently"
[[ $("$program" --version) == "$("$built" --version)" ]] || fail "--version differs from the build's"

# The same copy without its content: one line naming where it looked, status 1.
rm -rf "$work/moved/share/spinyard"
status=0
"$program" script "$minute" >"$work/bare.out" 2>"$work/bare.err" || status=$?
[[ $status == 1 ]] || fail "without content the status is $status, not 1"
[[ ! -s "$work/bare.out" ]] || fail "without content the program still played"
[[ $(wc -l <"$work/bare.err") == 1 ]] || fail "without content it says more than one line: $(cat "$work/bare.err")"
grep -qF "no game content found; looked in $work/moved/share/spinyard, $work/no-such-share/spinyard" "$work/bare.err" ||
    fail "the line does not name where it looked: $(cat "$work/bare.err")"
echo "the moved prefix plays on its own"
