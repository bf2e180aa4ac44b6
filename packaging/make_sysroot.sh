#!/usr/bin/env bash
# Makes the Debian 11 tree that the released Linux program is built against, so that it runs
# on every distribution with glibc 2.17 or later: Debian 11's glibc 2.31 headers and stubs,
# with GCC 10's libstdc++ and libgcc, from the Debian mirror that apt uses here (DEBIAN_MIRROR
# names another). The package check copies the same tree to test the packages in.
# Usage: make_sysroot.sh [DIR]   (build/debian11 by default; needs root and debootstrap)
# Does nothing when DIR is already complete.
set -euo pipefail
root=$(realpath -m "${1:-$(dirname "$0")/../build/debian11}")
[ -e "$root/.complete" ] && exit 0
# One run at a time makes the tree (make -j may start several); the others then find it.
mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock 9
[ -e "$root/.complete" ] && exit 0
# The tree is moved into DIR whole, so anything else there is not this script's to remove.
if [ -e "$root" ]; then
  echo "make_sysroot.sh: $root exists but holds no complete Debian 11 tree; remove it or name another" >&2
  exit 1
fi

mirror=${DEBIAN_MIRROR:-$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' |
                            awk '$2 !~ /-/ { print $1; exit }')}
[ -n "$mirror" ] || { echo "make_sysroot.sh: no Debian mirror in apt's sources; set DEBIAN_MIRROR" >&2; exit 1; }

# Built beside its final place and moved there whole, so that a tree found under DIR is
# always complete.
partial=$root.partial
rm -rf "$partial"
echo "make_sysroot.sh: Debian 11 from $mirror into $root"
debootstrap --variant=minbase --arch=amd64 --include=libc6-dev,libstdc++-10-dev,libgcc-10-dev \
  bullseye "$partial" "$mirror" >"$partial.log" 2>&1 ||
  { tail -n 20 "$partial.log" >&2; echo "make_sysroot.sh: debootstrap failed (log: $partial.log)" >&2; exit 1; }
rm -f "$partial"/var/cache/apt/archives/*.deb

# Absolute links (libm.so -> /lib/x86_64-linux-gnu/libm.so.6, say) would point into this
# machine's own tree and link its libraries: each becomes relative, within the tree.
find "$partial" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
  inside=${link#"$partial"}
  ln -sfn "$(realpath -s -m --relative-to="$(dirname "$inside")" "$(readlink "$link")")" "$link"
done

touch "$partial/.complete"
rm -f "$partial.log"
mv "$partial" "$root"
