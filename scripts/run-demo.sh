#!/usr/bin/env bash
# Installs what is missing, builds, prepares the demo start directory in
# demo/ (git-ignored) and starts the program there with its own settings.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DTARVEL_TESTS=OFF
cmake --build build-run -j"$(nproc)" --target tarvel
scripts/make-demo.sh "$PWD/demo"
cd demo
export XDG_CONFIG_HOME="$PWD/config"
exec ../build-run/tarvel
