#!/usr/bin/env bash
# The Debian packages that make targets need, from packaging/debian_packages.txt.
#   require_packages.sh TARGET...      fails with one line naming what those targets need and
#                                      this machine lacks, before any build starts
#   require_packages.sh --list [TARGET...]   prints the packages of those targets (of every
#                                      target when none is named), one a line
set -euo pipefail
list=$(dirname "$0")/debian_packages.txt

packages_of() {
  local wanted=" $* "
  sed -e 's/#.*//' "$list" | while IFS=: read -r target packages; do
    [ -n "$target" ] || continue
    if [ "$wanted" = "  " ] || [[ "$wanted" == *" $target "* ]]; then
      printf '%s\n' $packages
    fi
  done | sort -u
}

if [ "${1:-}" = "--list" ]; then
  shift
  packages_of "$@"
  exit 0
fi

missing=()
for package in $(packages_of "$@"); do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
if ((${#missing[@]} > 0)); then
  echo "make $* needs these Debian packages, which are not installed: ${missing[*]}" \
       "(apt-get install ${missing[*]})" >&2
  exit 1
fi
