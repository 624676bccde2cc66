#!/usr/bin/env bash
# The Debian package as a packager checks it: CPack builds it, lintian finds no error, the
# desktop entry and the metainfo pass their validators, the icons are all there, and the
# package unpacked with dpkg-deb plays the scripted minute exactly as the build tree does.
# usage: debian_package.sh BUILD_DIR BUILT_PROGRAM MINUTE_SCRIPT
set -euo pipefail
build=$1 built=$2 minute=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/spinyard_*.deb)
lintian --fail-on error --tag-display-limit 0 "$deb" >&2 || fail "lintian found errors"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libfontconfig1 fonts-noto-cjk; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "not in section games"
# Everything it depends on is to be had here (a Debian 12 machine), without installing anything.
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "its dependencies cannot be met"; }

dpkg-deb -x "$deb" "$work/root"
usr="$work/root/usr"
desktop-file-validate "$usr/share/applications/org.spinyard.Spinyard.desktop" || fail "the desktop entry is not valid"
# The menu starts the program by name: it must be in the package, where Debian's path finds games.
exec_line=$(grep '^Exec=' "$usr/share/applications/org.spinyard.Spinyard.desktop")
[[ -x "$usr/games/${exec_line#Exec=}" ]] || fail "the menu's $exec_line is not in /usr/games"
appstreamcli validate --no-net "$usr/share/metainfo/org.spinyard.Spinyard.metainfo.xml" >&2 || fail "the metainfo is not valid"
for size in 48 64 128 256 512; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/org.spinyard.Spinyard.png"
    [[ -s $icon ]] || fail "no ${size} px icon"
done
[[ -s "$usr/share/icons/hicolor/scalable/apps/org.spinyard.Spinyard.svg" ]] || fail "no scalable icon"
[[ -s "$usr/share/man/man6/spinyard.6.gz" ]] || fail "no man page"
[[ -s "$usr/share/doc/spinyard/copyright" ]] || fail "no copyright file"

# Played from the unpacked tree, away from the build tree and any installed copy.
export XDG_DATA_DIRS="$work/no-such-share"
unset SPINYARD_CONTENT_DIR
"$built" script "$minute" >"$work/built.out"
"$usr/games/spinyard" script "$minute" >"$work/unpacked.out" || fail "the unpacked program failed"
diff -u "$work/built.out" "$work/unpacked.out" >&2 || fail "the unpacked program plays differently"
"$usr/games/spinyard" --version | grep -q "^spinyard [0-9.]* (commit " || fail "--version: $("$usr/games/spinyard" --version)"
echo "the package is clean and plays unpacked"
