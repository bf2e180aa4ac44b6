#!/usr/bin/env bash
# Runs a command on a console of its own, a tmux window, as Wine needs for a Windows console
# program; prints what the command wrote to standard output and exits with its status.
# Usage: run_in_console.sh COMMAND...   (for instance wine build/windows/quillomat_console_check.exe)
set -euo pipefail
command=$(printf '%q ' "$@")
work=$(mktemp -d)
socket="quillomat-console-$$"
tmux_() { tmux -u -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

tmux_ new-session -d -s console -x 120 -y 40 \
  "env LC_ALL=C.UTF-8 TERM=tmux-256color $command >$work/output 2>&1; echo \$? >$work/status"
for _ in $(seq 1200); do
  [ -s "$work/status" ] && break
  sleep 0.1
done
cat "$work/output" 2>/dev/null || true
if [ ! -s "$work/status" ]; then
  echo "the command did not finish within 120 s" >&2
  exit 1
fi
exit "$(cat "$work/status")"
