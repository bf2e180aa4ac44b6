#!/usr/bin/env bash
# The Debian packages that make targets need, from packaging/debian_packages.txt.
#   require_packages.sh TARGET...      fails with one line naming what those targets need and
#                                      this machine lacks
#   require_packages.sh --list [TARGET...]   prints the packages of those targets (of every
#                                      target when none is named), one a line
# A target without a line needs no packages.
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

# Away from Debian (no dpkg) there is nothing to check against.
command -v dpkg-query >/dev/null || exit 0
mapfile -t needed < <(packages_of "$@")
((${#needed[@]} > 0)) || exit 0
# One dpkg-query for all of them: a package it does not know is a package not installed.
# A package of another architecture is named as apt names it, libc6:arm64: dpkg-query's
# ${binary:Package} gives that name, and the machine's own architecture's name with
# ":amd64" added where another architecture has the same package installed.
native=$(dpkg --print-architecture)
mapfile -t missing < <(dpkg-query -W -f='${db:Status-Status} ${binary:Package}\n' "${needed[@]}" 2>/dev/null |
                       awk -v native=":$native" '$1 == "installed" { sub(native "$", "", $2); print $2 }' |
                       sort -u |
                       comm -13 - <(printf '%s\n' "${needed[@]}"))
if ((${#missing[@]} > 0)); then
  echo "make $* needs these Debian packages, which are not installed: ${missing[*]}" \
       "(apt-get install ${missing[*]})" >&2
  exit 1
fi
