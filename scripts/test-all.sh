#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and runs every test: unit, window (offscreen) and end-to-end.
# Tests run side by side, one per core; the window tests that drive the emulator share a CTest resource lock.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake --preset dev
cmake --build --preset dev --parallel "$jobs"
QT_QPA_PLATFORM=offscreen ctest --preset dev --output-on-failure --parallel "$jobs"
