#!/usr/bin/env bash
# Builds the source tree the way a distribution's packaging, a vcpkg or Conan recipe or a new
# user does, without the presets: a plain configure with CMake's default generator, a build,
# every test, and `DESTDIR=... cmake --install`; then checks that the staged prefix holds
# exactly the program, the man page, the documents, the converter's library and headers and
# its CMake package, and that tests/consumer finds that package with
# find_package(quillomat 1.0 CONFIG REQUIRED), builds and runs; and that tests/consumer,
# pulling the tree in with add_subdirectory and QUILLOMAT_INSTALL set, installs the
# converter's package alone.
# Usage: tests/plain_build_check.sh
#   here, with this machine's CMake and compiler; or
#   tests/in_debian_root.sh TREE bash tests/plain_build_check.sh
#   in a copy of a Debian tree (build/debian11), with that system's own CMake, g++ and
#   GoogleTest, which apt installs there first.
set -euo pipefail
source_dir=$(realpath "$(dirname "$0")/..")

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

if [ -n "${QUILLOMAT_ROOT:-}" ]; then
  root=$QUILLOMAT_ROOT
  logs=$root/..
  in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"
  }
  system="Debian $(cat "$root/etc/debian_version")"
  { in_root apt-get update -q >"$logs/apt.log" 2>&1 &&
    in_root DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      cmake make g++ libgtest-dev locales >>"$logs/apt.log" 2>&1; } ||
    { cat "$logs/apt.log" >&2; fail "apt-get install on $system"; }
  # The tree as a clone holds it: what git tracks, and any file not yet added, without the
  # build folders.
  mkdir "$root/tmp/quillomat"
  if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
      (cd "$source_dir" && xargs -0 tar -cf - --no-recursion --ignore-failed-read) |
      tar -xf - -C "$root/tmp/quillomat"
  else
    tar -cf - -C "$source_dir" --exclude=./build --exclude=./web/node_modules . |
      tar -xf - -C "$root/tmp/quillomat"
  fi
  echo "== the plain build on $system: $(in_root cmake --version | head -n 1), $(in_root g++ --version | head -n 1)"
  in_root bash /tmp/quillomat/tests/plain_build_check.sh
  exit
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=$work/build
stage=$work/stage
log=$work/build.log
# step WHAT COMMAND...: runs COMMAND into the log, and shows the log when it fails.
step() {
  local what=$1
  shift
  "$@" >>"$log" 2>&1 || { tail -n 60 "$log" >&2; fail "$what"; }
}

echo "== configure, build, test and install without a preset, with $(cmake --version | head -n 1)"
# The default generator, whatever the environment names.
unset CMAKE_GENERATOR
step "configuring" cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release
step "building" cmake --build "$build" -j "$(nproc)"
# shellcheck disable=SC2016 # expanded by the inner bash
step "the tests" bash -c 'cd "$1" && ctest -j "$(nproc)" --output-on-failure' - "$build"
grep -E '^[0-9]+% tests passed' "$log" | tail -n 1
step "installing" env DESTDIR="$stage" cmake --install "$build"

prefix=$stage/usr/local
installed=$(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)
expected="bin/quillomat
include/quillomat/conversion/converter.h
include/quillomat/conversion/element_symbols.h
lib/cmake/quillomat/quillomatConfig.cmake
lib/cmake/quillomat/quillomatConfigVersion.cmake
lib/cmake/quillomat/quillomatTargets-release.cmake
lib/cmake/quillomat/quillomatTargets.cmake
lib/libquillomat_conversion.a
share/doc/quillomat/LICENSE
share/doc/quillomat/README.md
share/man/man1/quillomat.1.gz"
[ "$installed" = "$expected" ] ||
  fail "DESTDIR=... cmake --install put these files under /usr/local:
$installed
and not these:
$expected"
[ -z "$(cd "$stage" && find . -type f ! -path './usr/local/*')" ] || fail "cmake --install wrote outside its prefix"
echo "DESTDIR=... cmake --install stages the program, the man page, the documents and the converter's package"

step "configuring the consumer" cmake -S "$source_dir/tests/consumer" -B "$work/consumer" \
  -DCMAKE_PREFIX_PATH="$prefix"
grep -q "^quillomat_DIR:PATH=$prefix/lib/cmake/quillomat\$" "$work/consumer/CMakeCache.txt" ||
  fail "the consumer found another Quillomat: $(grep '^quillomat_DIR' "$work/consumer/CMakeCache.txt")"
step "building the consumer" cmake --build "$work/consumer"
"$work/consumer/consumer" || fail "the consumer against the staged prefix"
"$work/consumer/shared_consumer" || fail "the consumer's shared library against the staged prefix"

# Pulled in with add_subdirectory, Quillomat installs nothing unless the project sets
# QUILLOMAT_INSTALL; then it installs the converter's files, and nothing of the program.
pulled=$work/pulled
step "configuring a project that pulls Quillomat in" cmake -S "$source_dir/tests/consumer" \
  -B "$pulled" -DQUILLOMAT_FROM=subdirectory -DQUILLOMAT_SOURCE="$source_dir" \
  -DCMAKE_BUILD_TYPE=Release -DQUILLOMAT_INSTALL=ON
step "building it" cmake --build "$pulled"
step "installing it" env DESTDIR="$pulled-stage" cmake --install "$pulled"
mkdir -p "$pulled-stage/usr/local"
installed=$(cd "$pulled-stage/usr/local" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$installed" = "$(grep -E '^(include|lib)/' <<<"$expected")" ] ||
  fail "a project with QUILLOMAT_INSTALL set installs these files of Quillomat:
$installed"
echo "a project that pulls Quillomat in and sets QUILLOMAT_INSTALL installs the converter's package"
