#!/usr/bin/env bash
# Builds the Debian package in build-deb/ and checks it with lintian: an error
# fails, warnings are listed. With --install-test (as root or through sudo),
# the package is also installed with apt-get, tried, removed and purged.
set -euo pipefail
cd "$(dirname "$0")/.."
install_test=0
case "${1:-}" in
    --install-test) install_test=1 ;;
    "") ;;
    *) echo "usage: scripts/build-deb.sh [--install-test]" >&2; exit 64 ;;
esac
fail() { echo "build-deb: $*" >&2; exit 1; }
bash scripts/install-deps.sh deb

# Debian's hardening flags, without the debugging information that strip
# takes off again anyway.
flags() { DEB_CXXFLAGS_MAINT_STRIP=-g DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
build=build-deb
cmake -S . -B "$build" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DTARVEL_TESTS=OFF \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
      -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build "$build" -j2 --target tarvel
rm -f "$build"/tarvel_*.deb
# The package holds only what is installed; the benchmarks are not.
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/tarvel_*.deb)"
echo "build-deb: $deb"
dpkg-deb --field "$deb"
dpkg-deb --contents "$deb" | awk '{print $6, $7, $8}'

# lintian's exit status is 2 on errors (with --fail-on error); warnings and
# notes are shown but do not fail the check.
lintian --fail-on error --display-info "$deb" || fail "lintian found errors"
echo "build-deb: lintian found no errors"

[ "$install_test" = 1 ] || exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
id=org.example.tarvel
installed=(/usr/games/tarvel "/usr/share/applications/$id.desktop" "/usr/share/icons/hicolor/48x48/apps/$id.png"
           "/usr/share/icons/hicolor/256x256/apps/$id.png" "/usr/share/metainfo/$id.metainfo.xml"
           /usr/share/man/man6/tarvel.6.gz /usr/share/doc/tarvel/copyright)
$sudo apt-get install -y "./$deb" >/dev/null 2>&1 || $sudo apt-get install -y "./$deb"
for f in "${installed[@]}"; do [ -f "$f" ] || fail "not installed: $f"; done
version="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/games/tarvel --version)"
[ "$version" = "Tarvel $(sed -n 's/^project(Tarvel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
    fail "unexpected version line: $version"
$sudo apt-get remove -y tarvel >/dev/null
[ ! -e /usr/games/tarvel ] || fail "/usr/games/tarvel stayed after the removal"
# With no configuration files of its own, a removed package is forgotten
# at once; purge whatever dpkg still keeps of it.
if dpkg-query -W tarvel >/dev/null 2>&1; then $sudo apt-get purge -y tarvel >/dev/null; fi
for f in "${installed[@]}" /usr/share/doc/tarvel /usr/share/tarvel; do
    [ ! -e "$f" ] || fail "left after the purge: $f"
done
! dpkg-query -W -f='${Status}' tarvel 2>/dev/null | grep -q 'install ok installed' || fail "dpkg still knows tarvel"
echo "build-deb: installed, started, removed and purged"
