#!/usr/bin/env bash
# Installs the built program into a temporary prefix, checks that every part
# is in place, validates the menu entry and the metainfo, and asks the
# installed program for its version and about a directory that is not there.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
id=org.example.tarvel
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
files=(bin/tarvel "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
       share/tarvel/tarvelcreatefiles.sh share/man/man6/tarvel.6.gz share/doc/tarvel/copyright)
for s in 16 24 32 48 64 128 256; do files+=("share/icons/hicolor/${s}x${s}/apps/$id.png"); done
for f in "${files[@]}"; do [ -f "$prefix/$f" ] || fail "not installed: $f"; done

# Warnings count as failures too.
out="$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1)" || fail "$out"
[ -z "$out" ] || fail "$out"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

# No display is needed to answer; a missing directory ends with status 2.
run() { env -u DISPLAY -u QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/tarvel" "$@"; }
version="$(run --version)"
[ "$version" = "Tarvel $(sed -n 's/^project(Tarvel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
    fail "unexpected version line: $version"
status=0
run "$prefix/no-such-directory" 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "a missing directory gave status $status, not 2"
echo "check-install: installed into a temporary prefix and validated"
