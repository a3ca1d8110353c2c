#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and runs every test: unit, window (offscreen) and end-to-end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev
cmake --build --preset dev
QT_QPA_PLATFORM=offscreen ctest --preset dev --output-on-failure
