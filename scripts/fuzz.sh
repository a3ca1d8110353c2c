#!/usr/bin/env bash
# Fuzzes one harness with libFuzzer: configures build/fuzz with clang (installing clang when missing), builds the
# harness and runs it on a copy of its seed corpus for the given seconds (default 60).
# Usage: scripts/fuzz.sh HARNESS [SECONDS] [LIBFUZZER_OPTIONS...]   e.g. scripts/fuzz.sh timer_file_fuzz 120
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ]; then
  echo "usage: $0 HARNESS [SECONDS] [LIBFUZZER_OPTIONS...]; harnesses:" >&2
  ls fuzz/corpus >&2
  exit 2
fi
harness=$1
seconds=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))
if [ ! -d "fuzz/corpus/$harness" ]; then
  echo "no harness $harness" >&2
  exit 2
fi

if ! command -v clang++ >/dev/null; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends clang
fi

# Every library is instrumented for coverage; only the harness links libFuzzer's main.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DLUMIVOX_FUZZ=ON -DLUMIVOX_BUILD_TESTS=ON -DLUMIVOX_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz --target "$harness" -j2

# New inputs go to a working corpus in the build tree; the seeds in fuzz/corpus stay as they are.
work=build/fuzz/corpus/$harness
findings=build/fuzz/findings/$harness
mkdir -p "$work" "$findings"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  "build/fuzz/fuzz/$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$findings/" "$@" "$work" "fuzz/corpus/$harness"
