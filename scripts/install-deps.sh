#!/usr/bin/env bash
# Installs what building, testing and the demo need, from Debian's packages.
# With "fuzz", what the fuzz harnesses need instead (clang and its libFuzzer).
set -euo pipefail
pkgs=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev mame unzip imagemagick xauth xvfb
      desktop-file-utils appstream xdg-utils fonts-dejavu-extra libfontconfig-dev libxcb1-dev xdotool)
if [ "${1:-}" = fuzz ]; then pkgs=(cmake make qt6-base-dev clang libclang-rt-14-dev); fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
