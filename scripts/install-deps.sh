#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev libspdlog-dev libglm-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libbullet-dev libcurl4-openssl-dev
  libstb-dev libtweeny-dev libcpp-httplib-dev libssl-dev
  xvfb xauth libgl1-mesa-dri libegl-mesa0 libgles-dev fonts-dejavu-core
)
# `make balance` draws its curve with gnuplot; only it asks for it.
if [ "${1:-}" = "balance" ]; then
  packages+=(gnuplot-nox)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
