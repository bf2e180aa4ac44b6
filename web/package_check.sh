#!/usr/bin/env bash
# Checks the web zip in PACKAGE_DIR from the zip itself: unpacked into a temporary folder, it
# holds one folder with the page (index.html and the files it loads), README.txt and
# LICENSE.txt and nothing else, and that page passes the browser tests from there, in every engine
# (QUILLOMAT_ENGINES names fewer).
#   web/package_check.sh PACKAGE_DIR
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
zips=("$1"/quillomat-*-web.zip)
{ [ "${#zips[@]}" -eq 1 ] && [ -f "${zips[0]}" ]; } || { echo "expected one web zip in $1" >&2; exit 1; }
zip=${zips[0]}
name=$(basename "$zip" .zip)

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"

# index.html, the files it names, README.txt and LICENSE.txt.
page=$(grep -o -e 'src="[^"]*"' -e 'href="[^"]*"' "$source_dir/web/index.html" | cut -d '"' -f 2 | grep -v '^data:')
# shellcheck disable=SC2086 # one file a word
expected=$(printf '%s\n' LICENSE.txt README.txt index.html $page | LC_ALL=C sort | sed "s|^|$name/|")
actual=$(cd "$unpacked" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  echo "$zip holds:" >&2
  echo "$actual" >&2
  echo "expected:" >&2
  echo "$expected" >&2
  exit 1
fi
version=${name#quillomat-}
version=${version%-web}
head -n 1 "$unpacked/$name/README.txt" | grep -qx $'\xEF\xBB\xBF'"Quillomat $version in a web page" ||
  { echo "README.txt does not start with a byte order mark and Quillomat $version" >&2; exit 1; }
echo "$zip: $name/ with the page, README.txt and LICENSE.txt"

cd "$source_dir/web"
QUILLOMAT_WEB_DIR="$unpacked/$name" node tests/run.mjs --engines-only
