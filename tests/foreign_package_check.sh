#!/usr/bin/env bash
# Checks the Linux packages of ARCH, an architecture of packaging/architectures.txt that this
# machine runs only under qemu (arm64 on an amd64 machine, say), from the packages themselves:
#   each is laid out as its twin for this machine's architecture, its program is one for
#   ARCH's processor (the machine of the Debian tree's glibc), stripped, needing no C++
#   runtime and no glibc newer than the build's floor, and the .deb is lintian-clean, for
#   ARCH, and depends on that libc6;
#   the program of each, run by qemu-NAME-static (called by name, with -L on ARCH's Debian 11
#   build tree, so that it takes that tree's dynamic loader and glibc, not the machine's own
#   libc6 of ARCH), answers the pipe tests of this machine's PROGRAM_TESTS byte for byte, as
#   this machine's program does;
#   on a whole Debian 11 system of ARCH (tests/make_test_root.sh), the checks of
#   tests/debian_root_check.sh: the .deb installed there with apt, its program and its
#   manual run there.
# Usage: tests/foreign_package_check.sh ARCH PACKAGE_DIR PROGRAM_TESTS BUILD NATIVE_BUILD TREE ROOT
#   (for instance arm64 build/packages build/debug/tests/quillomat_program_tests
#   build/package-linux-arm64 build/package-linux build/debian11-arm64 build/debian11-arm64-root)
# Needs root, for the system of ARCH.
set -euo pipefail
source "$(dirname "$0")/../packaging/architectures.sh"
arch=$1
packages=$(realpath "$2")
program_tests=$(realpath "$3")
build=$(realpath "$4")
native_build=$(realpath "$5")
tree=$(realpath "$6")
system=$(realpath "$7")
source_dir=$(realpath "$(dirname "$0")/..")
qemu=qemu-$(architecture_name "$arch" qemu)-static
processor=$(architecture_name "$arch" processor)
native=$(dpkg --print-architecture)
native_processor=$(architecture_name "$native" processor)
# readelf's name for ARCH's machine, as its glibc in the tree gives it.
machine=$(readelf -h "$tree/lib/$(architecture_name "$arch" target)/libc.so.6" | sed -n 's/^ *Machine: *//p')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
# fact BUILD NAME: one line of BUILD/package_facts.sh.
fact() {
  # shellcheck disable=SC1091 # written by the build, not in the source tree
  (. "$1/package_facts.sh" && printf '%s' "${!2:?no $2 in $1/package_facts.sh}")
}
# The newest glibc symbol version that the program at $1 asks for (readelf reads any
# machine's ELF files).
needed_glibc() {
  readelf --dyn-syms -W "$1" | grep -o '@GLIBC_[0-9.]*' | sed 's/@GLIBC_//' | sort -uV | tail -n 1
}
not_newer() {
  [ "$(printf '%s\n' "$1" "$2" | sort -V | tail -n 1)" = "$2" ]
}
runner=$work/$qemu-runner
printf '#!/bin/sh\nexec %s -L %q "$@"\n' "$qemu" "$tree" >"$runner"
chmod +x "$runner"
pipe_tests() {
  QUILLOMAT_RUNNER=$runner QUILLOMAT_PROGRAM=$1 "$program_tests" --gtest_filter='Program/*' \
    --gtest_brief=1 >"$work/pipe.log" 2>&1 || { cat "$work/pipe.log" >&2; fail "the pipe tests against $1 under qemu"; }
}
# The program at $1: for ARCH's machine, stripped, no C++ runtime, glibc no newer than the
# floor.
check_program() {
  local sections needed
  [ "$(readelf -h "$1" | sed -n 's/^ *Machine: *//p')" = "$machine" ] ||
    fail "$2 is not a $processor program"
  readelf -d "$1" | grep -E 'NEEDED.*(libstdc\+\+|libgcc_s)' && fail "$2 needs the C++ runtime"
  sections=$(readelf -S "$1")
  grep -qE '\.symtab|\.debug' <<<"$sections" && fail "$2 is not stripped"
  needed=$(needed_glibc "$1")
  not_newer "$needed" "$glibc_floor" || fail "$2 asks for GLIBC_$needed, newer than $glibc_floor"
}
glibc_floor=$(fact "$build" glibc_floor)

echo "== the $arch Linux tarball"
tarball=$packages/$(fact "$build" tarball)
folder=$(fact "$build" folder)
native_folder=$(fact "$native_build" folder)
diff <(tar -tzf "$packages/$(fact "$native_build" tarball)" | sed "s|^$native_folder/|$folder/|") \
  <(tar -tzf "$tarball") >&2 || fail "the tarball is not laid out as $(fact "$native_build" tarball)"
mkdir "$work/tar"
tar -xzf "$tarball" -C "$work/tar"
check_program "$work/tar/$folder/bin/quillomat" bin/quillomat
pipe_tests "$work/tar/$folder/bin/quillomat"
echo "laid out as the $native_processor tarball; bin/quillomat is $processor, asks for GLIBC_$glibc_floor at most," \
     "needs no C++ runtime, and answers byte for byte under qemu"

echo "== the $arch Debian package"
deb=$packages/$(fact "$build" deb)
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "the package is not for $arch"
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings"; }
depends=$(dpkg-deb -f "$deb" Depends)
{ [[ $depends =~ ^libc6\ \(\>=\ ([0-9.]+)\)$ ]] && not_newer "${BASH_REMATCH[1]}" "$glibc_floor"; } ||
  fail "the package depends on '$depends', not on libc6 $glibc_floor or older"
diff <(dpkg-deb -c "$packages/$(fact "$native_build" deb)" | awk '{ print $1, $NF }') \
  <(dpkg-deb -c "$deb" | awk '{ print $1, $NF }') >&2 || fail "the package holds other files than the $native one"
dpkg-deb -x "$deb" "$work/root"
check_program "$work/root/usr/bin/quillomat" usr/bin/quillomat
pipe_tests "$work/root/usr/bin/quillomat"
echo "lintian is clean; the same files as the $native package; depends on $depends;" \
     "usr/bin/quillomat answers byte for byte under qemu"

bash "$source_dir/tests/qemu_binfmt.sh" "$arch"
bash "$source_dir/tests/in_debian_root.sh" "$system" \
  bash "$source_dir/tests/debian_root_check.sh" "$packages" "$program_tests" "$build"
