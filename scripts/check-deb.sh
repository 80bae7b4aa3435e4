#!/usr/bin/env bash
# Tries the package out as a player would get it: installs build/package/greenmoot_*.deb
# (or the .deb given) with apt so its dependencies resolve, starts the installed game from
# its menu entry's Exec line, headless and in a window under Xvfb, then removes it again.
# Needs root (or sudo) and a machine where installing packages is fine; `make test` does not
# run it. Screenshots go to $SHOT_DIR (default /tmp): installed.png, installed-window.png.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
deb=${1:-}
if [ -z "$deb" ]; then
  deb=$(ls -t "$here"/build/package/greenmoot_*.deb 2>/dev/null | head -n 1 || true)
fi
[ -n "$deb" ] && [ -f "$deb" ] || { echo "check-deb: no .deb (run make deb first)" >&2; exit 1; }
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")
shots=${SHOT_DIR:-/tmp}

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

step() { printf '\n== %s\n' "$*"; }
fail() { echo "check-deb: $*" >&2; exit 1; }

step "package: $deb"
dpkg-deb -I "$deb"
contents=$(dpkg-deb -c "$deb")
echo "$contents"
names=$(awk '{print $6}' <<<"$contents")
for path in ./usr/bin/greenmoot ./usr/bin/greenmoot-scores \
            ./usr/share/applications/greenmoot.desktop \
            ./usr/share/metainfo/io.github.vrk.greenmoot.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/greenmoot.png \
            ./usr/share/greenmoot/images/ ./usr/share/greenmoot/sounds/; do
  grep -qxF -- "$path" <<<"$names" || fail "the package lacks $path"
done

step "install"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y "$deb"
trap 'step "remove"; "${sudo[@]}" apt-get remove -y greenmoot' EXIT

entry=/usr/share/applications/greenmoot.desktop
metainfo=/usr/share/metainfo/io.github.vrk.greenmoot.metainfo.xml
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" && echo "desktop entry valid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo"
fi

# The command line the desktop would run, without its field codes (%f, %U, ...).
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1 | sed 's/ *%[a-zA-Z]//g')
[ -n "$exec_line" ] || fail "no Exec line in $entry"
read -r -a command <<<"$exec_line"
step "Exec: ${command[*]} ($(command -v "${command[0]}"))"
"${command[@]}" --version

# A fresh home and another working folder: the game must find its files by itself.
play=$(mktemp -d)
trap 'cd /; rm -rf "$play"; step "remove"; "${sudo[@]}" apt-get remove -y greenmoot' EXIT
cd "$play"

step "headless"
rm -f "$shots/installed.png"
HOME="$play" XDG_DATA_HOME= XDG_CONFIG_HOME= \
  "${command[@]}" --headless --frames 90 --screenshot "$shots/installed.png"
[ -s "$shots/installed.png" ] || fail "no headless screenshot"
echo "wrote $shots/installed.png"

step "window under Xvfb"
rm -f "$shots/installed-window.png"
HOME="$play" XDG_DATA_HOME= XDG_CONFIG_HOME= \
  xvfb-run -a -s '-screen 0 1024x768x24' \
  "${command[@]}" --frames 90 --screenshot "$shots/installed-window.png"
[ -s "$shots/installed-window.png" ] || fail "no window screenshot"
echo "wrote $shots/installed-window.png"

# With no --data-dir the game keeps its log in the player's data folder.
[ -s "$play/.local/share/VRK/Greenmoot/vrkLog.txt" ] || fail "no log in the player's data folder"
step "all good"
