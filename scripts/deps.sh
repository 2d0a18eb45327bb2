#!/usr/bin/env bash
# Installs the Debian packages the game needs, only when one is missing.
set -euo pipefail
packages=(
  cmake ninja-build ccache g++ pkg-config
  libbullet-dev libsdl2-dev libepoxy-dev nlohmann-json3-dev libsqlite3-dev
  libstb-dev libfreetype-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri libegl-dev libgles-dev
  fonts-dejavu-core fonts-wqy-microhei
  clang-14 libclang-rt-14-dev clang-format
)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
