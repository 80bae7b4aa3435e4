#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and run Greenmoot.
# Does nothing when every package is already present. `install-deps.sh fuzz` adds clang.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev
  libpng-dev zlib1g-dev libjpeg62-turbo-dev
  libcurl4-openssl-dev
  nlohmann-json3-dev libcli11-dev libinih-dev
  libcpp-httplib-dev libsqlite3-dev libpq-dev postgresql
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev fonts-dejavu-core fonts-comfortaa fonts-open-sans
  libvorbis-dev libfluidsynth-dev timgm6mb-soundfont
  libx11-dev xvfb xauth openbox xdotool x11-utils x11-apps
)
# `make fuzz` builds with clang, whose runtime brings libFuzzer.
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing build packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
