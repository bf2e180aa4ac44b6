#!/usr/bin/env bash
# Lets this machine run aarch64 programs as its own, through qemu-user-static: mounts
# binfmt_misc where it is missing and registers qemu-aarch64 from the line that Debian's
# qemu-user-static ships in /usr/lib/binfmt.d. With its F flag the kernel opens qemu once,
# here, so it runs inside a chroot that holds no qemu. Programs of an arm64 Debian root (its
# dpkg, apt and their maintainer scripts, man) need it; Quillomat's own programs are run by
# calling qemu-aarch64-static by name. Needs root; does nothing when qemu-aarch64 is there.
set -euo pipefail
binfmt=/proc/sys/fs/binfmt_misc
[ -e "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt"
if [ ! -e "$binfmt/qemu-aarch64" ]; then
  conf=/usr/lib/binfmt.d/qemu-aarch64.conf
  [ -f "$conf" ] || { echo "qemu_binfmt.sh: no $conf (apt-get install qemu-user-static)" >&2; exit 1; }
  cat "$conf" >"$binfmt/register"
fi
[ "$(head -n 1 "$binfmt/qemu-aarch64")" = enabled ] ||
  { echo "qemu_binfmt.sh: $binfmt/qemu-aarch64 is registered but disabled" >&2; exit 1; }
