#!/usr/bin/env bash
# Makes a minimal Debian system for the package checks to install a package in and run it:
# debootstrap's minbase variant of SUITE for ARCH, from the Debian mirror that apt uses here
# (DEBIAN_MIRROR names another). An arm64 system is made by its own programs, run under qemu
# (tests/qemu_binfmt.sh), in debootstrap's second stage.
# Usage: make_test_root.sh DIR ARCH SUITE   (needs root and debootstrap)
# Does nothing when DIR is already complete; DIR/.packages lists its packages, one
# "name version architecture" a line. The checks copy the system and leave DIR as it is.
set -euo pipefail
source "$(dirname "$0")/../packaging/debian_tree.sh"
root=$(realpath -m "$1")
arch=$2
suite=$3
claim_tree make_test_root.sh "$root"
mirror=$(debian_mirror make_test_root.sh)

partial=$root.partial
rm -rf "$partial"
echo "make_test_root.sh: Debian $suite ($arch) from $mirror into $root"
log=$partial.log
fail() { tail -n 20 "$log" >&2; echo "make_test_root.sh: $* failed (log: $log)" >&2; exit 1; }
if [ "$arch" = "$(dpkg --print-architecture)" ]; then
  debootstrap --variant=minbase --arch="$arch" "$suite" "$partial" "$mirror" >"$log" 2>&1 || fail debootstrap
else
  bash "$(dirname "$0")/qemu_binfmt.sh" "$arch"
  debootstrap --foreign --variant=minbase --arch="$arch" "$suite" "$partial" "$mirror" >"$log" 2>&1 ||
    fail "debootstrap's first stage"
  # The second stage mounts /proc and more in the tree: in a mount namespace of its own, so
  # that they go with it.
  unshare --mount --propagation private -- chroot "$partial" /debootstrap/debootstrap --second-stage \
    >>"$log" 2>&1 || fail "debootstrap's second stage (under qemu)"
fi
# apt in the checks reads the suite's package lists from the same mirror.
echo "deb $mirror $suite main" >"$partial/etc/apt/sources.list"
rm -f "$partial"/var/cache/apt/archives/*.deb
dpkg-query --admindir="$partial/var/lib/dpkg" -W -f='${Package} ${Version} ${Architecture}\n' |
  LC_ALL=C sort >"$partial/.packages"
touch "$partial/.complete"
rm -f "$log"
mv "$partial" "$root"
