#!/usr/bin/env bash
# Says in one line which Debian packages `make package` and its check need and this machine
# lacks, and fails then, before any build starts.
set -euo pipefail
declare -A needs=(  # command or test => Debian package
  [x86_64-w64-mingw32-g++-posix]=g++-mingw-w64-x86-64
  [wine]="wine wine64"
  [dpkg-shlibdeps]=dpkg-dev
  [lintian]=lintian
  [mandoc]=mandoc
  [unzip]=unzip
  [gzip]=gzip
)
missing=()
for command in "${!needs[@]}"; do
  command -v "$command" >/dev/null 2>&1 || missing+=("${needs[$command]}")
done
/usr/bin/python3 -c 'import pefile' >/dev/null 2>&1 || missing+=(python3-pefile)
if ((${#missing[@]} > 0)); then
  sorted=$(printf '%s\n' ${missing[@]} | sort -u | tr '\n' ' ')
  echo "make package needs these Debian packages, which are not installed: ${sorted% }" \
       "(apt-get install ${sorted% })" >&2
  exit 1
fi
