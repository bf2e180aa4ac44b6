#!/usr/bin/env bash
# Checks the Linux packages of one build (LINUX_BUILD's package_facts.sh names them) on a
# Debian system, in the copy of it that tests/in_debian_root.sh makes:
#   the tarball, unpacked in /opt there: its program through the pipe tests of PROGRAM_TESTS,
#   which compare every byte, each run in that root by chroot; then the same program in
#   tmux in that root, in its C.UTF-8 locale, so that the system's C library turns the text
#   into the terminal's characters (tests/tmux_check.sh);
#   the .deb, installed there with apt from the Debian mirror: its program through the pipe
#   tests, and its manual with `man --warnings quillomat`, which shows the page and nothing
#   on standard error;
#   with --lintian, the system's lintian, installed there, with --pedantic and its
#   informational tags: it may report no tag that this machine's lintian does not.
# On a system of another architecture than this machine's (packaging/architectures.txt),
# its own programs (apt, dpkg, tmux, man) run under qemu through binfmt_misc
# (tests/qemu_binfmt.sh), and Quillomat's program through qemu-NAME-static, called by name.
# Usage: tests/in_debian_root.sh TREE bash tests/debian_root_check.sh [--lintian] PACKAGE_DIR PROGRAM_TESTS LINUX_BUILD
set -euo pipefail
lintian=false
if [ "$1" = --lintian ]; then
  lintian=true
  shift
fi
packages=$(realpath "$1")
program_tests=$(realpath "$2")
linux_build=$(realpath "$3")
source_dir=$(realpath "$(dirname "$0")/..")
root=${QUILLOMAT_ROOT:?run by tests/in_debian_root.sh}
logs=$root/..

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
fact() {
  # shellcheck disable=SC1091 # written by the build, not in the source tree
  (. "$linux_build/package_facts.sh" && printf '%s' "${!1:?no $1 in $linux_build/package_facts.sh}")
}
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"
}
# Installs packages in the root with apt, from the mirror in its sources.list.
apt_install() {
  { in_root apt-get update -q >"$logs/apt.log" 2>&1 &&
    in_root DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@" \
      >>"$logs/apt.log" 2>&1; } ||
    { cat "$logs/apt.log" >&2; fail "apt-get install $* on $system"; }
}

arch=$(in_root dpkg --print-architecture)
system="Debian $(cat "$root/etc/debian_version") ($arch)"
# The pipe tests start each program through this runner, in the root.
runner=$logs/in_root
source "$source_dir/packaging/architectures.sh"
if architecture_is_foreign "$arch"; then
  qemu=qemu-$(architecture_name "$arch" qemu)-static
  cp "$(command -v "$qemu")" "$root/usr/bin/"
  runner=$logs/$qemu-in-root
  printf '#!/bin/sh\nexec chroot %q /usr/bin/%s "$@"\n' "$root" "$qemu" >"$runner"
  chmod +x "$runner"
fi
pipe_tests() {
  QUILLOMAT_RUNNER=$runner QUILLOMAT_PROGRAM=$1 \
    "$program_tests" --gtest_filter='Program/*' --gtest_brief=1 >"$logs/pipe.log" 2>&1 ||
    { cat "$logs/pipe.log" >&2; fail "the pipe tests against $1 on $system"; }
}

echo "== the Linux tarball on $system, glibc $(in_root ldd --version | sed -n '1s/.* //p')"
folder=$(fact folder)
cp "$packages/$(fact tarball)" "$root/tmp/"
in_root tar -xzf "/tmp/$(fact tarball)" -C /opt
program=/opt/$folder/bin/quillomat
pipe_tests "$program"
echo "$program answers byte for byte"

deb=$(fact deb)
cp "$packages/$deb" "$root/tmp/"
apt_install tmux man-db "/tmp/$deb"

mkdir "$root/tmp/check"
cp -r "$source_dir/tests/tmux_check.sh" "$source_dir/tests/golden" "$root/tmp/check/"
in_root LANG=C.UTF-8 bash /tmp/check/tmux_check.sh /tmp/check/golden "$program"

# shellcheck disable=SC2016 # dpkg-query's own ${Field} placeholders, here and below
[ "$(in_root dpkg-query -W -f='${Status}' quillomat)" = 'install ok installed' ] ||
  fail "apt did not install quillomat"
pipe_tests /usr/bin/quillomat
page=$(in_root LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -P cat quillomat 2>"$logs/man.log") ||
  fail "man quillomat: $(cat "$logs/man.log")"
[ ! -s "$logs/man.log" ] || fail "man --warnings quillomat on $system: $(cat "$logs/man.log")"
grep -q 'spell a word with the symbols of the chemical elements' <<<"$page" ||
  fail "man quillomat shows no page of quillomat: $page"
bash "$source_dir/tests/man_header_check.sh" "$(fact version)" <<<"$page" || fail "man quillomat on $system"
# shellcheck disable=SC2016
echo "apt installs $deb, depending on $(in_root dpkg-query -W -f='${Depends}' quillomat);" \
     "/usr/bin/quillomat answers byte for byte; man quillomat shows its page, without warnings"

if $lintian; then
  apt_install lintian
  # Tags, one "severity tag" a line, of this machine's lintian and of the system's.
  tags() { sed -n 's/^\([A-Z]\): [^:]*: \([^ ]*\).*/\1 \2/p' | LC_ALL=C sort -u; }
  lintian --pedantic --display-info "$packages/$deb" 2>/dev/null | tags >"$logs/tags.here" || true
  in_root lintian --pedantic --display-info "/tmp/$deb" >"$logs/lintian.log" 2>&1 || true
  tags <"$logs/lintian.log" >"$logs/tags.there"
  beyond=$(LC_ALL=C comm -13 "$logs/tags.here" "$logs/tags.there")
  [ -z "$beyond" ] || { cat "$logs/lintian.log" >&2; fail "lintian --pedantic on $system reports $beyond"; }
  # shellcheck disable=SC2016
  echo "lintian $(in_root dpkg-query -W -f='${Version}' lintian) --pedantic reports no tag beyond" \
       "this machine's: $(tr '\n' ' ' <"$logs/tags.there")"
fi
echo "the Linux packages ($arch) check out on $system"
