#!/usr/bin/env bash
# Fuzzes the harnesses in fuzz/ with libFuzzer under AddressSanitizer (leaks included) and UBSan: configures
# build/fuzz with clang (installing clang when missing), builds the harnesses and runs them on a working copy of
# their seed corpus.
# Usage:
#   scripts/fuzz.sh HARNESS [SECONDS] [LIBFUZZER_OPTIONS...]   one harness for SECONDS (default 60)
#                                                              e.g. scripts/fuzz.sh timer_file_fuzz 120
#   scripts/fuzz.sh --all [RUNS] [LIBFUZZER_OPTIONS...]        every harness one after another, RUNS executions
#                                                              each (default 1000000), then the table below
#   scripts/fuzz.sh --table                                    the table of the last --all run again
# LUMIVOX_FUZZ_HARNESSES="a_fuzz b_fuzz" limits --all to those harnesses. Options after RUNS go to every harness,
# e.g. -max_total_time=1800 caps a slow one. A harness that finds a crash, leak or timeout stops there; --all
# records it and goes on with the next. The table shows per harness the executions done, seconds, coverage
# (cov), features (ft) and corpus units from libFuzzer's last status line, and the findings it wrote to
# build/fuzz/findings/HARNESS. Logs stay in build/fuzz/logs.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
logs=$build/logs

usage() {
  echo "usage: $0 HARNESS [SECONDS] [LIBFUZZER_OPTIONS...]" >&2
  echo "       $0 --all [RUNS] [LIBFUZZER_OPTIONS...]" >&2
  echo "       $0 --table" >&2
  echo "harnesses:" >&2
  ls fuzz/corpus >&2
  exit 2
}

all_harnesses() {
  if [ -n "${LUMIVOX_FUZZ_HARNESSES:-}" ]; then
    echo "$LUMIVOX_FUZZ_HARNESSES"
  else
    ls fuzz/corpus
  fi
}

require_harness() {
  if [ ! -d "fuzz/corpus/$1" ]; then
    echo "no harness $1" >&2
    exit 2
  fi
}

build_harnesses() {
  if ! command -v clang++ >/dev/null; then
    local sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends clang
  fi
  local launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  # Every library is instrumented for coverage; only the harness links libFuzzer's main.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    -DLUMIVOX_FUZZ=ON -DLUMIVOX_BUILD_TESTS=ON -DLUMIVOX_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" --target "$@" -j2
}

# Runs one harness; new inputs go to a working corpus in the build tree, the seeds in fuzz/corpus stay as they
# are. Returns libFuzzer's status: non-zero when it found something.
run_harness() {
  local harness=$1
  shift
  local work=$build/corpus/$harness
  local findings=$build/findings/$harness
  mkdir -p "$work" "$findings"
  # The scratch files of the file readers go to memory when it can: each save syncs, which on a disk
  # costs milliseconds per execution.
  local scratch=${TMPDIR:-/tmp}
  if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then scratch=/dev/shm; fi
  TMPDIR=$scratch ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/fuzz/$harness" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$@" "$work" "fuzz/corpus/$harness"
}

# One row from a harness's log: the last status line holds cov, ft and corp; the final stats the executions.
table_row() {
  local harness=$1
  local log=$logs/$harness.log
  if [ ! -f "$log" ]; then
    printf '%-24s %s\n' "$harness" "not run"
    return
  fi
  local status execs seconds cov ft corp findings
  status=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1 || true)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  [ -n "$execs" ] || execs=$(sed -n 's/^#\([0-9]*\).*/\1/p' <<<"$status")
  seconds=$(sed -n 's/^seconds: *//p' "$log" | tail -n 1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$status")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$status")
  corp=$(sed -n 's/.* corp: \([0-9]*\/[0-9A-Za-z]*\).*/\1/p' <<<"$status")
  findings=$( (grep -o 'Test unit written to [^ ]*' "$log" || true) | sed 's/.*\///; s/-.*//' | sort | uniq -c |
    awk '{printf "%s%s:%s", sep, $2, $1; sep=","}')
  printf '%-24s %10s %8s %8s %6s %7s %12s  %s\n' "$harness" "${execs:-?}" "${seconds:-?}" \
    "$(awk -v e="${execs:-0}" -v s="${seconds:-0}" 'BEGIN { if (s > 0) printf "%d", e / s; else print "?" }')" \
    "${cov:-?}" "${ft:-?}" "${corp:-?}" "${findings:-none}"
}

print_table() {
  printf '%-24s %10s %8s %8s %6s %7s %12s  %s\n' harness executions seconds exec/s cov ft corpus findings
  local harness
  for harness in $(all_harnesses); do table_row "$harness"; done
}

if [ $# -lt 1 ]; then usage; fi

case $1 in
  --table)
    print_table
    ;;
  --all)
    runs=${2:-1000000}
    shift $(( $# >= 2 ? 2 : 1 ))
    harnesses=$(all_harnesses)
    for harness in $harnesses; do require_harness "$harness"; done
    # shellcheck disable=SC2086
    build_harnesses $harnesses
    mkdir -p "$logs"
    for harness in $harnesses; do
      echo "== $harness: $runs executions" >&2
      log=$logs/$harness.log
      start=$(date +%s)
      result=0
      run_harness "$harness" -runs="$runs" "$@" >"$log" 2>&1 || result=$?
      echo "seconds: $(( $(date +%s) - start ))" >>"$log"
      if [ "$result" -ne 0 ]; then echo "== $harness stopped with a finding (status $result), see $log" >&2; fi
      table_row "$harness" >&2
    done
    print_table
    ;;
  -*)
    usage
    ;;
  *)
    harness=$1
    seconds=${2:-60}
    shift $(( $# >= 2 ? 2 : 1 ))
    require_harness "$harness"
    build_harnesses "$harness"
    run_harness "$harness" -max_total_time="$seconds" "$@"
    ;;
esac
