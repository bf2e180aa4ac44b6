#!/usr/bin/env bash
# Runs the program in a UTF-8 tmux window as a person would: waits for the prompt, types a
# word and Enter, and compares the rendered screen and the pane title.
# Usage: tmux_check.sh GOLDEN_DIR COMMAND...   (COMMAND starts the program, e.g. under wine)
set -euo pipefail
golden_dir=$1
shift
command=$(printf '%q ' "$@")

socket="quillomat-check-$$"
tmux_() { tmux -u -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true' EXIT

wait_for() {
  for _ in $(seq 300); do
    if tmux_ capture-pane -p -t "$1" | grep -qF -- "$2"; then return 0; fi
    sleep 0.1
  done
  echo "the screen never showed: $2" >&2
  tmux_ capture-pane -p -t "$1" >&2
  return 1
}

# One window: type `word`, expect `result` on the lines below the prompt.
check_window() {
  local window=$1 word=$2 result=$3
  tmux_ new-window -d -t "check:$window" "env LC_ALL=C.UTF-8 TERM=tmux-256color $command"
  wait_for "check:$window" "Podaj text do konwersji:"
  tmux_ send-keys -t "check:$window" "$word" Enter
  wait_for "check:$window" "${result##*$'\n'}"

  # The start screen as a person reads it (tmux drops trailing blanks), the typed word
  # after the prompt, then the result.
  local expected actual title
  expected=$({ iconv -f CP852 -t UTF-8 "$golden_dir/start_screen.txt"
               printf '%s\n%s' "$word" "$result"; } | sed 's/ *$//')
  actual=$(tmux_ capture-pane -p -t "check:$window" | sed 's/ *$//')
  if [ "$actual" != "$expected" ]; then
    echo "typing $word: the screen differs from what was expected:" >&2
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    return 1
  fi
  title=$(tmux_ display-message -p -t "check:$window" '#{pane_title}')
  if [ "$title" != "Quillomat" ]; then
    echo "typing $word: the pane title is '$title', not 'Quillomat'" >&2
    return 1
  fi
  echo "tmux, typing $word: the screen and the title are as expected"
}

tmux_ new-session -d -s check -x 100 -y 30
check_window 1 carbon $'Gotowe!\n\nCa Rb O N'
check_window 2 żaba "Niestety znak 'ż' uniemożliwia zamianę textu :c"
