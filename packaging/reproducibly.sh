#!/usr/bin/env bash
# Runs a command (a build, a CPack run) so that the packages it makes depend on the source
# alone, not on where, when or by whom it runs: every time stamp is the last commit's time
# (SOURCE_DATE_EPOCH; without git, the date of the Debian changelog's entry), dates are UTC,
# and files are packed with modes 0644 and 0755.
# Usage: reproducibly.sh COMMAND...
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd -P)

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  # Only the commit of this tree itself counts, not that of a repository around a copy of it.
  if [ "$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null)" = "$source_dir" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct)
  else
    # The trailer line of the entry: " -- maintainer  date".
    released=$(sed -n 's/^ -- .*  \(.*[^ ]\) *$/\1/p' "$source_dir/packaging/debian/changelog.in" | head -n 1)
    SOURCE_DATE_EPOCH=$(date -d "${released:?no date in packaging/debian/changelog.in}" +%s)
  fi
fi
export SOURCE_DATE_EPOCH
export TZ=UTC
umask 022
exec "$@"
