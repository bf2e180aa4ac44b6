#!/usr/bin/env bash
# Checks that run_under_wine.sh starts a program again only when Wine failed to start it, and
# that every other failure passes through at once. A stand-in for wine plays one part each
# time it is started, from a list, and counts its starts.
# Usage: run_under_wine_check.sh RUN_UNDER_WINE
set -uo pipefail
launcher=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/wine" <<'EOF'
#!/usr/bin/env bash
# Plays the part named by the next word of $work/parts and appends it to $work/started.
work=$(dirname "$0")
read -r -a parts <"$work/parts"
started=$(wc -w <"$work/started")
part=${parts[started]:-runs}
echo "$part" >>"$work/started"
case $part in
  runs) echo "ran $*"; echo "a warning of the program" >&2; exit 0 ;;
  fails) echo "[  FAILED  ] a case"; exit 3 ;;
  fails-silently) exit 1 ;;
  not-started)
    echo "wine: chdir to /tmp/wine-X/server-fe00-1 : No such file or directory" >&2
    exit 1 ;;
  crashes) echo "wine: Unhandled page fault on read access to 0000000000000000" >&2; exit 5 ;;
  server-lost-after-output)
    echo "[ RUN      ] a case"
    echo "wine: chdir to /tmp/wine-X/server-fe00-1 : No such file or directory" >&2
    exit 1 ;;
esac
EOF
chmod +x "$work/wine"

failed=0
# check SHOWS PARTS STATUS OUTPUT STARTS: run the launcher with the stand-in playing PARTS in
# turn; it must exit with STATUS, print OUTPUT on standard output, and start it STARTS times.
check() {
  local shows=$1 parts=$2 want_status=$3 want_output=$4 want_starts=$5
  echo "$parts" >"$work/parts"
  : >"$work/started"
  local output status starts
  output=$("$launcher" "$work/wine" test.exe --gtest_filter=a 2>"$work/errors")
  status=$?
  starts=$(wc -w <"$work/started")
  if [ "$status" = "$want_status" ] && [ "$output" = "$want_output" ] &&
    [ "$starts" = "$want_starts" ]; then
    echo "ok: $shows"
  else
    echo "FAILED: $shows: status $status (want $want_status), $starts starts (want" \
      "$want_starts), output: $output"
    sed 's/^/  errors: /' "$work/errors"
    failed=$((failed + 1))
  fi
}

check "a program that runs passes through" "runs" 0 "ran test.exe --gtest_filter=a" 1
check "a failed start is started again" "not-started runs" 0 \
  "ran test.exe --gtest_filter=a" 2
check "a failing test counts the first time" "fails runs" 3 "[  FAILED  ] a case" 1
check "a failure without output or Wine's word counts the first time" "fails-silently runs" 1 "" 1
check "a crash under Wine counts the first time" "crashes runs" 5 "" 1
check "a failure after the program wrote counts the first time" \
  "server-lost-after-output runs" 1 "[ RUN      ] a case" 1
check "a start that keeps failing gives up after three" \
  "not-started not-started not-started runs" 1 "" 3

# The program's own errors reach standard error.
echo runs >"$work/parts"
: >"$work/started"
if "$launcher" "$work/wine" test.exe 2>&1 >/dev/null | grep -qx "a warning of the program"; then
  echo "ok: the program's errors pass through"
else
  echo "FAILED: the program's errors pass through"
  failed=$((failed + 1))
fi

echo "$failed failed"
[ "$failed" -eq 0 ]
