#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DTARVEL_SANITIZE=ON -DTARVEL_TESTS=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure
