#!/usr/bin/env bash
# The Linux architectures of packaging/architectures.txt, for scripts (sourced) and for the
# Makefile (run):
#   architectures                    their Debian names, one a line, the build machine's first
#   architecture_name DEBIAN COLUMN  that architecture's name in COLUMN (debian, target, qemu
#                                    or processor); fails naming the known ones when DEBIAN
#                                    is not in the list
#   architecture_is_foreign DEBIAN   whether this machine runs DEBIAN's programs only by qemu
# Run as `architectures.sh FUNCTION ARGUMENT...`, it prints what the function does.
architectures_list=$(dirname "${BASH_SOURCE[0]}")/architectures.txt

architectures() {
  awk '!/^#/ && NF { print $1 }' "$architectures_list"
}

architecture_name() {
  local name
  name=$(awk -v arch="$1" -v column="$2" '
    !/^#/ && NF == 4 && $1 == arch {
      split("debian target qemu processor", columns)
      for (i = 1; i <= 4; i++) if (columns[i] == column) print $i
    }' "$architectures_list")
  if [ -z "$name" ]; then
    echo "architectures.sh: no $2 name for architecture '$1' in $architectures_list" \
         "(known: $(architectures | tr '\n' ' ' | sed 's/ $//'))" >&2
    return 1
  fi
  printf '%s\n' "$name"
}

architecture_is_foreign() {
  [ "$1" != "$(dpkg --print-architecture)" ]
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  "$@"
fi
