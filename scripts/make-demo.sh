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
  # A clone is listed only under its parent: every listed game brings its
  # parent (pacman brings puckman), and every parent brings all its clones.
  "$mame" -listclones > all.tmp 2>/dev/null || true
  mapfile -t parents < <(awk -v games="${games[*]}" '
    BEGIN { n = split(games, g, " "); for (i = 1; i <= n; i++) want[g[i]] = 1 }
    NR > 1 && ($1 in want) { parent[$1] = $2 }
    END { for (i = 1; i <= n; i++) { p = (g[i] in parent) ? parent[g[i]] : g[i]
                                     if (!(p in seen)) { seen[p] = 1; print p } } }' all.tmp)
  head -n 1 all.tmp > listclones.txt
  awk -v parents="${parents[*]}" '
    BEGIN { n = split(parents, p, " "); for (i = 1; i <= n; i++) want[p[i]] = 1 }
    NR > 1 && ($2 in want)' all.tmp >> listclones.txt
  mapfile -t clones < <(tail -n +2 listclones.txt | awk '{print $1}')
  rm -f all.tmp
  "$mame" -listfull "${parents[@]}" "${clones[@]}" > listfull.txt
fi
cp "$src/resources/startdir/tarvelcreatefiles.sh" .
# Present as directories (pong needs no ROM files at all); Pac-Man is listed
# under its parent Puck Man.
for g in pong puckman galaga dkong invaders joust qbert; do mkdir -p "roms/$g"; done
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
