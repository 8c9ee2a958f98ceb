#!/usr/bin/env bash
# Prepares a demo start directory: game lists written by the installed MAME,
# a ROM directory with some games present, an alternative zip directory,
# snapshot pictures, the list script, and settings of its own.
#   make-demo.sh DEMO_DIR
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
demo="$1"
mame=/usr/games/mame
command -v mame >/dev/null 2>&1 && mame="$(command -v mame)"
mkdir -p "$demo/roms" "$demo/zips" "$demo/pantallas" "$demo/config/Tarvel" "$demo/home"
cd "$demo"
read -r -a games <<<"$(tr '\n' ' ' < "$src/scripts/demo-games.txt")"
export HOME="$demo/home"   # MAME writes nothing into the user's home
if [ ! -s listfull.txt ]; then
  # One clone list per parent, under a single heading.
  : > clones.tmp
  for g in "${games[@]}"; do
    "$mame" -listclones "$g" > one.tmp 2>/dev/null || true
    head -n 1 one.tmp > heading.tmp
    tail -n +2 one.tmp >> clones.tmp
  done
  cat heading.tmp clones.tmp > listclones.txt
  mapfile -t clones < <(awk '{print $1}' clones.tmp)
  rm -f one.tmp heading.tmp clones.tmp
  "$mame" -listfull "${games[@]}" "${clones[@]}" > listfull.txt
fi
cp "$src/resources/startdir/tarvelcreatefiles.sh" .
# Present as directories (pong needs no ROM files at all).
for g in pong pacman galaga dkong invaders joust qbert; do mkdir -p "roms/$g"; done
# Present as (empty) zip files in the ROM directory and in the zip directory.
for g in frogger 1942 sf2 mk; do : > "roms/$g.zip"; done
for g in outrun simpsons tmnt rastan; do : > "zips/$g.zip"; done
: > "zips/notagame.zip"
# Snapshots in the three formats the viewer reads.
pic() { [ -f "pantallas/$1" ] || convert -size "$2" "plasma:$3" "pantallas/$1"; }
pic pong.gif 256x224 black-white
pic pacman.gif 224x288 yellow-blue
pic galaga.jpg 224x288 navy-red
pic dkong.bmp 256x224 red-blue
pic mspacman.jpg 224x288 pink-yellow
pic invaders.bmp 224x256 green-black
pic sf2.jpg 384x224 orange-purple
ini="config/Tarvel/Tarvel.ini"
if [ ! -f "$ini" ]; then
  cat > "$ini" <<INI
[General]
emul_sRutaEXE=$mame
emul_sRutaROMS=roms/
emul_sRutaZIPS=zips/
emul_sRutaPICS=pantallas/
INI
fi
