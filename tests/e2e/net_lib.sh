# Shared by the network scripts, after e2e_lib.sh: ser2net in front of an emulator's pseudo-terminal and the test
# relay in front of ser2net, all on 127.0.0.1 only, started here and stopped at the end. Set `relay` first.

command -v ser2net >/dev/null || fail "ser2net is missing (scripts/install-deps.sh installs it)"

# True when process $1 listens on 127.0.0.1:$2.
listens() { ss -ltnpH "sport = :$2" 2>/dev/null | grep -q "pid=$1,"; }

# Starts ser2net for the device with a raw TCP and an RFC 2217 accepter on free ports; sets $raw_port, $rfc_port
# and $ser2net_pid. A port another program takes between our look and ser2net's bind is tried again. With
# "prompt" as second word, ser2net hands on each byte from the line at once (no character delay, no Nagle).
start_ser2net() {
  local target=$1 tcp=tcp options="" try
  if [ "${2:-}" = prompt ]; then
    tcp="tcp(nodelay)"
    options=$'\n    options:\n      chardelay: false'
  fi
  for try in 1 2 3 4 5; do
    raw_port=$("$relay" --free-port)
    rfc_port=$("$relay" --free-port)
    [ "$raw_port" != "$rfc_port" ] || continue
    cat >"$work/ser2net.yaml" <<YAML
connection: &raw
    accepter: $tcp,127.0.0.1,$raw_port
    connector: serialdev,$target,19200n82,local$options
connection: &rfc
    accepter: telnet(rfc2217),$tcp,127.0.0.1,$rfc_port
    connector: serialdev,$target,19200n82,local$options
YAML
    ser2net -n -c "$work/ser2net.yaml" -P "$work/ser2net.pid" >"$work/ser2net.out" 2>&1 &
    ser2net_pid=$!
    pids+=("$ser2net_pid")
    for _ in $(seq 100); do
      listens "$ser2net_pid" "$raw_port" && listens "$ser2net_pid" "$rfc_port" && return 0
      kill -0 "$ser2net_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$ser2net_pid" 2>/dev/null
    wait "$ser2net_pid" 2>/dev/null
  done
  fail "ser2net did not start: $(cat "$work/ser2net.out")"
}

# Starts a relay to 127.0.0.1:$1 with the further options; sets $relay_port and $relay_pid.
relays=0
start_relay() {
  local to=$1 out
  shift
  relays=$((relays + 1))
  out="$work/relay.$relays"
  "$relay" --to "$to" "$@" >"$out" 2>&1 &
  relay_pid=$!
  pids+=("$relay_pid")
  for _ in $(seq 100); do
    relay_port=$(head -n 1 "$out")
    [ -n "$relay_port" ] && return 0
    sleep 0.05
  done
  fail "relay did not start: $(cat "$out")"
}

# Stops the last relay and with it every connection it holds, so that ser2net's port is free again.
stop_relay() {
  kill "$relay_pid" 2>/dev/null
  wait "$relay_pid" 2>/dev/null
}
