#!/usr/bin/env bash
# Checks each release package from the package itself, unpacked into a temporary folder the
# way a user would get it, and the converter's CMake package as another project would use it.
# The program in each package runs through the pipe tests of the debug build's
# quillomat_program_tests, which compare every byte it writes.
# The names, the version and the glibc floor come from package_facts.sh of the builds that
# made the packages, and the converter is installed from the Linux one.
# Usage: tests/package_check.sh PACKAGE_DIR PROGRAM_TESTS LINUX_BUILD WINDOWS_BUILD
#   (for instance build/packages build/debug/tests/quillomat_program_tests build/package-linux
#   build/windows)
# Wine runs in WINEPREFIX, which the caller sets up.
set -euo pipefail
packages=$(realpath "$1")
program_tests=$(realpath "$2")
linux_build=$(realpath "$3")
windows_build=$(realpath "$4")
source_dir=$(realpath "$(dirname "$0")/..")
# fact BUILD NAME: one line of BUILD/package_facts.sh.
fact() {
  # shellcheck disable=SC1091 # written by the build, not in the source tree
  (. "$1/package_facts.sh" && printf '%s' "${!2:?no $2 in $1/package_facts.sh}")
}
version=$(fact "$linux_build" version)
[ "$(fact "$windows_build" version)" = "$version" ] || { echo "FAILED: the two builds are of different versions" >&2; exit 1; }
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

echo "== the checksums"
(cd "$packages" && sha256sum --quiet -c SHA256SUMS) || fail "the packages do not match SHA256SUMS"
# Nothing else is there either: no staging folder, no package left out.
unlisted=$(cd "$packages" && LC_ALL=C comm -23 <(find . -mindepth 1 -maxdepth 1 ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort) \
                                         <(sed 's/^[0-9a-f]*  //' SHA256SUMS | LC_ALL=C sort))
[ -z "$unlisted" ] || fail "SHA256SUMS leaves out $unlisted"
echo "SHA256SUMS lists every file in $packages, and each matches"

echo "== the commit"
commit=$(sed -n 's/^commit //p' "$packages/BUILD-RECORD")
[ "$commit" = "$(bash "$source_dir/packaging/build_record.sh" commit)" ] ||
  fail "BUILD-RECORD names commit '$commit', not the one the packages were built from"
# The tarballs in their gzip comment and the zips in their archive comment.
python3 - "$packages" "Quillomat commit $commit" <<'EOF' || fail "the packages' comments"
import os, sys, zipfile
packages, expected = sys.argv[1], sys.argv[2].encode()
for name in sorted(os.listdir(packages)):
    path = os.path.join(packages, name)
    if name.endswith(".zip"):
        comment = zipfile.ZipFile(path).comment
    elif name.endswith(".tar.gz"):
        header = open(path, "rb").read(200)
        comment = header[10:].split(b"\0")[0] if header[3] == 0x10 else b""
    else:
        continue
    if comment != expected:
        sys.exit(f"{name} carries the comment {comment!r}, not {expected!r}")
EOF
echo "BUILD-RECORD, the tarballs and the zips name commit $commit"

echo "== the Windows zip"
zip=$packages/$(fact "$windows_build" zip)
unzip -q "$zip" -d "$work/zip"
zip_folder=$work/zip/$(fact "$windows_build" folder)
exe=$zip_folder/quillomat.exe
for file in README.txt LICENSE.txt; do
  grep -q $'\r$' "$zip_folder/$file" || fail "$file has no CRLF line ends"
done
python3 -c 'import sys
text = open(sys.argv[1], "rb").read()
sys.exit(not text.startswith(b"\xef\xbb\xbf") or max(map(len, text[3:].decode().splitlines())) > 80)' \
  "$zip_folder/README.txt" ||
  fail "README.txt is not UTF-8 with a byte order mark, or has lines over 80 columns"
QUILLOMAT_RUNNER=wine pipe_tests "$exe"
# Each listing is read whole before grep -q looks at it: grep -q stops at the first match,
# and under pipefail the writer's SIGPIPE would then turn a found match into no match.
sections=$(x86_64-w64-mingw32-objdump -h "$exe")
grep -q '\.debug' <<<"$sections" && fail "quillomat.exe has debug sections"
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

# The newest glibc symbol version that the program at $1 asks for.
needed_glibc() {
  objdump -T "$1" | grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -uV | tail -n 1
}
# Whether version $1 is $2 or older.
not_newer() {
  [ "$(printf '%s\n' "$1" "$2" | sort -V | tail -n 1)" = "$2" ]
}
glibc_floor=$(fact "$linux_build" glibc_floor)

echo "== the Linux tarball"
mkdir "$work/tar"
tarball=$packages/$(fact "$linux_build" tarball)
folder=$(fact "$linux_build" folder)
tar -xzf "$tarball" -C "$work/tar"
[ "$(ls "$work/tar")" = "$folder" ] || fail "the tarball unpacks into $(ls "$work/tar"), not $folder alone"
listing=$(tar -tzf "$tarball")
grep -qx "$folder/" <<<"$listing" || fail "the tarball has no entry for its folder $folder/"
binary=$work/tar/$folder/bin/quillomat
pipe_tests "$binary"
# Every link in its README to a file, such as a figure, finds that file in the tarball, a
# link to a heading of another file included.
readme=$work/tar/$folder/share/doc/quillomat/README.md
missing=$({ grep -oE '\]\([^):#]+(#[^)]*)?\)' "$readme" || true; } | sed 's/^](\([^#)]*\).*$/\1/' |
          while read -r target; do [ -e "$(dirname "$readme")/$target" ] || echo "$target"; done)
