#!/usr/bin/env bash
# Makes the Debian tree that a released Linux program is built against, so that it runs on
# every distribution with glibc 2.17 or later: the headers and stubs of the glibc of the
# suite that packaging/versions.env names (Debian 11), with that suite's GCC 10 libstdc++ and
# libgcc, from the Debian mirror that apt uses here (DEBIAN_MIRROR names another). The
# package checks copy the same tree to test the packages in.
# Usage: make_sysroot.sh [DIR [ARCH]]   (build/debian11 and the first architecture by
#   default; needs root and debootstrap)
# ARCH is the Debian name of one of packaging/architectures.txt. The tree of another
# architecture than this machine's is made without running any of its programs (the packages
# are only unpacked, as in debootstrap's first stage), and without dev/ptmx, so that qemu run
# with -L on this tree opens the machine's own /dev/ptmx.
# Does nothing when DIR is already complete. DIR/.packages lists the tree's packages, one
# "name version architecture" a line.
set -euo pipefail
source "$(dirname "$0")/versions.env"
source "$(dirname "$0")/debian_tree.sh"
source "$(dirname "$0")/architectures.sh"
root=$(realpath -m "${1:-$(dirname "$0")/../build/debian11}")
arch=${2:-$(architectures | head -n 1)}
architecture_name "$arch" debian >/dev/null
claim_tree make_sysroot.sh "$root"
mirror=$(debian_mirror make_sysroot.sh)

# Built beside its final place and moved there whole, so that a tree found under DIR is
# always complete.
partial=$root.partial
rm -rf "$partial"
echo "make_sysroot.sh: Debian $QUILLOMAT_SYSROOT_SUITE ($arch) from $mirror into $root"
includes=libc6-dev,libstdc++-10-dev,libgcc-10-dev
if ! architecture_is_foreign "$arch"; then
  debootstrap --variant=minbase --arch="$arch" --include=$includes \
    "$QUILLOMAT_SYSROOT_SUITE" "$partial" "$mirror" >"$partial.log" 2>&1 ||
    { tail -n 20 "$partial.log" >&2; echo "make_sysroot.sh: debootstrap failed (log: $partial.log)" >&2; exit 1; }
  dpkg-query --admindir="$partial/var/lib/dpkg" -W -f='${Package} ${Version} ${Architecture}\n' |
    LC_ALL=C sort >"$partial/.packages"
else
  # The first stage unpacks the essential packages and leaves the rest, the -dev ones among
  # them, in var/cache/apt/archives: every one of them unpacked is the whole tree a compiler
  # needs. (The second stage, which would configure them, runs the tree's programs.)
  debootstrap --foreign --variant=minbase --arch="$arch" --include=$includes \
    "$QUILLOMAT_SYSROOT_SUITE" "$partial" "$mirror" >"$partial.log" 2>&1 ||
    { tail -n 20 "$partial.log" >&2; echo "make_sysroot.sh: debootstrap failed (log: $partial.log)" >&2; exit 1; }
  for deb in "$partial"/var/cache/apt/archives/*.deb; do
    dpkg-deb -x "$deb" "$partial"
    # shellcheck disable=SC2016 # dpkg-deb's own ${Field} placeholders
    dpkg-deb --show --showformat='${Package} ${Version} ${Architecture}\n' "$deb"
  done | LC_ALL=C sort >"$partial/.packages"
  rm -f "$partial/dev/ptmx"
fi
rm -f "$partial"/var/cache/apt/archives/*.deb

# Absolute links (libm.so -> /lib/x86_64-linux-gnu/libm.so.6, say) would point into this
# machine's own tree and link its libraries: each becomes relative, within the tree.
find "$partial" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
  inside=${link#"$partial"}
  ln -sfn "$(realpath -s -m --relative-to="$(dirname "$inside")" "$(readlink "$link")")" "$link"
done

touch "$partial/.complete"
rm -f "$partial.log"
mv "$partial" "$root"
