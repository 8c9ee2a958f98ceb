#!/usr/bin/env bash
# Draws the icon (resources/icons/tarvel.mvg, ImageMagick's vector format)
# into the PNG sizes that are installed into the hicolor theme. The PNGs are
# committed; run this again after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
id=org.example.tarvel
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
convert -background none -size 256x256 mvg:tarvel.mvg "$tmp/256.png"
for s in 16 24 32 48 64 128 256; do
    mkdir -p "hicolor/${s}x${s}/apps"
    # No time chunks, so that drawing again gives the same bytes.
    convert "$tmp/256.png" -resize "${s}x${s}" -depth 8 -strip \
        -define png:exclude-chunks=date,time "PNG32:hicolor/${s}x${s}/apps/$id.png"
done
