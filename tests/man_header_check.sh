#!/usr/bin/env bash
# Checks that the man page on standard input, as man renders it, names Quillomat VERSION in
# its header or footer the way the groff at hand lays them out: groff before 1.23 heads the
# page with "Quillomat VERSION" and the volume's name and ends it with the same, groff 1.23
# heads it with the page's title, "QUILLOMAT(1) General Commands Manual QUILLOMAT(1)", and
# ends it with "Quillomat VERSION" and the date.
# Usage: man_header_check.sh VERSION <PAGE
set -euo pipefail
version=$1
page=$(cat)
first=$(head -n 1 <<<"$page")
last=$(tail -n 1 <<<"$page")
if [[ $first == *" Quillomat $version General Commands Manual "* ]]; then
  [[ $last == "Quillomat $version "*" Quillomat $version" ]] ||
    { echo "the page's footer does not name Quillomat $version: $last" >&2; exit 1; }
elif [[ $first =~ ^QUILLOMAT\(1\)\ +General\ Commands\ Manual\ +QUILLOMAT\(1\)$ ]]; then
  [[ $last == "Quillomat $version "* ]] ||
    { echo "the page's footer does not name Quillomat $version: $last" >&2; exit 1; }
else
  echo "the page's header is neither groff's old form nor 1.23's: $first" >&2
  exit 1
fi
