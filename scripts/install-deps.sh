#!/usr/bin/env bash
# Installs what building, testing and the demo need, from Debian's packages.
# With "fuzz", what the fuzz harnesses need instead (clang and its libFuzzer);
# with "deb", what building and checking the Debian package needs.
set -euo pipefail
pkgs=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev mame unzip imagemagick xauth xvfb
      desktop-file-utils appstream xdg-utils fonts-dejavu-extra libfontconfig-dev
      qt6-translations-l10n libxcb1-dev xdotool libsdl2-dev libqt6sql6-sqlite libzip-dev zlib1g-dev pkg-config)
if [ "${1:-}" = fuzz ]; then pkgs=(cmake make qt6-base-dev libsdl2-dev clang libclang-rt-14-dev libzip-dev zlib1g-dev pkg-config); fi
# dpkg-shlibdeps (dpkg-dev) finds the libraries' packages; CPack picks the ELF files with file.
if [ "${1:-}" = deb ]; then pkgs=(cmake g++ make qt6-base-dev libgl-dev libsdl2-dev libfontconfig-dev libzip-dev zlib1g-dev pkg-config libqt6sql6-sqlite dpkg-dev file lintian); fi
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
