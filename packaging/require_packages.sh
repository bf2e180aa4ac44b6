#!/usr/bin/env bash
# The Debian packages that make targets need, from packaging/debian_packages.txt.
#   require_packages.sh TARGET...      fails with one line naming what those targets need and
#                                      this machine lacks
#   require_packages.sh --missing [TARGET...]   prints what those targets need and this
#                                      machine lacks, one a line
#   require_packages.sh --list [TARGET...]   prints the packages of those targets, one a line
# With no target named, --missing and --list take every target. A target without a line
# needs no packages. ${NAME} in the list stands for NAME's value in packaging/versions.env;
# ${FOREIGN_DEBIAN} and ${FOREIGN_TARGET} for each architecture of
# packaging/architectures.txt but the first, see debian_packages.txt.
set -euo pipefail
export LC_ALL=C
dir=$(dirname "$0")
list=$dir/debian_packages.txt
# shellcheck source=versions.env
. "$dir/versions.env"
# shellcheck source=architectures.sh
. "$dir/architectures.sh"

# The list's lines with ${FOREIGN_DEBIAN} and ${FOREIGN_TARGET} filled in: a line whose
# target holds them once for each other architecture, with that architecture's names; in
# any other line, a package that holds them once for each other architecture, in its place.
expanded_list() {
  local foreign=() arch target packages package
  for arch in $(architectures | tail -n +2); do
    foreign+=("$arch:$(architecture_name "$arch" target | tr _ -)")
  done
  sed -e 's/#.*//' "$list" | while IFS=: read -r target packages; do
    # shellcheck disable=SC2016 # the list's own ${FOREIGN_...} placeholders, here and below
    if [[ $target == *'${FOREIGN_'* ]]; then
      for arch in "${foreign[@]}"; do
        fill "$arch" "$target:$packages"
        echo
      done
    else
      printf '%s:' "$target"
      for package in $packages; do
        # shellcheck disable=SC2016
        if [[ $package == *'${FOREIGN_'* ]]; then
          for arch in "${foreign[@]}"; do
            printf ' '
            fill "$arch" "$package"
          done
        else
          printf ' %s' "$package"
        fi
      done
      echo
    fi
  done
}
# fill DEBIAN:TARGET TEXT: TEXT with that architecture's names in place of the placeholders.
# shellcheck disable=SC2016 # the list's own placeholders
fill() {
  local text=${2//'${FOREIGN_DEBIAN}'/${1%%:*}}
  printf '%s' "${text//'${FOREIGN_TARGET}'/${1#*:}}"
}

packages_of() {
  local wanted=" $* " target packages package name
  expanded_list | while IFS=: read -r target packages; do
    [ -n "$target" ] || continue
    if [ "$wanted" = "  " ] || [[ "$wanted" == *" $target "* ]]; then
      for package in $packages; do
        while [[ $package =~ \$\{([A-Z0-9_]+)\} ]]; do
          name=${BASH_REMATCH[1]}
          package=${package/"${BASH_REMATCH[0]}"/${!name:?"$name is not in $dir/versions.env"}}
        done
        printf '%s\n' "$package"
      done
    fi
  done | sort -u
}

# What dpkg has installed, and what those packages provide: a nodejs from elsewhere than
# Debian may bring npm with it, and conflict with Debian's npm package. A package of another
# architecture is named as apt names it, libc6:arm64: dpkg-query's ${binary:Package} gives
# that name, and adds ":amd64" to the machine's own architecture's package where another
# architecture has the same package installed, which is taken off again.
installed() {
  dpkg-query -W -f='${db:Status-Status} ${binary:Package} ${Provides}\n' 2>/dev/null |
    awk -v native=":$(dpkg --print-architecture)" '$1 == "installed" {
           sub(native "$", "", $2)
           for (i = 2; i <= NF; i++) {
             sub(/,$/, "", $i)
             if ($i !~ /^\(/ && $i !~ /\)$/) print $i
           }
         }' |
    sort -u
}

missing() {
  # Away from Debian (no dpkg) there is nothing to check against.
  command -v dpkg-query >/dev/null || return 0
  local needed
  needed=$(packages_of "$@")
  comm -23 <(printf '%s\n' "$needed") <(installed) | grep . || true
}

case "${1:-}" in
  --list)
    shift
    packages_of "$@"
    ;;
  --missing)
    shift
    missing "$@"
    ;;
  *)
    absent=$(missing "$@")
    if [ -n "$absent" ]; then
      absent=$(printf '%s' "$absent" | tr '\n' ' ')
      # apt finds a package of another architecture (libc6:arm64) only once dpkg takes that
      # architecture and apt has read its package lists.
      install=""
      # shellcheck disable=SC2086 # one package a word
      for foreign in $(printf '%s\n' $absent | sed -n 's/^[^:]*:\([a-z0-9]*\)$/\1/p' | sort -u); do
        install+="dpkg --add-architecture $foreign && "
      done
      [ -z "$install" ] || install+="apt-get update && "
      echo "make $* needs these Debian packages, which are not installed: $absent" \
           "(${install}apt-get install $absent)" >&2
      exit 1
    fi
    ;;
esac
