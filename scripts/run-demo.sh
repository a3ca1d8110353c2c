#!/usr/bin/env bash
# Installs what is missing, builds, and starts lumivox with an emulated sign on COM 1 of a demo data directory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lumivox lumivox-cli lumivox-emu lumivox_data lumivox_help

demo=build/demo-data
mkdir -p "$demo"
emu_out=$(mktemp)
build/release/bin/lumivox-emu --columns 80 --firmware 25 --memory "$demo/emulator.img" \
  --com 1 --data-dir "$demo" >"$emu_out" &
emu_pid=$!
trap 'kill "$emu_pid" 2>/dev/null; rm -f "$emu_out"' EXIT
# The emulator prints its device as its first line once it serves it.
for _ in $(seq 50); do [ -s "$emu_out" ] && break; sleep 0.1; done
echo "Emulierte Anzeige an COM 1: $(head -n 1 "$emu_out")"
build/release/bin/lumivox --data-dir "$demo" "$@"
