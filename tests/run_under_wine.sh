#!/usr/bin/env bash
# Runs a Windows program under Wine for CTest: the Windows build's tests, and the listing of
# their cases, start through it. Now and then Wine fails to start a process at all, as when
# its server is going away while the process connects: Wine then writes one of its own fatal
# messages and exits with an error before the program has written anything. Only that is
# tried again, up to `attempts` starts in all; any other failure is the program's and counts
# the first time, with its status, output and errors as they were.
# Usage: run_under_wine.sh WINE PROGRAM [ARGUMENT...]
set -uo pipefail
attempts=3

# What Wine's loader writes when it cannot reach its server or load its own core, before
# the program runs. A crash of the program ("wine: Unhandled page fault ...") is not here.
start_failure='^wine: (chdir to |cannot use directory |could not exec |for some mysterious reason|a wine server seems to be running|could not load kernel32\.dll)'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ((attempt = 1; ; attempt++)); do
  "$@" >"$work/output" 2>"$work/errors"
  status=$?
  if ((status == 0 || attempt == attempts)) || [ -s "$work/output" ] ||
    ! grep -qE "$start_failure" "$work/errors"; then
    cat "$work/output"
    cat "$work/errors" >&2
    exit "$status"
  fi
  {
    echo "run_under_wine.sh: Wine did not start the program (status $status); starting it again:"
    sed 's/^/  /' "$work/errors"
  } >&2
  sleep 1
done
