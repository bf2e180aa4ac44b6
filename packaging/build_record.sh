#!/usr/bin/env bash
# The record of what built the packages: every package and version in each Debian tree the
# Linux programs are built against, and the versions of this machine's compilers and tools
# that the packages' bytes depend on, as Debian names them. `make package` writes it beside
# SHA256SUMS, which lists it too; a later rebuild compares its trees and tools against it and
# names each package that differs, before it compares bytes.
#   build_record.sh write RECORD TREE...     writes RECORD
#   build_record.sh compare RECORD TREE...   fails naming each difference from RECORD
#   build_record.sh commit                   prints the commit, as the record names it
# A line is "commit ID", the commit the packages were built from ("-modified" after it when
# the clone held changes not committed, "unknown" away from git), "tree ARCH PACKAGE VERSION"
# (ARCH the tree's architecture) or "host PACKAGE VERSION". TREE is a tree of
# packaging/make_sysroot.sh.
set -euo pipefail
source "$(dirname "$0")/versions.env"
source "$(dirname "$0")/architectures.sh"
mode=$1
record=${2:-}
shift $(($# < 2 ? $# : 2))

# What builds the packages: the Linux programs' compiler and linkers (Debian's
# binutils-TRIPLE for each architecture, "_" written "-"), the Windows cross compiler,
# emscripten, esbuild and node for the page, and the tools that pack and compress.
host_packages=("clang-$QUILLOMAT_CLANG_MAJOR" "libclang-common-$QUILLOMAT_CLANG_MAJOR-dev")
for arch in $(architectures); do
  host_packages+=("binutils-$(architecture_name "$arch" target | tr _ -)")
done
host_packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
                emscripten esbuild nodejs cmake ninja-build dpkg-dev gzip python3)

# The commit of the source tree this script is in.
commit() {
  local source_dir id
  source_dir=$(dirname "$0")/..
  if id=$(git -C "$source_dir" rev-parse --verify -q HEAD 2>/dev/null); then
    [ -z "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ] || id+=-modified
    echo "$id"
  else
    echo unknown
  fi
}

# The lines of the record for this commit, this machine and these trees, sorted.
lines() {
  local tree packages
  echo "commit $(commit)"
  dpkg-query -W -f='${binary:Package} ${Version}\n' "${host_packages[@]}" | sed 's/^/host /'
  for tree in "$@"; do
    if [ -f "$tree/.packages" ]; then
      packages=$(cat "$tree/.packages")
    else
      packages=$(dpkg-query --admindir="$tree/var/lib/dpkg" -W -f='${Package} ${Version} ${Architecture}\n')
    fi
    awk -v arch="$(awk '$1 == "libc6" { print $3 }' <<<"$packages")" \
      '{ print "tree " arch " " $1 " " $2 }' <<<"$packages"
  done | LC_ALL=C sort
}

case $mode in
  commit)
    commit
    ;;
  write)
    {
      echo "# What built the packages beside this file: the commit of Quillomat, and the packages"
      echo "# and versions of each Debian tree the Linux programs are built against and of the"
      echo "# machine's build tools."
      lines "$@"
    } >"$record"
    ;;
  compare)
    # Each name (the first words of a line) whose version differs, is missing, or is new.
    LC_ALL=C join -a 1 -a 2 -e '(none)' -o 0,1.2,2.2 \
      <(grep -v '^#' "$record" | awk '{ v = $NF; $NF = ""; sub(/ $/, ""); gsub(/ /, ":"); print $0, v }' | LC_ALL=C sort) \
      <(lines "$@" | awk '{ v = $NF; $NF = ""; sub(/ $/, ""); gsub(/ /, ":"); print $0, v }' | LC_ALL=C sort) |
      awk '$2 != $3 { gsub(/:/, " ", $1); print $1 ": " $2 " in the record, " $3 " here"; bad = 1 }
           END { exit bad }' ||
      { echo "FAILED: this machine's build trees or tools differ from $record (above)" >&2; exit 1; }
    ;;
  *)
    echo "build_record.sh: write or compare, not '$mode'" >&2
    exit 1
    ;;
esac