[ -z "$missing" ] || fail "the tarball's README links to files it does not hold:" "$missing"
readelf -d "$binary" | grep -E 'NEEDED.*(libstdc\+\+|libgcc_s)' && fail "bin/quillomat needs the C++ runtime"
sections=$(readelf -S "$binary")
grep -qE '\.symtab|\.debug' <<<"$sections" && fail "bin/quillomat is not stripped"
needed=$(needed_glibc "$binary")
not_newer "$needed" "$glibc_floor" || fail "bin/quillomat asks for GLIBC_$needed, newer than $glibc_floor"
readme_glibc=$(sed -n 's/.*needs glibc \([0-9.]*\) or later.*/\1/p' "$source_dir/README.md")
[ "$readme_glibc" = "$glibc_floor" ] ||
  fail "the README names glibc '$readme_glibc', the build promises $glibc_floor"
echo "bin/quillomat asks for GLIBC_$needed at most: it runs on glibc $glibc_floor or later, as the README says, and needs no C++ runtime"

echo "== the Debian package"
deb=$packages/$(fact "$linux_build" deb)
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings"; }
dpkg-deb -x "$deb" "$work/root"
pipe_tests "$work/root/usr/bin/quillomat"
needed=$(needed_glibc "$work/root/usr/bin/quillomat")
not_newer "$needed" "$glibc_floor" || fail "usr/bin/quillomat asks for GLIBC_$needed, newer than $glibc_floor"
# dpkg-shlibdeps derives the dependency from the symbols the program asks for.
depends=$(dpkg-deb -f "$deb" Depends)
{ [[ $depends =~ ^libc6\ \(\>=\ ([0-9.]+)\)$ ]] && not_newer "${BASH_REMATCH[1]}" "$glibc_floor"; } ||
  fail "the package depends on '$depends', not on libc6 $glibc_floor or older"
manual=$work/root/usr/share/man/man1/quillomat.1.gz
lint=$(mandoc -T lint "$manual" 2>&1) || true
[ -z "$lint" ] || fail "mandoc: $lint"
# Also in the C locale, where the letters outside ASCII fall back to ASCII, and in a Latin-2
# one, where man-db transliterates the glyphs that Latin-2 lacks: either way each glyph's
# code point is still there to say which it is.
mkdir "$work/locales"
localedef -i pl_PL -f ISO-8859-2 "$work/locales/pl_PL.ISO-8859-2" 2>/dev/null ||
  [ -d "$work/locales/pl_PL.ISO-8859-2" ] || fail "localedef pl_PL.ISO-8859-2"
for locale in pl_PL.ISO-8859-2 C C.UTF-8; do
  locpath=()
  [ "$locale" != pl_PL.ISO-8859-2 ] || locpath=(LOCPATH="$work/locales")
  page=$(env "${locpath[@]}" LC_ALL=$locale MANWIDTH=80 man --warnings -l "$manual" 2>"$work/man.log")
  [ ! -s "$work/man.log" ] || fail "man in $locale: $(cat "$work/man.log")"
  [ "$locale" != pl_PL.ISO-8859-2 ] || LC_ALL=C grep -q $'\xb3' <<<"$page" ||
    fail "man in $locale does not show the l with stroke in Latin-2"
  for glyph in U+263A U+2192 U+2302; do
    grep -q "$glyph" <<<"$page" || fail "the man page in $locale does not name $glyph"
  done
  bash "$source_dir/tests/man_header_check.sh" "$version" <<<"$page" ||
    fail "the man page's header and footer in $locale"
done
# The pipeline in EXAMPLES, run as the page prints it, prints the line under it (and ends:
# the outer timeout only catches an example that would hang).
example=$(sed -n 's/^ *\$ //p' <<<"$page")
shown=$(grep -A 1 -F -- "\$ $example" <<<"$page" | sed -n '2s/^ *//p')
got=$(PATH=$work/root/usr/bin:$PATH LC_ALL=C.UTF-8 timeout 10 bash -c "$example") || true
{ [ -n "$example" ] && [ "$got" = "$shown" ]; } || fail "the man page's example prints '$got', not '$shown'"
for file in copyright changelog.Debian.gz; do
  [ -f "$work/root/usr/share/doc/quillomat/$file" ] || fail "no /usr/share/doc/quillomat/$file"
done
echo "lintian is clean; usr/bin/quillomat answers byte for byte and depends on $depends; the man page renders without warnings and its example works"

echo "== the converter for other programs"
cmake --install "$linux_build" --prefix "$work/prefix" >/dev/null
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
  { [ ! -e "$build/quillomat/CTestTestfile.cmake" ] && [ ! -e "$build/_deps/quillomat-build/CTestTestfile.cmake" ]; } ||
    fail "Quillomat added tests to the consumer ($from)"
done
echo "every package checks out"
