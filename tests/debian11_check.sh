#!/usr/bin/env bash
# Checks the Linux packages on Debian 11 (glibc 2.31), the oldest system CI runs them on, in
# a copy of the Debian 11 tree that the release is built against (packaging/make_sysroot.sh):
#   the tarball, unpacked in /opt there: its program through the pipe tests of PROGRAM_TESTS,
#   which compare every byte, each run in that root by chroot; then the same program in
#   tmux in that root, in its C.UTF-8 locale, so that Debian 11's C library turns the text
#   into the terminal's characters (tests/tmux_check.sh);
#   the .deb, installed there with apt from the Debian mirror: its program through the pipe
#   tests, and its manual with `man quillomat`.
# Usage: tests/debian11_check.sh PACKAGE_DIR PROGRAM_TESTS LINUX_BUILD DEBIAN11_TREE
#   (for instance build/packages build/debug/tests/quillomat_program_tests build/package-linux
#   build/debian11)
# Needs root. The copy mounts /proc and /dev in a mount namespace of its own, so nothing is
# mounted outside it, and it is removed at the end; the tree itself is left as it was.
set -euo pipefail
packages=$(realpath "$1")
program_tests=$(realpath "$2")
linux_build=$(realpath "$3")
tree=$(realpath "$4")
source_dir=$(realpath "$(dirname "$0")/..")

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Inside the mount namespace: the checks themselves, in the copy that QUILLOMAT_DEBIAN11_ROOT names.
if [ "${QUILLOMAT_DEBIAN11_ROOT:-}" ]; then
  root=$QUILLOMAT_DEBIAN11_ROOT
  fact() {
    (. "$linux_build/package_facts.sh" && printf '%s' "${!1:?no $1 in $linux_build/package_facts.sh}")
  }
  in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"
  }
  pipe_tests() {
    QUILLOMAT_RUNNER=$root/../in_root QUILLOMAT_PROGRAM=$1 \
      "$program_tests" --gtest_filter='Program/*' --gtest_brief=1 >"$root/../pipe.log" 2>&1 ||
      { cat "$root/../pipe.log" >&2; fail "the pipe tests against $1 on Debian 11"; }
  }

  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  # The pipe tests start each program through this runner.
  printf '#!/bin/sh\nexec chroot %q "$@"\n' "$root" >"$root/../in_root"
  chmod +x "$root/../in_root"

  echo "== the Linux tarball on Debian 11 ($(cat "$root/etc/debian_version"), glibc $(in_root ldd --version | sed -n '1s/.* //p'))"
  folder=$(fact folder)
  cp "$packages/$(fact tarball)" "$root/tmp/"
  in_root tar -xzf "/tmp/$(fact tarball)" -C /opt
  program=/opt/$folder/bin/quillomat
  pipe_tests "$program"
  echo "$program answers byte for byte"

  deb=$(fact deb)
  cp "$packages/$deb" "$root/tmp/"
  in_root apt-get update -q >"$root/../apt.log" 2>&1 &&
    in_root DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      tmux man-db "/tmp/$deb" >>"$root/../apt.log" 2>&1 ||
    { cat "$root/../apt.log" >&2; fail "apt-get install tmux man-db /tmp/$deb on Debian 11"; }

  mkdir "$root/tmp/check"
  cp -r "$source_dir/tests/tmux_check.sh" "$source_dir/tests/golden" "$root/tmp/check/"
  in_root LANG=C.UTF-8 bash /tmp/check/tmux_check.sh /tmp/check/golden "$program"

  [ "$(in_root dpkg-query -W -f='${Status}' quillomat)" = 'install ok installed' ] ||
    fail "apt did not install quillomat"
  pipe_tests /usr/bin/quillomat
  page=$(in_root LC_ALL=C.UTF-8 MANWIDTH=80 man -P cat quillomat 2>&1) || fail "man quillomat: $page"
  grep -q 'spell a word with the symbols of the chemical elements' <<<"$page" ||
    fail "man quillomat shows no page of quillomat: $page"
  echo "apt installs $deb, depending on $(in_root dpkg-query -W -f='${Depends}' quillomat);" \
       "/usr/bin/quillomat answers byte for byte; man quillomat shows its page"

  umount -R "$root/dev"
  umount "$root/proc"
  exit 0
fi

work=$(mktemp -d /tmp/quillomat-debian11.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -a "$tree" "$work/root"
# The mounts live and end with the namespace: removing the copy afterwards touches only its
# own files.
QUILLOMAT_DEBIAN11_ROOT=$work/root unshare --mount --propagation private -- \
  bash "$0" "$packages" "$program_tests" "$linux_build" "$tree"
echo "the Linux packages check out on Debian 11"
