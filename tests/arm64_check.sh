#!/usr/bin/env bash
# Checks the arm64 Linux packages from the packages themselves, on this (x86_64) machine:
#   each is laid out as its x86_64 twin, its program is an aarch64 one, stripped, needing no
#   C++ runtime and no glibc newer than the build's floor, and the .deb is lintian-clean and
#   depends on that libc6;
#   the program of each, run by qemu-aarch64-static (called by name, with -L on the arm64
#   Debian 11 build tree, so that it takes that tree's dynamic loader and glibc, not the
#   machine's own arm64 libc6), answers the pipe tests of the x86_64 PROGRAM_TESTS byte for
#   byte, as the x86_64 program does;
#   on a whole arm64 Debian 11 system (tests/make_test_root.sh), the checks of
#   tests/debian_root_check.sh: the .deb installed there with apt, its program and its
#   manual run there.
# Usage: tests/arm64_check.sh PACKAGE_DIR PROGRAM_TESTS ARM64_BUILD X86_64_BUILD ARM64_TREE ARM64_ROOT
#   (for instance build/packages build/debug/tests/quillomat_program_tests
#   build/package-linux-arm64 build/package-linux build/debian11-arm64 build/debian11-arm64-root)
# Needs root, for the arm64 system.
set -euo pipefail
packages=$(realpath "$1")
program_tests=$(realpath "$2")
build=$(realpath "$3")
x86_64_build=$(realpath "$4")
tree=$(realpath "$5")
system=$(realpath "$6")
source_dir=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
# fact BUILD NAME: one line of BUILD/package_facts.sh.
fact() {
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
runner=$work/qemu-aarch64-static-runner
printf '#!/bin/sh\nexec qemu-aarch64-static -L %q "$@"\n' "$tree" >"$runner"
chmod +x "$runner"
pipe_tests() {
  QUILLOMAT_RUNNER=$runner QUILLOMAT_PROGRAM=$1 "$program_tests" --gtest_filter='Program/*' \
    --gtest_brief=1 >"$work/pipe.log" 2>&1 || { cat "$work/pipe.log" >&2; fail "the pipe tests against $1 under qemu"; }
}
# The program at $1: aarch64, stripped, no C++ runtime, glibc no newer than the floor.
check_program() {
  local header sections needed
  header=$(readelf -h "$1")
  grep -q 'Machine: *AArch64' <<<"$header" || fail "$2 is not an aarch64 program"
  readelf -d "$1" | grep -E 'NEEDED.*(libstdc\+\+|libgcc_s)' && fail "$2 needs the C++ runtime"
  sections=$(readelf -S "$1")
  grep -qE '\.symtab|\.debug' <<<"$sections" && fail "$2 is not stripped"
  needed=$(needed_glibc "$1")
  not_newer "$needed" "$glibc_floor" || fail "$2 asks for GLIBC_$needed, newer than $glibc_floor"
}
glibc_floor=$(fact "$build" glibc_floor)

echo "== the arm64 Linux tarball"
tarball=$packages/$(fact "$build" tarball)
folder=$(fact "$build" folder)
x86_64_folder=$(fact "$x86_64_build" folder)
diff <(tar -tzf "$packages/$(fact "$x86_64_build" tarball)" | sed "s|^$x86_64_folder/|$folder/|") \
  <(tar -tzf "$tarball") >&2 || fail "the tarball is not laid out as $(fact "$x86_64_build" tarball)"
mkdir "$work/tar"
tar -xzf "$tarball" -C "$work/tar"
check_program "$work/tar/$folder/bin/quillomat" bin/quillomat
pipe_tests "$work/tar/$folder/bin/quillomat"
echo "laid out as the x86_64 tarball; bin/quillomat is aarch64, asks for GLIBC_$glibc_floor at most," \
     "needs no C++ runtime, and answers byte for byte under qemu"

echo "== the arm64 Debian package"
deb=$packages/$(fact "$build" deb)
[ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || fail "the package is not for arm64"
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings"; }
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends =~ ^libc6\ \(\>=\ ([0-9.]+)\)$ ]] && not_newer "${BASH_REMATCH[1]}" "$glibc_floor" ||
  fail "the package depends on '$depends', not on libc6 $glibc_floor or older"
diff <(dpkg-deb -c "$packages/$(fact "$x86_64_build" deb)" | awk '{ print $1, $NF }') \
  <(dpkg-deb -c "$deb" | awk '{ print $1, $NF }') >&2 || fail "the package holds other files than the amd64 one"
dpkg-deb -x "$deb" "$work/root"
check_program "$work/root/usr/bin/quillomat" usr/bin/quillomat
pipe_tests "$work/root/usr/bin/quillomat"
echo "lintian is clean; the same files as the amd64 package; depends on $depends;" \
     "usr/bin/quillomat answers byte for byte under qemu"

bash "$source_dir/tests/qemu_binfmt.sh"
bash "$source_dir/tests/in_debian_root.sh" "$system" \
  bash "$source_dir/tests/debian_root_check.sh" "$packages" "$program_tests" "$build"
