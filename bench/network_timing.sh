#!/usr/bin/env bash
# Times the full read and the full text write over RFC 2217 (link_timing) against lumivox-emu behind ser2net on
# 127.0.0.1: on the pseudo-terminal for comparison, over RFC 2217 with ser2net as installed and with ser2net
# handing on each byte at once, then through the test relay with a round trip of 20 ms (10 ms each way); and tells
# what share of the slower run the protocol's stop-and-wait takes.
# Usage: bench/network_timing.sh BIN_DIR [RUNS]   (BIN_DIR of the release build: build/release/bin)
bin=$1
runs=${2:-3}
emu=$bin/lumivox-emu
relay=$bin/lumivox-test-relay
here=$(dirname "$0")
source "$here/../tests/e2e/e2e_lib.sh"
source "$here/../tests/e2e/net_lib.sh"

start_emulator --memory "$work/sign.img" --text-busy-ms 1500
start_ser2net "$device"

echo "== the emulator's pseudo-terminal, for comparison"
"$bin/link_timing" "$device" "$runs" | tee "$work/pty"
echo "== RFC 2217 on 127.0.0.1"
"$bin/link_timing" "rfc2217://127.0.0.1:$rfc_port" "$runs" | tee "$work/direct"
stop_ser2net() { kill "$ser2net_pid"; wait "$ser2net_pid" 2>/dev/null; }
stop_ser2net
start_ser2net "$device" prompt
echo "== RFC 2217 on 127.0.0.1, ser2net without character delay"
"$bin/link_timing" "rfc2217://127.0.0.1:$rfc_port" "$runs" | tee "$work/prompt"
stop_ser2net
start_ser2net "$device"
start_relay "$rfc_port" --delay-ms 10
echo "== RFC 2217 with a round trip of 20 ms"
"$bin/link_timing" "rfc2217://127.0.0.1:$relay_port" "$runs" | tee "$work/slow"

# Mean wall time of one exchange's successful runs.
mean() { grep "^$1 " "$2" | grep " ok " | awk '{ for (i = 1; i < NF; ++i) if ($i == "wall") { s += $(i + 1); n++; break } } END { if (n) printf "%.3f", s / n }'; }
for exchange in read write; do
  direct=$(mean "$exchange" "$work/direct")
  slow=$(mean "$exchange" "$work/slow")
  [ -n "$direct" ] && [ -n "$slow" ] || continue
  awk -v e="$exchange" -v d="$direct" -v s="$slow" 'BEGIN {
    printf "%s: %.3f s direct, %.3f s with 20 ms; the round trips add %.3f s, %.1f %% of the slower run\n",
           e, d, s, s - d, (s - d) / s * 100 }'
done
