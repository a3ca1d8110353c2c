#!/usr/bin/env bash
# One command on eight signs at once against the same on one, with eight lumivox-emu on pseudo-terminals:
# - send-texts of a full text memory to one sign and to all eight (goal: at most 1.3 times the time of one);
# - eight full reads (fetch-texts) at once: processor time of lumivox-cli and its children per wall time, beside
#   that of one read alone, and the same counted only while they wait for the signs' bytes (goal: under 2 % of a
#   core). Each process's start (dynamic linking of Qt, some 15 ms) is in the first figure only.
# Usage (from the release build's bin directory or with BIN set): bench/several_signs.sh [ROUNDS]
set -euo pipefail
bin=${BIN:-$(pwd)}
rounds=${1:-3}
signs=8
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

devices=()
for n in $(seq $signs); do
  "$bin/lumivox-emu" --memory "$work/sign$n.img" --link "$work/sign$n" >"$work/emu$n.out" 2>"$work/emu$n.err" &
  pids+=($!)
  devices+=(--device "$work/sign$n")
done
for n in $(seq $signs); do
  for _ in $(seq 200); do [ -L "$work/sign$n" ] && break; sleep 0.05; done
  [ -L "$work/sign$n" ] || { echo "lumivox-emu $n did not start: $(cat "$work/emu$n.err")" >&2; exit 1; }
done

# A full text memory: 51 texts that fill the 6912 characters.
{
  printf '\r'
  for s in $(seq 0 50); do printf 'Text %02d %0125d\r' "$s" 0; done
} >"$work/texts.tsp"

# Wall, user and system seconds of a run of lumivox-cli, its children included.
timed() {
  /usr/bin/time -f "%e %U %S" -o "$work/time" "$bin/lumivox-cli" --quiet --data-dir "$work/data" "$@" \
    >/dev/null 2>"$work/err" || { echo "lumivox-cli $*: $(cat "$work/err")" >&2; exit 1; }
  cat "$work/time"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

one=() all=()
for _ in $(seq "$rounds"); do
  one+=("$(timed "${devices[@]:0:2}" send-texts "$work/texts.tsp" | cut -d' ' -f1)")
  all+=("$(timed "${devices[@]}" send-texts "$work/texts.tsp" | cut -d' ' -f1)")
done
one_median=$(printf '%s\n' "${one[@]}" | median)
all_median=$(printf '%s\n' "${all[@]}" | median)
echo "send-texts to 1 sign:  ${one[*]} s (median $one_median s)"
echo "send-texts to $signs signs: ${all[*]} s (median $all_median s)"
awk -v a="$all_median" -v o="$one_median" 'BEGIN { printf "ratio %.2f (goal at most 1.3)\n", a / o }'

# The same read on one sign alone: what each of the eight costs by itself, so that the rest is the fan-out's.
for _ in $(seq "$rounds"); do
  read -r wall user system < <(timed "${devices[@]}" fetch-texts "$work/got-{port}.tsp")
  for n in $(seq $signs); do
    form=$(echo "${work#/}/sign$n" | tr '/' '_')
    cmp -s "$work/got-$form.tsp" "$work/texts.tsp" || { echo "sign $n read back other texts" >&2; exit 1; }
  done
  read -r one_wall one_user one_system < <(timed "${devices[@]:0:2}" fetch-texts "$work/alone.tsp")
  awk -v w="$wall" -v u="$user" -v s="$system" -v ow="$one_wall" -v ou="$one_user" -v os="$one_system" -v n=$signs '
    BEGIN {
      printf "%d full reads at once: %.2f s, processor %.3f s = %.2f %% of a core, the nine starts included; ", n, w, u + s,
             100 * (u + s) / w
      printf "one alone: %.2f s, processor %.3f s = %.2f %%\n", ow, ou + os, 100 * (ou + os) / ow
    }'
done
# The same eight reads, counted only while they wait for the signs' bytes: the processor time of lumivox-cli and
# its children (nanoseconds from /proc/PID/schedstat) between 1 s after the start, when every child has started,
# and 3.5 s, before the first ends.
cpu_nanos() {
  local total=0 pid
  for pid in "$@"; do
    [ -r "/proc/$pid/schedstat" ] && total=$((total + $(cut -d' ' -f1 "/proc/$pid/schedstat")))
  done
  echo "$total"
}
for _ in $(seq "$rounds"); do
  "$bin/lumivox-cli" --quiet --data-dir "$work/data" "${devices[@]}" fetch-texts "$work/wait-{port}.tsp" \
    >/dev/null 2>"$work/err" &
  run=$!
  sleep 1
  mapfile -t running < <(pgrep -f -- "--data-dir $work/data")
  start_ns=$(cpu_nanos "${running[@]}")
  start_wall=$(date +%s%N)
  sleep 2.5
  end_ns=$(cpu_nanos "${running[@]}")
  end_wall=$(date +%s%N)
  still=$(pgrep -f -- "--data-dir $work/data" | wc -l)
  wait "$run" || { echo "the reads failed: $(cat "$work/err")" >&2; exit 1; }
  awk -v c=$((end_ns - start_ns)) -v w=$((end_wall - start_wall)) -v p=${#running[@]} -v s="$still" '
    BEGIN {
      printf "waiting: %d processes (%d still running at the end), %.1f ms of processor in %.2f s = %.2f %% of a core (goal under 2 %%)\n",
             p, s, c / 1e6, w / 1e9, 100 * c / w
    }'
done
