#!/usr/bin/env bash
# Runs exchange_soak against a fresh lumivox-emu on a pseudo-terminal. Usage (from the release build's bin
# directory or with BIN set): bench/exchange_soak.sh [EXCHANGES]
set -euo pipefail
bin=${BIN:-$(pwd)}
work=$(mktemp -d)
emu_pid=
cleanup() {
  [ -n "$emu_pid" ] && kill "$emu_pid" 2>/dev/null && wait "$emu_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
"$bin/lumivox-emu" --memory "$work/sign.img" --link "$work/sign" >"$work/emu.out" 2>"$work/emu.err" &
emu_pid=$!
for _ in $(seq 200); do [ -L "$work/sign" ] && break; sleep 0.05; done
[ -L "$work/sign" ] || { echo "lumivox-emu did not start: $(cat "$work/emu.err")" >&2; exit 1; }
"$bin/exchange_soak" "$work/sign" "$work" "${1:-1000}"
