#!/usr/bin/env bash
# Lets this machine run the programs of ARCH (the Debian name of one of
# packaging/architectures.txt) as its own, through qemu-user-static: mounts binfmt_misc where
# it is missing and registers qemu-NAME (qemu's name for ARCH's processor) from the line that
# Debian's qemu-user-static ships in /usr/lib/binfmt.d. With its F flag the kernel opens qemu
# once, here, so it runs inside a chroot that holds no qemu. Programs of a Debian root of
# ARCH (its dpkg, apt and their maintainer scripts, man) need it; Quillomat's own programs
# are run by calling qemu-NAME-static by name. Needs root; does nothing when qemu-NAME is
# there.
# Usage: tests/qemu_binfmt.sh ARCH
set -euo pipefail
source "$(dirname "$0")/../packaging/architectures.sh"
qemu=qemu-$(architecture_name "${1:?usage: qemu_binfmt.sh ARCH}" qemu)
binfmt=/proc/sys/fs/binfmt_misc
[ -e "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt"
if [ ! -e "$binfmt/$qemu" ]; then
  conf=/usr/lib/binfmt.d/$qemu.conf
  [ -f "$conf" ] || { echo "qemu_binfmt.sh: no $conf (apt-get install qemu-user-static)" >&2; exit 1; }
  cat "$conf" >"$binfmt/register"
fi
[ "$(head -n 1 "$binfmt/$qemu")" = enabled ] ||
  { echo "qemu_binfmt.sh: $binfmt/$qemu is registered but disabled" >&2; exit 1; }
