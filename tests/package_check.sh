#!/usr/bin/env bash
# Checks each release package from the package itself, unpacked into a temporary folder the
# way a user would get it, and the converter's CMake package as another project would use it.
# The program in each package runs through the pipe tests of the debug build's
# quillomat_program_tests, which compare every byte it writes.
# Usage: tests/package_check.sh PACKAGE_DIR PROGRAM_TESTS
#   (for instance build/packages build/debug/tests/quillomat_program_tests)
# Wine runs in WINEPREFIX, which the caller sets up.
set -euo pipefail
packages=$(realpath "$1")
program_tests=$(realpath "$2")
source_dir=$(realpath "$(dirname "$0")/..")
version=$(sed -n 's/^project(quillomat VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The pipe tests, each case byte for byte, against a program from a package.
pipe_tests() {
  QUILLOMAT_PROGRAM=$1 "$program_tests" --gtest_filter='Program/*' --gtest_brief=1 >"$work/pipe.log" 2>&1 ||
    { cat "$work/pipe.log" >&2; fail "the pipe tests against $1"; }
}

echo "== the Windows zip"
zip=$packages/quillomat-$version-windows-x86_64.zip
unzip -q "$zip" -d "$work/zip"
exe=$work/zip/quillomat-$version-windows-x86_64/quillomat.exe
for file in README.txt LICENSE.txt; do
  grep -q $'\r$' "$work/zip/quillomat-$version-windows-x86_64/$file" || fail "$file has no CRLF line ends"
done
python3 -c 'import sys
text = open(sys.argv[1], "rb").read()
sys.exit(not text.startswith(b"\xef\xbb\xbf") or max(map(len, text[3:].decode().splitlines())) > 80)' \
  "$work/zip/quillomat-$version-windows-x86_64/README.txt" ||
  fail "README.txt is not UTF-8 with a byte order mark, or has lines over 80 columns"
QUILLOMAT_RUNNER=wine pipe_tests "$exe"
x86_64-w64-mingw32-objdump -h "$exe" | grep -q '\.debug' && fail "quillomat.exe has debug sections"
/usr/bin/python3 - "$exe" "$version" <<'EOF' || fail "the resources or the imports of quillomat.exe"
import sys
import pefile

exe, version = sys.argv[1], sys.argv[2]
pe = pefile.PE(exe)
strings = {}
for info in pe.FileInfo:
    for entry in info:
        for table in getattr(entry, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
expected = {"ProductName": "Quillomat", "ProductVersion": version, "FileVersion": version,
            "OriginalFilename": "quillomat.exe"}
wrong = {k: strings.get(k) for k, v in expected.items() if strings.get(k) != v}
if wrong or "MIT" not in strings.get("LegalCopyright", ""):
    sys.exit(f"version resource: {strings}")
if not any(entry.id == pefile.RESOURCE_TYPE["RT_GROUP_ICON"] for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries):
    sys.exit("no icon")
system = {"kernel32.dll", "msvcrt.dll", "user32.dll", "advapi32.dll", "shell32.dll", "ucrtbase.dll"}
imports = [i.dll.decode() for i in pe.DIRECTORY_ENTRY_IMPORT]
foreign = [dll for dll in imports if dll.lower() not in system and not dll.lower().startswith("api-ms-win-")]
if foreign:
    sys.exit(f"imports DLLs that are not Windows' own: {foreign}")
print(f"an icon; version resource {strings['ProductName']} {strings['ProductVersion']}; imports {', '.join(imports)}")
EOF

echo "== the Linux tarball"
mkdir "$work/tar"
tar -xzf "$packages/quillomat-$version-linux-x86_64.tar.gz" -C "$work/tar"
binary=$work/tar/quillomat-$version-linux-x86_64/bin/quillomat
pipe_tests "$binary"
readelf -d "$binary" | grep -E 'NEEDED.*(libstdc\+\+|libgcc_s)' && fail "bin/quillomat needs the C++ runtime"
readelf -S "$binary" | grep -qE '\.symtab|\.debug' && fail "bin/quillomat is not stripped"
needed_glibc=$(objdump -T "$binary" | grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -uV | tail -n 1)
readme_glibc=$(sed -n 's/.*needs glibc \([0-9.]*\) or later.*/\1/p' "$source_dir/README.md")
[ "$needed_glibc" = "$readme_glibc" ] ||
  fail "the README names glibc '$readme_glibc', the binary needs $needed_glibc"
echo "bin/quillomat needs glibc $needed_glibc, as the README says, and no C++ runtime"

echo "== the Debian package"
deb=$packages/quillomat_$version-1_amd64.deb
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings"; }
dpkg-deb -x "$deb" "$work/root"
pipe_tests "$work/root/usr/bin/quillomat"
manual=$work/root/usr/share/man/man1/quillomat.1.gz
lint=$(mandoc -T lint "$manual" 2>&1) || true
[ -z "$lint" ] || fail "mandoc: $lint"
# Also in the C locale, where the letters outside ASCII fall back to ASCII.
for locale in C C.UTF-8; do
  page=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$manual" 2>"$work/man.log")
  [ ! -s "$work/man.log" ] || fail "man in $locale: $(cat "$work/man.log")"
  [[ $(head -n 1 <<<"$page") == *" Quillomat $version General Commands Manual "* &&
    $(tail -n 1 <<<"$page") == "Quillomat $version "*" Quillomat $version" ]] ||
    fail "the man page's header and footer in $locale do not name Quillomat $version"
done
# The pipeline in EXAMPLES, run as the page prints it, prints the line under it (and ends:
# the outer timeout only catches an example that would hang).
example=$(sed -n 's/^ *\$ //p' <<<"$page")
shown=$(grep -A 1 -F -- "\$ $example" <<<"$page" | sed -n '2s/^ *//p')
got=$(PATH=$work/root/usr/bin:$PATH LC_ALL=C.UTF-8 timeout 10 bash -c "$example") || true
[ -n "$example" ] && [ "$got" = "$shown" ] || fail "the man page's example prints '$got', not '$shown'"
for file in copyright changelog.Debian.gz; do
  [ -f "$work/root/usr/share/doc/quillomat/$file" ] || fail "no /usr/share/doc/quillomat/$file"
done
echo "lintian is clean; usr/bin/quillomat answers byte for byte; the man page renders without warnings and its example works"

echo "== the converter for other programs"
cmake --install "$source_dir/build/release" --prefix "$work/prefix" >/dev/null
for from in package subdirectory fetchcontent; do
  build=$work/consumer-$from
  cmake -S "$source_dir/tests/consumer" -B "$build" -G Ninja -DQUILLOMAT_FROM=$from \
    -DQUILLOMAT_SOURCE="$source_dir" -DCMAKE_PREFIX_PATH="$work/prefix" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$build.log" 2>&1 || { cat "$build.log" >&2; fail "configuring the consumer ($from)"; }
  cmake --build "$build" >>"$build.log" 2>&1 || { cat "$build.log" >&2; fail "building the consumer ($from)"; }
  "$build/consumer" || fail "the consumer ($from)"
  "$build/shared_consumer" || fail "the consumer's shared library ($from)"
  # Of Quillomat's tree the consumer reaches the two headers it includes and nothing else: a
  # probe compiled the way consumer.cpp is finds converter.h, and not the private trace.h
  # or console/platform.h.
  python3 - "$build/compile_commands.json" <<'EOF' || fail "the consumer's include path ($from)"
import json, os, shlex, subprocess, sys
entry = next(c for c in json.load(open(sys.argv[1])) if c["file"].endswith("/consumer.cpp"))
args = shlex.split(entry["command"])
dirs = [a[2:] or args[i + 1] for i, a in enumerate(args) if a.startswith("-I")]
dirs += [args[i + 1] for i, a in enumerate(args) if a == "-isystem"]
reachable = sorted(os.path.relpath(os.path.join(top, name), d)
                   for d in dirs for top, _, names in os.walk(d) for name in names)
if reachable != ["conversion/converter.h", "conversion/element_symbols.h"]:
    sys.exit(f"the include path {dirs} holds {len(reachable)} files: {reachable[:8]}")
compile, skip = [], False
for a in args:
    if not skip and a not in ("-o", "-MT", "-MF", "-MD", "-c", entry["file"]):
        compile.append(a)
    skip = a in ("-o", "-MT", "-MF")
for header, found in (("conversion/converter.h", True), ("console/platform.h", False),
                      ("conversion/trace.h", False)):
    probe = subprocess.run(compile + ["-fsyntax-only", "-x", "c++", "-"], cwd=entry["directory"],
                           input=f'#include "{header}"\n', text=True, capture_output=True)
    if (probe.returncode == 0) != found:
        sys.exit(f"#include \"{header}\" {'fails' if found else 'compiles'}: {probe.stderr}")
EOF
  # Pulled in, Quillomat adds no options, tests or warning flags to the project around it.
  grep -E '^(QUILLOMAT_[A-Z_]*|BUILD_TESTING)[:=]' "$build/CMakeCache.txt" | grep -vE '^QUILLOMAT_(FROM|SOURCE)' &&
    fail "Quillomat left options in the consumer's cache ($from)"
  python3 -c 'import json, sys
commands = [c["command"] for c in json.load(open(sys.argv[1])) if c["file"].endswith("consumer.cpp")]
sys.exit(not commands or any(" -W" in c for c in commands))' "$build/compile_commands.json" ||
    fail "Quillomat added warning flags to the consumer ($from)"
  [ ! -e "$build/quillomat/CTestTestfile.cmake" ] && [ ! -e "$build/_deps/quillomat-build/CTestTestfile.cmake" ] ||
    fail "Quillomat added tests to the consumer ($from)"
done
echo "every package checks out"
