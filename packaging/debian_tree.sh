# shellcheck shell=bash
# Sourced by the scripts that make a Debian tree under build/ (packaging/make_sysroot.sh,
# tests/make_test_root.sh): the steps they share before debootstrap runs.

# claim_tree SCRIPT ROOT: ends the script (with success) when ROOT is already complete;
# otherwise takes ROOT's lock for as long as the script runs, so that one run at a time makes
# the tree (make -j may start several) and the others then find it. A tree is moved into ROOT
# whole, so anything else already there is not the script's to remove: that fails.
claim_tree() {
  local script=$1 root=$2
  [ -e "$root/.complete" ] && exit 0
  mkdir -p "$(dirname "$root")"
  exec 9>"$root.lock"
  flock 9
  [ -e "$root/.complete" ] && exit 0
  if [ -e "$root" ]; then
    echo "$script: $root exists but holds no complete Debian tree; remove it or name another" >&2
    exit 1
  fi
}

# debian_mirror SCRIPT: the Debian mirror that apt uses here, or DEBIAN_MIRROR.
debian_mirror() {
  # shellcheck disable=SC2016 # apt-get's own $(FIELD) placeholders
  local mirror=${DEBIAN_MIRROR:-$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' |
                                    awk '$2 !~ /-/ { print $1; exit }')}
  [ -n "$mirror" ] || { echo "$1: no Debian mirror in apt's sources; set DEBIAN_MIRROR" >&2; exit 1; }
  echo "$mirror"
}
