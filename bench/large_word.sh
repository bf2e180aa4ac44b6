#!/usr/bin/env bash
# A word of 256 MiB with no white space, as a careless pipe might send: the program must
# answer with the too-long line, stay up, and keep its peak resident memory within about
# three times the word. Prints the peak.
# Usage: bench/large_word.sh [PROGRAM]   (default build/release/quillomat)
set -euo pipefail
program=${1:-build/release/quillomat}
word_bytes=$((256 * 1024 * 1024))
limit_kib=$((3 * word_bytes / 1024))

output=$(mktemp)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -f "$output"' EXIT

head -c "$word_bytes" /dev/zero | tr '\0' h | "$program" >"$output" &
pid=$!

for _ in $(seq 1200); do
  grep -aq "Niestety text jest za d" "$output" && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended on a 256 MiB word" >&2; exit 1; }
  sleep 0.1
done
grep -aq "Niestety text jest za d" "$output" || { echo "no too-long line within 120 s" >&2; exit 1; }

peak_kib=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
echo "256 MiB word: too-long line written; peak resident memory $((peak_kib / 1024)) MiB" \
     "($(awk -v p="$peak_kib" -v w="$word_bytes" 'BEGIN {printf "%.2f", p * 1024 / w}') times the word)"
if ((peak_kib > limit_kib)); then
  echo "that is more than three times the word" >&2
  exit 1
fi
