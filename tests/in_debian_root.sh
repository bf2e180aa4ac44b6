#!/usr/bin/env bash
# Runs a check in a copy of a Debian tree (a build tree of packaging/make_sysroot.sh or a
# system of tests/make_test_root.sh), with /proc and /dev mounted in it, in a mount namespace
# of its own, so that nothing is mounted outside it; the copy is removed at the end and the
# tree itself is left as it was.
# Usage: tests/in_debian_root.sh TREE COMMAND...
# COMMAND finds the copy in QUILLOMAT_ROOT, and beside it $QUILLOMAT_ROOT/../in_root, which
# runs a command there by chroot (the pipe tests' runner), with room for its logs.
# Needs root.
set -euo pipefail
tree=$(realpath "$1")
shift
if [ "${QUILLOMAT_ROOT:-}" ]; then
  mount -t proc proc "$QUILLOMAT_ROOT/proc"
  mount --rbind /dev "$QUILLOMAT_ROOT/dev"
  printf '#!/bin/sh\nexec chroot %q "$@"\n' "$QUILLOMAT_ROOT" >"$QUILLOMAT_ROOT/../in_root"
  chmod +x "$QUILLOMAT_ROOT/../in_root"
  exec "$@"
fi
work=$(mktemp -d /tmp/quillomat-root.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -a "$tree" "$work/root"
# The mounts live and end with the namespace: removing the copy afterwards touches only its
# own files.
QUILLOMAT_ROOT=$work/root unshare --mount --propagation private -- bash "$0" "$tree" "$@"
