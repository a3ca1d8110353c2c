#!/usr/bin/env bash
# The nightly clock units as systemd reads them. systemd-analyze verify runs without a systemd manager when it
# verifies user units (--user) and has a runtime directory of its own; --man=no keeps it from looking for the
# manual page, which is not installed here. verify also insists that ExecStart names an executable, so it
# checks a copy whose program is the one just built; the shipped command line is checked word for word.
set -uo pipefail
units=$1
cli=$2
fail() { echo "FAIL: $*"; exit 1; }
command -v systemd-analyze >/dev/null || fail "systemd-analyze is missing (scripts/install-deps.sh installs systemd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/units"

service=$units/lumivox-set-time.service
timer=$units/lumivox-set-time.timer
grep -qx 'Type=oneshot' "$service" || fail "service is not Type=oneshot"
grep -qx 'ExecStart=/usr/bin/lumivox-cli --all --quiet set-time' "$service" || fail "service command: $(grep ExecStart "$service")"
grep -qx 'Persistent=true' "$timer" || fail "timer is not Persistent=true"
grep -qx 'WantedBy=timers.target' "$timer" || fail "timer is not WantedBy=timers.target"
# Once a night: a fixed time between midnight and six, every day.
grep -Eqx 'OnCalendar=\*-\*-\* 0[0-5]:[0-5][0-9]:00' "$timer" || fail "timer is not once a night: $(grep OnCalendar "$timer")"

cp "$timer" "$work/units/"
sed "s|^ExecStart=/usr/bin/lumivox-cli |ExecStart=$cli |" "$service" >"$work/units/lumivox-set-time.service"
verify() {
  XDG_RUNTIME_DIR="$work/runtime" systemd-analyze --user verify --man=no \
    "$work/units/lumivox-set-time.timer" "$work/units/lumivox-set-time.service" 2>&1
}
out=$(verify)
rc=$?
[ $rc -eq 0 ] && [ -z "$out" ] || fail "systemd-analyze verify (exit $rc): $out"

# The check itself finds a unit systemd would refuse.
sed -i 's/^OnCalendar=.*/OnCalendar=every night/' "$work/units/lumivox-set-time.timer"
out=$(verify)
[ $? -ne 0 ] && echo "$out" | grep -q "calendar" || fail "a broken timer passed: $out"
echo "systemd units verified"
