#!/usr/bin/env bash
# Builds the release packages twice, with `make package` in two clones of the last commit
# made one after the other, at different paths (the second with a space in it, on tmpfs
# where there is one, so that the file system lists folders in another order) and with a
# different time zone and umask each, and checks that both give the same packages bit for bit. Where a package differs,
# diffoscope shows how.
# With RELEASED, the folder of a release (its SHA256SUMS and BUILD-RECORD), the trees and this
# machine's build tools are first compared with the release's record, and each package that
# differs is named (packaging/build_record.sh); then both builds must give the release's
# SHA256SUMS.
# Usage: tests/reproducible_check.sh VARIABLE=TREE... [RELEASED]
#   the Debian 11 trees both builds use, each as the make variable that names it, one for
#   each architecture of packaging/architectures.txt: LINUX_SYSROOT=build/debian11
#   LINUX_ARM64_SYSROOT=build/debian11-arm64
set -euo pipefail
source_dir=$(realpath "$(dirname "$0")/..")
trees=()
tree_variables=()
while [[ ${1:-} == *=* ]]; do
  trees+=("$(realpath -m "${1#*=}")")
  tree_variables+=("${1%%=*}=${trees[-1]}")
  shift
done
released=${1:+$(realpath "$1")}
if [ -n "$released" ]; then
  bash "$source_dir/packaging/build_record.sh" compare "$released/BUILD-RECORD" "${trees[@]}"
  echo "the build trees and tools are those of the release's BUILD-RECORD"
fi
work=$(mktemp -d /tmp/quillomat-reproducible.XXXXXX)
other=$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo /tmp )/quillomat reproducible.XXXXXX")
trap 'rm -rf "$work" "$other"' EXIT

# build CLONE TZ UMASK: the packages of a fresh clone at CLONE, built under that time zone
# and umask.
build() {
  local clone=$1
  mkdir -p "$(dirname "$clone")"
  echo "make package in $clone, TZ=$2, umask $3"
  (umask "$3" && git clone -q "$source_dir" "$clone" &&
    cd "$clone" && TZ=$2 make package "${tree_variables[@]}") >"$clone.log" 2>&1 ||
    { tail -n 30 "$clone.log" >&2; echo "FAILED: make package in $clone (log above)" >&2; exit 1; }
}
build "$work/first" Pacific/Kiritimati 0002
build "$other/second/some where/deeper" America/St_Johns 0077

first=$work/first/build/packages
second="$other/second/some where/deeper/build/packages"
if cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS" &&
  diff <(ls "$first") <(ls "$second") >/dev/null; then
  echo "both builds give the same packages, bit for bit:"
  cat "$first/SHA256SUMS"
  if [ -n "$released" ]; then
    diff "$released/SHA256SUMS" "$first/SHA256SUMS" >&2 ||
      { echo "FAILED: the packages differ from the release's (above)" >&2; exit 1; }
    echo "and they are the release's, bit for bit"
  fi
  exit 0
fi
echo "FAILED: the two builds give different packages" >&2
diff "$first/SHA256SUMS" "$second/SHA256SUMS" >&2 || true
for package in $({ ls "$first"; ls "$second"; } | grep -vx SHA256SUMS | sort -u); do
  cmp -s "$first/$package" "$second/$package" || diffoscope "$first/$package" "$second/$package" >&2 || true
done
exit 1
