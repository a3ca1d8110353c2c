#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, unpacks it into a scratch folder and runs the programs
# from there, so they must find their shipped files in the unpacked tree.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target package
deb=$(ls -t build/release/lumivox_*.deb | head -n 1)
lintian --fail-on error "$deb"
# The nightly clock units go where systemd looks for user units.
# The listing is taken whole first: grep -q stops at the first match, and dpkg would fail on the closed pipe.
listing=$(dpkg -c "$deb")
for unit in lumivox-set-time.service lumivox-set-time.timer; do
  grep -q " \./usr/lib/systemd/user/$unit$" <<<"$listing" || { echo "package lacks $unit"; exit 1; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/unpacked"
bin="$root/unpacked/usr/bin"
export QT_QPA_PLATFORM=offscreen
for program in lumivox lumivox-cli lumivox-emu; do
  "$bin/$program" --help >/dev/null
done

# A fresh data directory holds no character set: render takes the one in the unpacked share/lumivox.
{
  printf '\r\x04Hallo\x1cLumivox\r'
  for _ in $(seq 1 50); do printf '\r'; done
} >"$root/show.tsp"
"$bin/lumivox-cli" --data-dir "$root/data" render "$root/show.tsp" --slot 0 --out "$root/show.gif"
[ "$(head -c 6 "$root/show.gif")" = "GIF89a" ]
echo "package $deb: built, unpacked, programs run"
